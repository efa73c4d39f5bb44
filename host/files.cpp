/*
 * Reads whole files, and replaces a file through a draft beside it, so that the new text appears
 * in one step, the rename.
 */
#include "host/files.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/diagnostics.h"

std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string text;
    char block[4096];
    while (const size_t size = std::fread(block, 1, sizeof block, file)) text.append(block, size);
    // fread returns 0 both at the end and on an error, so only ferror reveals a text cut short.
    const bool failed = std::ferror(file);
    std::fclose(file);
    return failed ? std::nullopt : std::optional(text);
}

bool replace_file(const std::filesystem::path& path, const std::string& text) {
    const std::string draft = path.string() + ".new";
    bool written = false;
    if (std::FILE* file = std::fopen(draft.c_str(), "wb")) {
        written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                  fsync(fileno(file)) == 0;
        // fclose stands first so that the file is closed even when writing failed.
        written = std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
        if (!written) std::remove(draft.c_str());
    }
    if (!written) log_warning("Could not write " + path.string());
    return written;
}
