/*
 * Turns each gesture into touch samples spread over game time. A gesture hands `perform` a
 * function that makes one attempt, and `perform` tells it where to touch, whether this is the
 * first try and whether to be sloppy. The attempts are put together from `down`, `slide`, `work`
 * and `up`, which share `finger_`, the place last reported, so a press has to come before a slide.
 * `pinch` stands apart: it reports two fingers itself and leaves `finger_` as it was.
 */
#include "tests/playtest/player.h"

namespace {

using Kind = TouchSample::Kind;

// A real screen reports a finger about this often.
constexpr float kSampleTime = 1.f / 60;
// In pixels per second, so about 8.3 pixels from one sample to the next.
constexpr float kDragSpeed = 500;
constexpr float kTurnsPerSecond = 1.2f;

// Keeps one pixel clear of the edges: on a screen 1920 wide, x runs from 1 to 1919.
Vec2 inside_screen(Vec2 point) { return glm::clamp(point, Vec2(1), screen_size() - 1.f); }

}  // namespace

void Player::next_sample() { wait(kSampleTime); }

void Player::down(Vec2 at) {
    device_.touch(Kind::Down, 0, finger_ = at);
    wait(0.05f);
}

void Player::slide(Vec2 to, float speed) {
    Vec2 from = finger_;
    // At 500 pixels a second, 105 pixels make 12 samples. The minimum of one keeps a very short
    // slide from dividing by zero below, and still reports its end.
    int samples = std::max(1, static_cast<int>(glm::distance(from, to) / (speed * kSampleTime)));
    for (int i = 1; i <= samples; ++i) {
        device_.touch(Kind::Move, 0, finger_ = inside_screen(glm::mix(from, to, static_cast<float>(i) / samples)));
        next_sample();
    }
}

void Player::up() {
    device_.touch(Kind::Up, 0, finger_);
    wait(0.05f);
}

void Player::poke(Vec2 at) {
    down(at);
    up();
}

// Follows `path` until the goal holds or the stamina is spent, and then lifts the finger, so
// callers must not call `up` themselves. A patient attempt lasts up to 30 seconds. A sloppy one
// may give up after a tenth of a second, which leaves the goal to a later try.
void Player::work(const Try& attempt, const Condition& goal, const std::function<Vec2(float)>& path) {
    double began = device_.now();
    float stamina = attempt.sloppy ? random_.real(0.1f, 1.6f) : is_impatient() ? random_.real(3, 10) : 30;
    // Only the first try is pictured. The exchange below sets the flag in the same test that reads
    // it, so one picture is taken after 1.5 seconds, or after the loop if the work ends sooner.
    bool pictured = !attempt.first;
    for (float time = 0; time < stamina && !goal.holds(); time = device_.now() - began) {
        Vec2 next = inside_screen(path(time));
        if (next != finger_) device_.touch(Kind::Move, 0, finger_ = next);
        next_sample();
        if (time > 1.5f && !std::exchange(pictured, true)) device_.shoot(attempt.name + " during");
    }
    if (!pictured) device_.shoot(attempt.name + " during");
    up();
}

Vec2 Player::place_of(const Target& target) const {
    if (auto place = target.place()) return *place;
    // The impatient player may be early; the next try will find it.
    if (is_impatient()) return finger_;
    throw std::runtime_error(target.name() + " is not in the picture");
}

void Player::tap(const Target& what, const Condition& goal) {
    perform("tap", what, goal, [&](const Try& attempt) {
        down(attempt.at);
        if (attempt.first) device_.shoot(attempt.name + " during");
        up();
        // A sloppy first tap is a double tap.
        if (attempt.sloppy && attempt.first) poke(attempt.at);
    });
}

void Player::hold(const Target& what, const Condition& goal) {
    perform("hold", what, goal, [&](const Try& attempt) {
        down(attempt.at);
        work(attempt, goal, [&](float) { return attempt.at; });
    });
}

void Player::drag(const Target& what, const Target& to, const Condition& goal) { drag_along(what, {to}, goal); }

void Player::drag_along(const Target& what, const std::vector<Target>& way, const Condition& goal, float speed) {
    perform("drag", what, goal, [&](const Try& attempt) {
        down(attempt.at);
        if (attempt.sloppy) {
            // A sloppy drag lets go after 10 to 60 percent of the way to the first stop, at twice
            // the speed. `way` must therefore name at least one stop, or `at` throws.
            slide(glm::mix(attempt.at, place_of(way.at(0)), random_.real(0.1f, 0.6f)), 2 * speed);
            return up();
        }
        // Each stop is looked up only when its turn comes, so one that has moved meanwhile is met
        // where it is now.
        for (const Target& stop : way) slide(place_of(stop), speed);
        wait(0.15f);
        if (attempt.first) device_.shoot(attempt.name + " during");
        wait(0.2f);
        up();
    });
}

void Player::drag_and_rub(const Target& what, const Target& to, Vec2 wiggle, const Condition& goal) {
    perform("rub", what, goal, [&](const Try& attempt) {
        down(attempt.at);
        Vec2 middle = place_of(to);
        slide(middle, kDragSpeed);
        // The sine starts at zero, so the rub sets out from the middle without a jump. One full
        // swing there and back takes about 0.83 seconds.
        work(attempt, goal, [&](float time) { return middle + wiggle * std::sin(time * kTau * kTurnsPerSecond); });
    });
}

void Player::swipe(const Target& what, Vec2 pixels, const Condition& goal) {
    perform("swipe", what, goal, [&](const Try& attempt) {
        down(attempt.at);
        // A sloppy swipe covers a tenth of the way: 300 pixels become 30.
        slide(attempt.at + pixels * (attempt.sloppy ? 0.1f : 1), kDragSpeed);
        if (attempt.first) device_.shoot(attempt.name + " during");
        wait(0.1f);
        up();
    });
}

void Player::stir(const Target& what, const Condition& goal, float radius) {
    perform("stir", what, goal, [&](const Try& attempt) {
        down(attempt.at);
        work(attempt, goal, [&](float time) {
            float angle = time * kTau * kTurnsPerSecond;
            // The circle grows from nothing to its full radius in a quarter of a second, so the
            // finger spirals out instead of leaping to the rim.
            return attempt.at + Vec2(std::cos(angle), std::sin(angle)) * radius * std::min(1.f, time * 4);
        });
    });
}

void Player::shake(const Target& what, const Condition& goal, Vec2 reach) {
    perform("shake", what, goal, [&](const Try& attempt) {
        down(attempt.at);
        work(attempt, goal, [&](float time) { return attempt.at + reach * std::sin(time * kTau * kTurnsPerSecond); });
    });
}

void Player::pinch(const Target& where, float spread) {
    // With no goal, `perform` pinches once, or twice for the impatient player, whose first try
    // counts as sloppy.
    perform("pinch", where, {}, [&](const Try& attempt) {
        constexpr int kSamples = 30;
        for (int i = 0; i <= kSamples; ++i) {
            Kind kind = i == 0 ? Kind::Down : i == kSamples ? Kind::Up : Kind::Move;
            // Half the gap between the fingers, whose smaller end is always 60 pixels. A spread of
            // 200 opens it from 60 to 260, and one of -200 closes it from 260 to 60, so the
            // fingers never cross.
            Vec2 half{(std::max(-spread, 0.f) + 60 + spread * i / kSamples) / 2, 0};
            device_.touch(kind, 0, inside_screen(attempt.at - half));
            device_.touch(kind, 1, inside_screen(attempt.at + half));
            next_sample();
            if (i == kSamples / 2 && attempt.first) device_.shoot(attempt.name + " during");
        }
    });
}
