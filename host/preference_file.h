#pragma once

#include <filesystem>

#include "engine/services/ports.h"

// The preferences as a file of one JSON pair a line, `["keysound",1]`, so that damage costs only the entries it
// touches. A file that cannot be read whole is set aside as NAME.damaged-N, and never overwritten.
class PreferenceFile : public PreferencePort {
public:
    explicit PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {}

    PreferenceValues load() override;
    void save(const PreferenceValues& values) override;

private:
    bool set_aside(bool readable) const;

    std::filesystem::path path_;
    bool may_replace_ = true;
};
