/*
 * Plays by chance or by imitation. `make_mischief` pauses, waits or scribbles between points from
 * `somewhere`, which favours things that answer a touch; `copy_the_hand` turns what a hint hand
 * shows into a path for `stroke`. Both draw from one generator seeded by the options, so an added
 * or dropped draw changes everything the monkey does afterwards. `monkey` mixes the two until the
 * time is up.
 */
#include "tests/playtest/monkey.h"

#include "content/props/ui/hint_hand.h"
#include "engine/physics/collider.h"
#include "tests/playtest/target.h"
#include "tests/playtest/unscripted.h"

namespace {

using Kind = TouchSample::Kind;

constexpr float kSampleTime = 1.f / 60;

bool is_one_of(const Object* button, std::initializer_list<std::string_view> names) {
    return button && std::ranges::count(names, button->name) > 0;
}

}  // namespace

void Monkey::make_mischief() {
    // One draw decides nearly everything. 0.05 waits, 0.15 scribbles with two fingers, 0.4
    // scribbles with one, and 0.7 has no samples between press and lift, which makes it a tap.
    float choice = random_.real();
    if (choice < 0.01f) {
        device_.set_app_paused(true);
        device_.set_app_paused(false);
    } else if (choice < 0.1f) {
        wait(random_.real(0, 3));
    } else {
        scribble(choice < 0.2f ? 2 : 1, choice < 0.65f ? random_.integer(5, 150) : 0);
    }
    wait(random_.real(0, 0.2f));
}

void Monkey::copy_the_hand() {
    std::vector<HintHand::Demonstration> shown;
    for (const HintHand* hand : find_all<HintHand>()) {
        if (auto demonstration = hand->demonstration()) shown.push_back(*demonstration);
    }
    if (shown.empty()) return wait(0.3);
    const auto [gesture, from, to, reach] = shown[random_.integer(0, shown.size())];
    const auto path = [=](float time) {
        const float angle = time * kTau;
        switch (gesture) {
            // The drag arrives after 0.7 seconds but the stroke lasts 1.2, so the finger rests on
            // the goal for half a second before it lifts.
            case HintHand::Gesture::Drag: return glm::mix(from, to, std::min(time / 0.7f, 1.f));
            case HintHand::Gesture::Stir:
                return from + Vec2(std::cos(angle), std::sin(angle)) * reach * std::min(time * 4, 1.f);
            case HintHand::Gesture::Shake: return from + reach * std::sin(angle);
            default: return from;
        }
    };
    stroke(gesture == HintHand::Gesture::Tap ? 0.1f : gesture == HintHand::Gesture::Drag ? 1.2f : 3, path);
    wait(random_.real(0.1f, 1));
}

void Monkey::wait(double seconds) {
    for (double end = device_.now() + seconds - kTimeSlack; device_.now() < end;) device_.step();
}

// Mostly something that answers: pure chance would seldom get past the first tool.
Vec2 Monkey::somewhere() {
    // Below 0.6 it aims at a collider. From there to 0.7, or when no collider has a place, it aims
    // at a touch receiver. Otherwise any point on the screen will do.
    float choice = random_.real();
    std::optional<Vec2> aimed = choice < 0.6f ? aim_at<Collider>() : std::nullopt;
    if (choice < 0.7f && !aimed) aimed = aim_at<TouchReceiver>();
    // The random point is drawn even when the aimed one is used, since the argument of `value_or`
    // is worked out either way.
    const Vec2 point = aimed.value_or(Vec2(random_.real(), random_.real()) * screen_size());
    const Object* button = widget_receiver_at(point);
    if (stays_in_level && is_one_of(button, {"PauseButton", "Settings", "Restart", "Photo"})) return somewhere();
    // Seldom a way out of the level, or it would never see the later stations.
    return is_one_of(button, {"PauseHome", "SettingsHome"}) && chance(0.9f) ? somewhere() : point;
}

// Picks things at random, up to twenty times, because the one picked may have no place in the
// picture. Returns nothing if none turned up.
template <class T>
std::optional<Vec2> Monkey::aim_at() {
    std::vector<T*> things = find_all<T>();
    for (int looks = 0; looks < 20 && !things.empty(); ++looks) {
        if (auto at = Target(things[random_.integer(0, things.size())]->object()).place()) return at;
    }
    return std::nullopt;
}

// With 5 samples, step 0 presses, steps 1 to 5 move and step 6 lifts. With none, the lift follows
// the press directly.
void Monkey::scribble(int fingers, int samples) {
    Vec2 at[2] = {somewhere(), somewhere()}, goal[2] = {somewhere(), somewhere()};
    bool rests = chance(0.25f);
    for (int i = 0; i <= samples + 1; ++i) {
        for (int finger = 0; finger < fingers; ++finger) {
            // Covers 15 percent of what is left each time, so the finger starts fast and slows
            // down near its goal. A resting finger stays put, which makes a long press.
            if (i > 0 && i <= samples && !rests) at[finger] += (goal[finger] - at[finger]) * 0.15f;
            if (i % 20 == 19) goal[finger] = somewhere();
            device_.touch(i == 0 ? Kind::Down : i > samples ? Kind::Up : Kind::Move, finger, at[finger]);
        }
        wait(kSampleTime);
    }
}

// The path is in canvas units and is turned into screen pixels here. `seconds` must span at least
// one sample, since the press and the lift are separate samples.
void Monkey::stroke(float seconds, const std::function<Vec2(float)>& path) {
    const int samples = static_cast<int>(seconds / kSampleTime);
    for (int i = 0; i <= samples; ++i) {
        const Kind kind = i == 0 ? Kind::Down : i == samples ? Kind::Up : Kind::Move;
        device_.touch(kind, 0, canvas_to_screen(path(i * kSampleTime)));
        wait(kSampleTime);
    }
}

void monkey(Device& device, double seconds) {
    Monkey animal(device);
    // The clock is read only between actions, so the last one may run past the end. The first
    // picture comes after the first action, and later ones are due every ten seconds.
    for (double next_shot = 0; device.now() < seconds;) {
        animal.chance(0.2f) ? animal.copy_the_hand() : animal.make_mischief();
        if (device.now() < next_shot) continue;
        device.shoot("monkey");
        next_shot += 10;
    }
}
