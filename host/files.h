#pragma once

#include <filesystem>
#include <optional>
#include <string>

std::optional<std::string> read_file(const std::filesystem::path& path);

// Afterwards, and after a crash at any moment, the file holds either all of `text` or what it held before.
// A failure is logged.
bool replace_file(const std::filesystem::path& path, const std::string& text);
