/*
 * Plays queued samples back kLag behind real time and gives each step a list of touches and one
 * pointer. Advancing drops the touches that ended last step, applies the samples that are due,
 * then glides the remaining fingers toward their next sample. A sample that has to wait stays at
 * the front and holds back all those behind it, which keeps their order.
 */
#include "engine/input/touch_screen.h"

#include <map>

using Kind = TouchSample::Kind;
using Phase = Touch::Phase;

Vec2 pointer_position() { return world().system<TouchScreen>().pointer().position; }
bool pointer_pressed() { return world().system<TouchScreen>().pointer().pressed; }
bool pointer_held() { return world().system<TouchScreen>().pointer().held; }
bool pointer_released() { return world().system<TouchScreen>().pointer().released; }
const std::vector<Touch>& touches() { return world().system<TouchScreen>().touches(); }

void TouchScreen::release_all() {
    // Runs through the queue on top of the present touches to learn which fingers will be down
    // once it is used up. A finger whose press is still queued is therefore lifted too, at its
    // last queued position.
    std::map<int, Vec2> down;
    for (const Touch& touch : touches_) {
        if (touch.phase != Phase::Ended) down[touch.finger] = touch.position;
    }
    for (const TouchSample& sample : queue_) {
        if (sample.kind == Kind::Up) {
            down.erase(sample.finger);
        } else {
            down[sample.finger] = sample.position;
        }
    }
    for (auto [finger, position] : down) push({real_time(), Kind::Up, finger, position});
}

void TouchScreen::advance() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Phase::Ended; });
    // Leaving movement out of the braces resets it to zero for the new step.
    for (Touch& touch : touches_) touch = {touch.finger, Phase::Still, touch.position};
    pointer_.pressed = pointer_.released = false;

    double now = real_time() - kLag;
    while (!queue_.empty() && queue_.front().time <= now + kTimeSlack && apply(queue_.front())) queue_.pop_front();

    for (Touch& touch : touches_) {
        if (touch.phase == Phase::Still) glide_toward_next_sample(touch, now);
        if (touch.phase == Phase::Still && touch.movement != Vec2(0)) touch.phase = Phase::Moved;
        if (pointer_.held && touch.finger == pointer_finger_) pointer_.position = touch.position;
    }
}

bool TouchScreen::apply(const TouchSample& sample) {
    Touch* touch = find(sample.finger);
    // A press and its release never share a step, nor a release and the next press.
    if (touch && touch->phase != Phase::Still) return false;
    if (!touch) {
        // A move or release of a finger that is not down is used up without effect.
        if (sample.kind != Kind::Down) return true;
        if (pointer_.released) return false;
        touches_.push_back({sample.finger, Phase::Began, sample.position});
        // A finger that lands while another is the pointer does not take over when that one lifts;
        // only a new press can.
        if (!pointer_.held) {
            pointer_finger_ = sample.finger;
            pointer_.pressed = pointer_.held = true;
        }
        return true;
    }
    touch->movement += sample.position - touch->position;
    touch->position = sample.position;
    if (sample.kind == Kind::Up) {
        touch->phase = Phase::Ended;
        if (pointer_.held && sample.finger == pointer_finger_) pointer_ = {sample.position, false, false, true};
    }
    return true;
}

void TouchScreen::glide_toward_next_sample(Touch& touch, double now) {
    for (const TouchSample& sample : queue_) {
        // Looking no further than the present makes a replay equal to the live game.
        if (sample.time > real_time() + kTimeSlack) return;
        if (sample.finger != touch.finger) continue;
        // A Down belongs to this finger's next touch, so there is nothing to glide to. Past this
        // line the sample lies ahead of now, which keeps the divisor below above one step.
        if (sample.kind == Kind::Down || sample.time <= now) return;
        double step = world().clock.step_length;
        // Spreads the way evenly. With a step of 0.01 s and a sample 0.03 s ahead, the finger
        // covers 0.01 / 0.04, a quarter. The next two steps cover 1/3 and 1/2 of the rest, again a
        // quarter each, and applying the sample covers the last.
        Vec2 move = (sample.position - touch.position) * static_cast<float>(step / (sample.time - now + step));
        touch.position += move;
        touch.movement += move;
        return;
    }
}

Touch* TouchScreen::find(int finger) {
    auto found = std::ranges::find(touches_, finger, &Touch::finger);
    return found == touches_.end() ? nullptr : &*found;
}
