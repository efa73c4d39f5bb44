#pragma once

#include <fstream>
#include <map>

#include "engine/input/touch_screen.h"
#include "tests/playtest/bench.h"
#include "tests/playtest/options.h"

class AudioPort;
class SoundRecorder;

// The real game on a pretend device: launched with empty preferences, headless, as fast as it will go. When the game
// quits it is launched again on the same preferences.
class Device {
public:
    // `speakers`, if given, hear the game unless its sound is recorded, and must outlive the device.
    explicit Device(Options options, AudioPort* speakers = nullptr);
    ~Device();

    const Options& options() const { return options_; }
    double now() const;  // seconds since the first launch
    int launches() const { return launches_; }

    void step();
    std::function<void()> after_step;
    void touch(TouchSample::Kind kind, int finger, Vec2 position);
    void set_app_paused(bool paused);
    // Saves a numbered picture, if pictures were asked for.
    void shoot(const std::string& name);
    // Writes the sound, ends the record and prints the bench figures.
    void finish();

    // How often that was traced since `forget_trace`.
    int times_traced(const std::string& kind, const std::string& name) const;
    void forget_trace() { traced_.clear(); }
    int errors() const { return errors_; }

private:
    void launch();
    void check_sounds() const;
    void note(std::string_view kind, std::string_view name);
    void record(const std::string& action);

    Options options_;
    std::string data_folder_;
    std::ofstream trace_file_, record_file_;
    std::unique_ptr<Offscreen> screen_;
    std::unique_ptr<SoundRecorder> recorder_;
    AudioPort* speakers_;
    std::unique_ptr<World> world_;
    Bench bench_;
    std::map<std::pair<std::string, std::string>, int> traced_;
    double launched_at_ = 0;
    int launches_ = 0, shots_ = 0, errors_ = 0;
    bool opened_scene_ = false;
};
