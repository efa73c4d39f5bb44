/*
 * Keeps clips in a deque so that `playing_` can point at one while others are added, and advances
 * that clip with game time, so it stands still while the game is frozen.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/clock.h"

ClipPlayer& ClipPlayer::add(Clip clip) {
    clips_.push_back(std::move(clip));
    return *this;
}

const Clip& ClipPlayer::clip(std::string_view name) const {
    for (const Clip& clip : clips_) {
        if (clip.name == name) return clip;
    }
    throw EngineError(object().name + " has no clip named \"" + std::string(name) + "\"");
}

void ClipPlayer::play(std::string_view name) {
    const Clip* wanted = &clip(name);
    // stop() clears `playing_` but not the playhead, so replaying the same clip still rewinds
    // here.
    if (std::exchange(playing_, wanted) != wanted) playhead_.rewind();
}

void ClipPlayer::on_enabled() {
    if (!plays_when_shown || playing_) return;
    play();
    playing_->sample(0);  // no frame may show the pose from before the clip
}

void ClipPlayer::on_disabled() {
    if (!object().is_active()) stop();
}

void ClipPlayer::on_animate() {
    const Clip* clip = playing_;
    if (!clip || frame_time() <= 0) return;
    if (!playhead_.advance(*clip, object(), frame_time()) && playing_ == clip) stop();
}
