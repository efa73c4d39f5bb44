/*
 * Checks when touching or turning a thing makes a sound, and that those sounds are soft. The first
 * two tests count entries in the engine's sound trace while they tap an object or change a heading
 * step by step. The last one needs no scene: it renders effects and compares their loudest
 * moments.
 */
#include "content/sound/touch_sound.h"
#include "content/sound/effects.h"
#include "content/sound/mastering.h"
#include "engine/physics/collider.h"
#include "shell/my_constants.h"
#include "shell/my_utils.h"
#include "tests/support/engine_test.h"

namespace {

// Rules that take a press once they are armed, and spend the arming as they take it.
struct OneShotSwitch : Component {
    bool armed = false;
    void on_press() override { armed = false; }
};

class TouchSounds : public EngineTest {
protected:
    TouchSounds() { MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true); }

    int clicks() const { return times_traced("sound", "knob-click"); }
    int ticks() const { return times_traced("sound", "turn-tick"); }
};

TEST_F(TouchSounds, APressIsHeardOnlyIfTheThingTakesIt) {
    add_camera();
    Object& knob = add_object("Knob");
    knob.add<SphereCollider>(0.5f);
    // The rules come first, and have spent their flag by the time the sound hears of the press.
    auto& rules = knob.add<OneShotSwitch>();
    add_touch_sound(knob, effects::knob_click, [&rules] { return rules.armed; });
    wake();

    tap(on_screen(knob));
    EXPECT_EQ(clicks(), 0) << "refused";
    rules.armed = true;
    // The press spends the flag before the sound hears of it, so the click depends on an answer
    // taken earlier. This step lets the sound see the armed flag first.
    step();
    tap(on_screen(knob));
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(rules.armed);
    tap(on_screen(knob));
    EXPECT_EQ(clicks(), 1) << "refused once spent";

    rules.armed = true;
    MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, false);
    step();
    tap(on_screen(knob));
    EXPECT_EQ(clicks(), 1) << "effects are off";
}

TEST_F(TouchSounds, ATurnIsHeardAsItStartsAndAtEveryStretchOnlyWhenAFingerMakesIt) {
    float heading = 0;
    bool by_hand = true;
    add_turn_sound(
        add_object(), effects::turn_tick, [&] { return heading; }, [&] { return by_hand; }, 10);
    wake();
    const auto turn = [&](int steps, float degrees) {
        for (int i = 0; i < steps; ++i) {
            heading += degrees;
            step();
        }
    };

    // The heading goes from 0 to 20. The first move sounds at 2, the next stretch of 10 ends at
    // 12, and the one after would end at 22.
    turn(10, 2);
    EXPECT_EQ(ticks(), 2) << "at 2 and at 12 degrees";
    // Thirty tiny moves add 0.3 degrees in all, which leaves the heading at 20.3, short of 22.
    turn(30, 0.01f);
    EXPECT_EQ(ticks(), 2) << "an ease dying away";
    by_hand = false;
    // Sixty degrees would be six stretches, yet they stay silent because no finger makes them.
    turn(30, 2);
    EXPECT_EQ(ticks(), 2) << "a tween's turn";
    by_hand = true;
    // The rest ends the old turn. The move that follows is far shorter than a stretch, so its tick
    // can come only from a new start.
    run(0.5f);
    turn(1, -2);
    EXPECT_EQ(ticks(), 3) << "a new turn after a rest, whichever way";
}

float loudest_moment(const AudioClipPtr& clip) {
    synth::Sound sound(0);
    for (int16_t sample : clip->render()) sound.samples.push_back(sample / 32768.f);
    return synth::loudest_moment(sound);
}

TEST(SoftSounds, StayWellUnderThePoursAndMachines) {
    // Starting from 0 works because the levels are negative; a level above 0 would count as 0.
    float quietest = 0;
    for (const AudioClipPtr& loud : {effects::liquid_pour, effects::sugar_pour, effects::batter_pour, effects::stove,
                                     effects::whisk, effects::button_tap}) {
        quietest = std::min(quietest, loudest_moment(loud));
    }
    for (const AudioClipPtr& soft : {effects::knob_click, effects::pick_up, effects::turn_tick}) {
        // If the quietest of the loud effects peaked at -15, a soft one would have to stay below
        // -21.
        EXPECT_LT(loudest_moment(soft), quietest - 6) << soft->name;
        const Samples samples = soft->render();
        // A clip that began or ended away from zero would be heard as a click.
        EXPECT_EQ(samples.front(), 0) << soft->name;
        EXPECT_EQ(samples.back(), 0) << soft->name;
    }
}

}  // namespace
