/*
 * Carries out a gesture until it has had its effect. `perform` waits for its turn, lets the
 * gesture make one attempt, gives the goal time to come true, and begins again until it holds or
 * the deadline passes. The patient player wants a target that is still, large enough and, where
 * hints are expected, hinted at; the impatient one pokes about first and acts early and sloppily.
 * Game time moves on only when the device is stepped, so every loop that waits for something must
 * go through `wait`.
 */
#include "tests/playtest/player.h"

#include "content/props/ui/hint_hand.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kLongestStep = 120;  // seconds, after which the game has stalled
constexpr float kSmallestTarget = 80;
// Seconds that the impatient player's thing may stay out of reach before it looks round.
constexpr float kLostAfter = 3;

[[noreturn]] void fail(const std::string& why) { throw std::runtime_error(why); }

// A poke that misses a button by a whisker may still press it once the button swells in its pulse.
bool near_a_widget(Vec2 at) {
    // About 65 pixels on a screen 1080 high, tried to each side as well as at the point itself.
    const float reach = 0.06f * screen_size().y;
    for (Vec2 step : {Vec2(0, 0), Vec2(reach, 0), Vec2(-reach, 0), Vec2(0, reach), Vec2(0, -reach)}) {
        if (widget_at(at + step)) return true;
    }
    return false;
}

}  // namespace

void Player::perform(const std::string& verb, const Target& what, const Condition& goal, const Gesture& gesture) {
    std::string name = verb + " " + what.name();
    if (is_impatient()) fidget();
    // One deadline for all tries together, so a gesture that never works cannot go on for ever by
    // starting afresh.
    double deadline = device_.now() + kLongestStep;
    const bool has_goal = static_cast<bool>(goal);  // `!goal` would be the opposite condition
    // A goal that already holds means no gesture at all.
    for (int tries = 0; !has_goal || !goal.holds(); ++tries) {
        auto at = wait_for_turn(what, goal, deadline);
        // `wait_for_turn` also returns nothing when the goal comes true while it waits. This test
        // must come first, or that success would be reported as a stall.
        if (goal && goal.holds()) break;
        if (!at) {
            device_.shoot("stalled " + name);
            fail("stalled at \"" + name + "\" after " + std::to_string(tries) + " tries" +
                 (goal ? ", waiting for " + goal.description : "") +
                 (!what.touch_point() ? "; it cannot be touched" : "") +
                 (expects_hints && !hint_showing().holds() ? "; no hint shows" : ""));
        }
        if (!is_impatient()) check_size(what);
        if (tries == 0) device_.shoot(name + " before");
        // The impatient player's first try is always sloppy and the next three are so half of the
        // time. From the fifth on it does its best, so that it can get to the end.
        bool sloppy = is_impatient() && (tries == 0 || (goal && tries < 4 && random_.real() < 0.5f));
        gesture({name, *at, tries == 0, sloppy});
        // Without a goal, one proper try is enough. A sloppy tap counts as well, since it still
        // presses and lifts on the spot, whereas a sloppy drag stops short.
        if (!has_goal && (!sloppy || verb == "tap")) break;
        if (goal) wait_for(goal, sloppy ? 0.05f : is_impatient() ? random_.real(0.1f, 2) : 3);
    }
    wait(is_impatient() ? 0.05f : 0.3f);
    device_.shoot(name + " after");
}

// Returns where to touch, or nothing once the deadline has passed or the goal holds. The patient
// player needs ten looks in a row, 0.05 seconds apart, in which the target moved less than 3
// pixels since the look before. Any larger move, or a look without a target or a hint, starts the
// count again.
std::optional<Vec2> Player::wait_for_turn(const Target& what, const Condition& goal, double deadline) {
    std::optional<Vec2> last;
    double reachable = device_.now();
    for (int calm_looks = 0; device_.now() < deadline && !(goal && goal.holds()); wait(0.05f)) {
        auto at = what.touch_point();
        // For the patient player this is always true, so only the impatient one ever follows a
        // tapping hand, once its target has been out of reach for 3 seconds.
        if (at || !is_impatient()) {
            reachable = device_.now();
        } else if (device_.now() > reachable + kLostAfter && follow_a_tapping_hand()) {
            reachable = device_.now();
        }
        // Without a goal there is no second chance, so even the impatient player lets the thing arrive.
        if (at && goal && is_impatient()) return at;
        bool invited = is_impatient() || !expects_hints || hint_showing().holds();
        calm_looks = at && last && invited && glm::distance(*at, *last) < 3 ? calm_looks + 1 : 0;
        if (calm_looks >= (is_impatient() ? 2 : 10)) return at;
        last = at;
    }
    return std::nullopt;
}

