set(WHISK_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <string> <string_view>
    <unordered_map> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# One library from every source file under FOLDERS.
function(add_floor name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    target_precompile_headers(${name} PRIVATE ${WHISK_COMMON_HEADERS})
endfunction()

# Compiles the given folders at -O1, which takes about half the time.
function(relax_optimisation)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources ${ARGN})
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -O1)
endfunction()
