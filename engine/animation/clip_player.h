#pragma once

#include <deque>

#include "engine/animation/clip.h"

// Plays one of its clips at a time, by name. The first one added is the default clip.
class ClipPlayer : public Component {
public:
    bool plays_when_shown = false;  // the default clip, from its start

    ClipPlayer& add(Clip clip);
    // From the start, unless that clip is playing already. An unknown name is an engine error.
    void play(std::string_view name);
    void play() { play(default_clip().name); }
    void stop() { playing_ = nullptr; }
    bool is_playing() const { return playing_ != nullptr; }
    const Clip& default_clip() const { return clips_.at(0); }
    const Clip& clip(std::string_view name) const;

private:
    void on_enabled() override;
    void on_disabled() override;
    void on_animate() override;

    std::deque<Clip> clips_;
    const Clip* playing_ = nullptr;
    Playhead playhead_;
};