void Player::check_size(const Target& what) const {
    auto extent = what.extent();
    // The shorter side decides, with half a pixel allowed for rounding: 79.6 passes and 79 does
    // not. A target without an extent is not judged.
    if (!extent || std::min(extent->size().x, extent->size().y) >= kSmallestTarget - 0.5f) return;
    glm::ivec2 size = extent->size();
    fail(what.name() + " is too small to touch: " + std::to_string(size.x) + "x" + std::to_string(size.y) + " px");
}

void Player::fidget() {
    std::vector<Collider*> things = find_all<Collider>();
    for (int looks = 0, pokes = random_.integer(1, 4); looks < 40 && pokes > 0 && !things.empty(); ++looks) {
        auto at = Target(things[random_.integer(0, things.size())]->object()).touch_point();
        // A thing that flies past a button is no thing to poke: the poke would press the button.
        if (!at || near_a_widget(*at)) continue;
        poke(*at);
        --pokes;
        // The poke may have removed some of the things, so the old pointers must not be used
        // again.
        things = find_all<Collider>();
    }
    Vec2 anywhere = Vec2(random_.real(), random_.real()) * screen_size();
    if (!near_a_widget(anywhere)) poke(anywhere);

    auto pause = Target("PauseButton").touch_point();
    if (!pause || random_.real() < 0.6f) return;
    poke(*pause);
    // A second poke in the same place, as from a child who hits the button twice.
    if (random_.real() < 0.5f) poke(*pause);
    wait(random_.real(0.25f, 1));
    // Keeps trying for about 6 seconds, until time runs again and the button to resume can no
    // longer be touched. Otherwise the gesture that follows would meet a paused game.
    for (int tries = 0; tries < 20 && (time_scale() == 0 || touchable("ResumeButton").holds()); ++tries) {
        if (auto resume = Target("ResumeButton").touch_point()) poke(*resume);
        wait(0.3f);
    }
}

bool Player::follow_a_tapping_hand() {
    for (const HintHand* hand : find_all<HintHand>()) {
        const auto shown = hand->is_showing() ? hand->demonstration() : std::nullopt;
        if (!shown || shown->gesture != HintHand::Gesture::Tap) continue;
        poke(canvas_to_screen(shown->from));
        return true;
    }
    return false;
}

void Player::wait(float seconds) {
    // The slack ends the wait a touch early, so that rounding in the clock does not cost one more
    // step.
    for (double end = device_.now() + seconds - kTimeSlack; device_.now() < end;) device_.step();
}

// Looks before it waits, so a condition that already holds takes no time.
bool Player::wait_for(const Condition& condition, float at_most) {
    for (double end = device_.now() + at_most; !condition.holds(); next_sample()) {
        if (device_.now() >= end) return false;
    }
    return true;
}

void Player::wait_until(const Condition& condition, float at_most) {
    if (wait_for(condition, at_most)) return;
    device_.shoot("stalled");
    fail("stalled waiting for " + condition.description);
}

Condition Player::traced(std::string kind, std::string name, int times) const {
    // Holds from the given count upwards, not only at it. The names are copied into the condition
    // but the player is not, so it must outlive the condition.
    return {"the " + kind + " \"" + name + "\"", [=, this] { return device_.times_traced(kind, name) >= times; }};
}

void Player::expect(const Condition& condition) const {
    // Looks once and does not wait, unlike `wait_until`.
    if (!condition.holds()) fail("expected " + condition.description);
}

// The count must match exactly, so one too many fails as well, where `traced` would be content.
void Player::expect_times(const std::string& kind, const std::string& name, int times) const {
    int count = device_.times_traced(kind, name);
    if (count == times) return;
    fail("the " + kind + " \"" + name + "\" came " + std::to_string(count) + " times, not " + std::to_string(times));
}
