/*
 * Gives a press or a drag its quiet sound through an AudioSource of its own on the same object.
 * The add functions fill in the callbacks after adding the component, and its start and settle
 * steps call them unchecked, so they must be set before it starts.
 */
#include "content/sound/touch_sound.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "shell/sound/basic_sounds.h"

namespace {

// A turn that has rested this long is a new one, and is heard at once.
constexpr double kRestSeconds = 0.3;
// Less than this is the last of an ease dying away.
constexpr float kStillDegrees = 0.05f;

}  // namespace

void TouchSound::on_press() {
    if (will_take_) play_effect(sound);
}

void TurnSound::on_settled() {
    const float now = degrees();
    const bool moved = std::abs(angle_between(last_, now)) > kStillDegrees;
    // Updated even when the hand is not turning it, so a tween's travel is not counted once a drag
    // takes over.
    last_ = now;
    if (!moved || !by_hand()) return;
    const bool rested = game_time() - moved_at_ > kRestSeconds;
    moved_at_ = game_time();
    // While movement goes on, distance counts from the last sound: with `every` at 30 and a sound
    // at 10 degrees, 35 is silent and 40 plays.
    if (!rested && std::abs(angle_between(heard_at_, now)) < every) return;
    heard_at_ = now;
    play_effect(sound);
}

AudioSource& add_soft_sound(Object& host, const AudioClipPtr& clip) {
    AudioSource& source = host.add<AudioSource>();
    source.clip = clip;
    return source;
}

TouchSound& add_touch_sound(Object& touched, const AudioClipPtr& clip, std::function<bool()> takes) {
    TouchSound& touch = touched.add<TouchSound>();
    touch.sound = add_soft_sound(touched, clip);
    touch.takes = std::move(takes);
    return touch;
}

TurnSound& add_turn_sound(Object& host, const AudioClipPtr& clip, std::function<float()> degrees,
                          std::function<bool()> by_hand, float every) {
    TurnSound& turn = host.add<TurnSound>();
    turn.sound = add_soft_sound(host, clip);
    turn.degrees = std::move(degrees);
    turn.by_hand = std::move(by_hand);
    turn.every = every;
    return turn;
}
