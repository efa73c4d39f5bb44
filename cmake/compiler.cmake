set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Progress bars count single-precision sums, so floating point must not be contracted or reordered.
add_compile_options(-O2 -g1 -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers -Wno-sign-compare)
if(WHISK_STRICT)
    add_compile_options(-Werror)
endif()
if(WHISK_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The instrumented code makes these flow analyses guess wrong; the plain build still runs them.
    add_compile_options(-Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    add_library(library_leaks OBJECT cmake/library_leaks.cpp)
    add_link_options(-Wl,--export-dynamic-symbol=__lsan_default_suppressions)
    link_libraries(library_leaks)
else()
    add_compile_options(-Wno-restrict)  # GCC 12 sees overlaps in std::string concatenation that are not there
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
