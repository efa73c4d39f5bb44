/*
 * Plays timetables written as coroutines, most of them endless. `perform` sets an animation
 * trigger and is awaited, while glides and turns are started and left to run beside it. Nothing
 * waits for a movement to finish, so its duration has to fit the waits that follow; change one and
 * the other must change too.
 */
#include "presentation/character_animation.h"

#include "engine/tween/tween.h"

namespace {

constexpr Vec3 kHome{0};

constexpr Vec3 heading(float degrees) { return {0, degrees, 0}; }

}  // namespace

// The trigger is set at the call itself; only the returned wait needs `co_await`, and without it
// the next step would follow at once.
Wait ScriptedCharacter::perform(std::string_view trigger, float time) {
    _anim->set_trigger(trigger);
    return seconds(time);
}

void PromptedCharacter::on_update() {
    const auto serve = [this](bool& request, std::string_view trigger) {
        // Reading a request also clears it, so it fires once however long ago it was set. Several
        // set in one frame all fire, in the order below.
        if (std::exchange(request, false)) _anim->set_trigger(trigger);
    };
    serve(clap1, "Clap1");
    serve(clap2, "Clap2");
    serve(walking, "Walking");
    serve(excited, "Excited");
    serve(idle, "Idle");
}

void CharacterAnimation::on_start() {
    _anim->set_trigger("Idle");
    start(MainmenuAnimationE());
}

// The waits of one round add up to 25 seconds.
Routine CharacterAnimation::MainmenuAnimationE() {
    constexpr Vec3 kSide{0.7f, 0, 0}, kBack{0, 0, 0.268f};
    while (true) {
        co_await seconds(1);
        co_await perform("Excited", 5);
        // From the second round on, this leads home from `kBack`, where the round before ended.
        glide(object(), kHome, 2);
        co_await perform("Walking", 2);
        co_await perform("Clap2", 3);
        // The turn takes the first of the glide's three seconds; the other two are covered at the
        // new heading.
        turn(object(), heading(-90), 1);
        glide(object(), kSide, 3);
        co_await perform("Walking", 3);
        co_await perform("Excited", 3);
        turn(object(), heading(90), 2);
        co_await perform("Clap1", 2);
        turn(object(), heading(120), 2);
        glide(object(), kBack, 4);
        co_await perform("Walking", 4);
        turn(object(), heading(0), 1);
        co_await perform("Clap2", 2);
    }
}

void CharacterGamePlay::on_start() {
    start(GamePlayAnimationE());
    turn(object(), heading(0), 1, Ease::Linear, 2);
}

// The walk happens once; after it, clapping and cheering alternate in rounds of five seconds.
Routine CharacterGamePlay::GamePlayAnimationE() {
    co_await perform("Walking", 3);
    while (true) {
        co_await perform("Clap2", 2);
        co_await perform("Excited", 3);
    }
}

// One round lasts 28 seconds and ends at home with heading 0, so the next starts from the same
// pose.
Routine ValentineCharacterAnimation::MainmenuAnimationE() {
    constexpr Vec3 kFront{0, 0, -0.3f}, kCorner{0.36f, 0, -0.378f}, kFar{1.02f, 0, 0.32f}, kTurning{0.81f, 0, 0.32f};
    while (true) {
        co_await seconds(3);
        glide(object(), kFront, 3);
        co_await perform("walking", 3);
        co_await perform("happy", 3);
        glide(object(), kCorner, 2);
        turn(object(), heading(-160), 2);
        co_await perform("walking", 2);
        // No trigger is set for this leg, nor for the way home below: the "walking" set just
        // before each has to carry on through it.
        glide(object(), kFar, 4);
        co_await seconds(4);
        co_await perform("happy", 3);
        turn(object(), heading(107), 2);
        glide(object(), kTurning, 2);
        co_await perform("walking", 2);
        glide(object(), kHome, 3);
        turn(object(), heading(0), 3);
        co_await seconds(3);
        co_await perform("dancing", 5);
    }
}

// One round lasts 26 seconds and, like the valentine character's, ends at home with heading 0.
Routine PizzaCharacterAnimation::MainmenuAnimationE() {
    constexpr Vec3 kFront{0, 0, -9}, kSide{8, 0, 0};
    while (true) {
        co_await seconds(3);
        glide(object(), kFront, 3);
        co_await perform("walking", 3);
        co_await perform("happy", 3);
        // This turn is made on the spot, under the walking trigger; the glide to the side starts
        // only when its two seconds are over.
        turn(object(), heading(-160), 2);
        co_await perform("walking", 2);
        glide(object(), kSide, 4);
        co_await seconds(4);
        // The turn is over after one second, and the character stands for another before it sets
        // off home.
        turn(object(), heading(8), 1);
        co_await seconds(2);
        glide(object(), kHome, 2);
        co_await seconds(2);
        turn(object(), heading(0), 1);
        co_await seconds(1);
        co_await perform("happy", 3);
        co_await perform("dancing", 3);
    }
}

// Runs once and ends, leaving "dancing" as the last trigger. The animator and the object that
// turns are set separately.
Routine DonutGame::CharacterGamePlay::GamePlayAnimationE() {
    co_await perform("walking", 5);
    turn(character, heading(-187), 1);
    co_await seconds(1);
    _anim->set_trigger("dancing");
}
