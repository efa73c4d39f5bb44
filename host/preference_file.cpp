#include "host/preference_file.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/diagnostics.h"
#include "host/files.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool read_entry(std::string_view text, PreferenceValues& values) {
    const json entry = json::parse(text, nullptr, false);
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) return false;
    const json& value = entry[1];
    if (value.is_string()) {
        values[entry[0]] = value.get<std::string>();
    } else if (value.is_number_integer() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX) {
        values[entry[0]] = value.get<int>();
    } else {
        return false;
    }
    return true;
}

// Damage to a line break leaves whole entries in the middle of a bad line.
void salvage_entries(std::string_view line, PreferenceValues& values) {
    for (size_t start = line.find("[\""); start != line.npos; start = line.find("[\"", start + 1)) {
        const size_t end = line.find(']', start);
        if (end == line.npos) return;
        read_entry(line.substr(start, end - start + 1), values);
    }
}

}  // namespace

PreferenceValues PreferenceFile::load() {
    std::error_code error;
    if (!fs::exists(path_, error) && !error) return {};

    const std::optional<std::string> text = read_file(path_);
    PreferenceValues values;
    bool whole = text.has_value();
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // The parser takes a zero byte for the end of its input, and would miss what follows.
        if (line.find('\0') == line.npos && read_entry(line, values)) continue;
        whole = false;
        salvage_entries(line, values);
    }
    if (!whole) {
        log_warning("Could not read all of " + path_.string());
        may_replace_ = set_aside(text.has_value());
        save(values);
    }
    return values;
}

void PreferenceFile::save(const PreferenceValues& values) {
    if (!may_replace_) {
        log_warning("Not writing over " + path_.string() + ", which could not be set aside");
        return;
    }
    std::string text;
    for (const auto& [key, value] : values) {
        const json entry = std::visit([&](const auto& held) { return json::array({key, held}); }, value);
        text += entry.dump(-1, ' ', false, json::error_handler_t::replace) + '\n';
    }
    replace_file(path_, text);
}

bool PreferenceFile::set_aside(bool readable) const {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = path_.string() + ".damaged-" + std::to_string(number);
    }
    // A copy, where possible: what is still good in the file then stays in place until it has been rewritten.
    if (readable) {
        fs::copy_file(path_, aside, error);
    } else {
        fs::rename(path_, aside, error);
    }
    return !error;
}
