#pragma once

#include "engine/services/ports.h"

// Integers and strings by key, kept across launches. A key that is missing, or holds the other type, reads as 0 or "".
class Preferences {
public:
    int get_int(const std::string& key) const;
    std::string get_string(const std::string& key) const;
    bool has(const std::string& key) const { return values_.contains(key); }
    void set(const std::string& key, std::variant<int, std::string> value);

    // Takes on what `store` holds, and saves there from now on.
    void keep_in(std::unique_ptr<PreferencePort> store);
    // Runs after every step, so that what one step wrote is stored all together or not at all.
    void save_changes();

private:
    PreferenceValues values_;
    std::unique_ptr<PreferencePort> store_ = std::make_unique<PreferencePort>();
    bool changed_ = false;
};

Preferences& preferences();
