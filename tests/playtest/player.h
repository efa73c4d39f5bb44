#pragma once

#include "engine/core/random.h"
#include "tests/playtest/condition.h"
#include "tests/playtest/device.h"

// Plays by touches alone. A gesture waits until its target can be touched, and is repeated until its goal holds; with
// no goal it is made once. One whose goal holds already is skipped. A step that gets nowhere throws.
//
// The patient player waits for things to come to rest and checks that they are big enough for a small finger. The
// impatient one taps twice, lets go early, grabs again at once, and between moves pokes at the kitchen and at
// "PauseButton" (then "ResumeButton"). When a stray poke has led somewhere that its next thing cannot be touched, it
// does what a hint hand taps, as a child would.
class Player {
public:
    explicit Player(Device& device) : device_(device), random_(device.options().seed * 7919 + 1) {}

    // While set, the patient player makes no move until a hint hand shows, so a step without one stalls.
    bool expects_hints = false;

    void tap(const Target& what, const Condition& goal = {});
    // Keeps the finger down until the goal holds.
    void hold(const Target& what, const Condition& goal);
    void drag(const Target& what, const Target& to, const Condition& goal = {});
    // Through each of the places in turn, at `speed` pixels a second.
    void drag_along(const Target& what, const std::vector<Target>& way, const Condition& goal = {}, float speed = 500);
    // Drags it there and stays, wiggling by that many pixels, until the goal holds.
    void drag_and_rub(const Target& what, const Target& to, Vec2 wiggle, const Condition& goal);
    void swipe(const Target& what, Vec2 pixels, const Condition& goal = {});
    // Circles, or goes to and fro, until the goal holds.
    void stir(const Target& what, const Condition& goal, float radius = 70);
    void shake(const Target& what, const Condition& goal, Vec2 reach = {90, 0});
    // Two fingers that spread by that many pixels, or close if it is negative.
    void pinch(const Target& where, float spread);

    void wait(float seconds);
    void wait_until(const Condition& condition, float at_most = 60);
    // An extra picture among the shots.
    void look(const std::string& name) { device_.shoot(name); }

    // These count from the last `forget_trace`. Kinds: "message", "log", "sound", "analytics", "scene".
    Condition traced(std::string kind, std::string name, int times = 1) const;
    Condition heard(std::string message, int times = 1) const { return traced("message", std::move(message), times); }
    void forget_trace() { device_.forget_trace(); }
    void expect(const Condition& condition) const;
    // No step may happen twice.
    void expect_times(const std::string& kind, const std::string& name, int times) const;

    bool is_impatient() const { return device_.options().impatient; }
    Device& device() { return device_; }

private:
    // One try at a gesture. A sloppy one is let go early.
    struct Try {
        std::string name;
        Vec2 at;
        bool first, sloppy;
    };
    using Gesture = std::function<void(const Try&)>;

    void perform(const std::string& verb, const Target& what, const Condition& goal, const Gesture& gesture);
    std::optional<Vec2> wait_for_turn(const Target& what, const Condition& goal, double deadline);
    void check_size(const Target& what) const;
    bool wait_for(const Condition& condition, float at_most);
    void fidget();
    // Taps where a hint hand shows a tap; false if none does.
    bool follow_a_tapping_hand();
    void poke(Vec2 at);

    void down(Vec2 at);
    void slide(Vec2 to, float speed);
    // Keeps the finger on `path(seconds)` until the goal holds or the player tires.
    void work(const Try& attempt, const Condition& goal, const std::function<Vec2(float)>& path);
    void up();
    void next_sample();
    Vec2 place_of(const Target& target) const;

    Device& device_;
    Random random_;
    Vec2 finger_{0};
};
