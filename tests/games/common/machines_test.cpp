/*
 * Checks the shared kitchen machines one by one on hand-built objects: the pouring tool, the
 * mixer, the oven and the recipe banner. Small subclasses fill in the hooks that a game would
 * supply and count what is reported to them. For the mixer, oven and banner the references are
 * wired first and wake() comes after, and only then do strokes or routines begin. Every hint made
 * by the fixture goes into one list, so a test can ask that exactly one, or none, is shown.
 */
#include "engine/physics/rigid_body.h"
#include "games/common/drag_to_drop.h"
#include "games/common/hinted_oven.h"
#include "games/common/recipe_banner.h"
#include "games/common/stand_mixer.h"
#include "tests/support/engine_test.h"

namespace {

class Machines : public EngineTest {
protected:
    Machines() { add_camera(); }

    template <class T>
    T& add_touchable(Vec3 position) {
        Object& thing = add_object("Thing", {position});
        // The collider is added before the component, so it is already there if the component asks
        // for it.
        thing.add<BoxCollider>();
        return thing.add<T>();
    }
    // A hint starts hidden and is remembered, which is how hints_shown() can find one left on by
    // mistake.
    Object& add_hint() { return *hints.emplace_back(&add_object("Hint").hide()); }
    int hints_shown() const { return std::ranges::count_if(hints, &Object::is_shown); }

    // Drags upwards by that many pixels, lets go and waits.
    void stroke(const Component& thing, float rise, float wait) {
        // Taken from the object's present place, so strokes can follow one another while it moves.
        // A rise of 0 amounts to a tap, and a wait of 0 lets the caller check the result at once.
        const Vec2 from = on_screen(thing.object());
        press(from);
        drag(from + Vec2(0, rise));
        release();
        run(wait);
    }

    std::vector<Object*> hints;
};

// Accepts only an object named Bowl and counts how often the pouring routine is started; the
// routine itself ends at once.
struct Jug : DragToPour {
    int pours = 0;
    bool is_target(const Object& other) const override { return other.name == "Bowl"; }
    Routine CollidedE() override {
        pours++;
        co_return;
    }
};

TEST_F(Machines, ADraggedToolReturnsHomeUntilItMeetsItsTarget) {
    Jug& jug = add_touchable<Jug>(Vec3(0));
    add_kinematic_body(jug.object());
    Object& bowl = add_object("Bowl", {{2, 1, 0}});
    Object& plate = add_object("Plate", {{-2, 1, 0}});
    // Both zones are triggers of the same kind, so only is_target() can tell the bowl from the
    // plate.
    for (Object* zone : {&bowl, &plate}) zone->add<BoxCollider>().as_trigger();
    const Vec2 home = on_screen(jug.object());

    press(home);
    drag(home + Vec2(0, 30));
    EXPECT_TRUE(is_near(jug.object().position(), Vec3(0)));
    jug.canTransferMixture = true;
    step();
    EXPECT_TRUE(is_near(jug.object().position(), Vec3(0))) << "armed under a finger, it must not jump";
    // Pulling two hundred pixels below home must not take the jug under its starting height.
    drag(home - Vec2(0, 200));
    EXPECT_FLOAT_EQ(jug.object().position().y, 0);
    drag(on_screen(plate));
    step(2);
    release();
    run(0.6f);
    EXPECT_TRUE(is_near(jug.object().position(), Vec3(0)));
    EXPECT_EQ(jug.pours, 0);

    press(home);
    drag(on_screen(bowl));
    // Two steps over the bowl let the meeting be noticed. After that the finger no longer matters:
    // though it goes home and lets go there, the jug must end at the bowl and pour once.
    step(2);
    drag(home);
    release();
    run(0.6f);
    EXPECT_TRUE(is_near(jug.object().position(), bowl.position(), 0.01f));
    EXPECT_EQ(jug.pours, 1);
}

// Ten pixels either way is the threshold, so the strokes of 8 below fall short and those of 20
// pass.
struct Head : MixerHead {
    Head() : MixerHead({.raise_above = 10, .lower_below = -10}) {}
    int reports = 0;
    void report() override { reports++; }
};

// Keeps the last value given to sound_motor(), which the test reads as whether the motor is
// running.
struct Motor : MixerSwitch {
    bool humming = false;
    void sound_motor(bool running) override { humming = running; }
};

TEST_F(Machines, TheMixerTakesItsStepsInOrderAndReportsOnce) {
    Head& head = add_touchable<Head>({-2, 0, 0});
    Motor& motor = add_touchable<Motor>({2, 0, 0});
    head._blenderCollider = head.object().require<BoxCollider>();
    head.blenderAnchor = add_object();
    head._blenderButton = motor;
    head.bowlGO = add_object();
    head.bowlInPos = {0, 0, 1};
    head.bowlOutPos = {0, 0, 2};
    head.hintToHookupMachine = add_hint();
    head.hintToHookDownMachine = add_hint();
    motor.blenderButtonHint = add_hint();
    motor.boxCollider = motor.object().require<BoxCollider>();
    motor._matOfButton = make_material();
    motor._blenderMachine = head;
    // One tween serves as both spins, so looking at the motor's alone is enough.
    motor._tweenRotOfMotor = motor._tweenRotOfBowlMixture = add_spin(add_object(), {0, 360, 0}, 1);
    motor.doughMadeGO = add_object().hide();
    wake();

    head.object().send("CanIntract");
    // Both moves must be refused: the motor is tapped before the head is down, and 8 pixels are
    // too few to raise the head.
    stroke(motor, 0, 0);
    stroke(head, 8, 0);
    EXPECT_FALSE(motor.humming || head.isHookedUp);
    stroke(head, 20, 1.1f);
    EXPECT_TRUE(is_near(head.bowlGO->position(), head.bowlInPos));
    // Coming back up in the same drag does not raise it again.
    const Vec2 grip = on_screen(head.object());
    press(grip);
    drag(grip - Vec2(0, 20));
    drag(grip + Vec2(0, 20));
    release();
    run(1.1f);
    EXPECT_TRUE(head.isHookedDown);
    stroke(motor, 0, 4.5f);
    // Neither this tap nor the upward stroke after it has ended the mixing: the motor still hums,
    // and the head must stay down while it does. The next tap brings it to a stop.
    stroke(motor, 0, 0.6f);
    stroke(head, 20, 0);
    EXPECT_TRUE(motor.humming && head.isHookedDown && motor.doughMadeGO->is_shown());
    stroke(motor, 0, 0.4f);
    EXPECT_FALSE(motor.humming || motor._tweenRotOfMotor->is_enabled());
    stroke(head, 20, 1.6f);
    EXPECT_TRUE(is_near(head.bowlGO->position(), head.bowlOutPos));
    // With the bowl already out, further strokes in both directions must not begin another cycle,
    // so the single report stands.
    for (float rise : {-20, 20, -20}) stroke(head, rise, 2);
    EXPECT_EQ(head.reports, 1);
    EXPECT_EQ(hints_shown(), 0);

    // Either can be armed again by a message.
    head.object().send("CanAgainInteract");
    motor.object().send("CanInteract");
    run(1.1f);
    EXPECT_TRUE(head.canIntract && motor.canInteract);
}

// The bake is cut to one second and then hands over to the switch. Nothing in this routine frees
// the door.
struct Door : HintedOvenDoor {
    int reports = 0;
    void play_door_sound() override {}
    void report() override { reports++; }
    Routine DoorCloseNowBakingE() override {
        co_await seconds(1);
        _OvenButton->SwitchOffOven();
    }
};

// The three places all differ, so a position check tells which one the tray has reached.
struct Tray : HintedOvenTray {
    Places places() const override { return {{0, -1, 0}, {0, 1, 0}, {0, 0, 3}}; }
};

// One whose bake ends by freeing the door, which may then be opened before the switch is pressed off.
struct SelfFreeingDoor : Door {
    Routine DoorCloseNowBakingE() override {
        co_await seconds(1);
        // The door is freed before the switch is told, so by the time the switch asks to be
        // pressed the door can already be opened.
        dragDownAgain = false;
        canOperate = true;
        _OvenButton->SwitchOffOven();
    }
};

class Ovens : public Machines {
protected:
    // One row of a test's table: what to stroke, how far, how long to wait, and the one hint that
    // must then be showing. A row that repeats the hint of the row before is a move that is
    // refused or leads to the same request.
    struct Move {
        const Component& touched;
        float rise, wait;
        Object& next_hint;
    };

    template <class D>
    D& add_oven() {
        D& door = add_touchable<D>({-2, 0, 0});
        door._BakingPan = tray;
        door._OvenButton = power;
        // Door, tray and switch refer to one another, so all the links are made before wake().
        // Only then does GetControl give the door its turn.
        tray._ovenDoor = power._OvenDoor = door;
        tray._boxCollider = tray.object().require<BoxCollider>();
        power.mat = make_material();
        for (auto* hint : {&door.hintDown, &door.hintUp, &tray.hintDown, &tray.hintUp, &power.hintGO}) {
            *hint = add_hint();
        }
        wake();
        door.object().send("GetControl");
        return door;
    }

    // Makes the moves, each followed by its one hint, and then takes the tray out.
    void bake(const Door& door, std::initializer_list<Move> moves) {
        for (const Move& move : moves) {
            // Adds the index of the row to any failure, since all rows share the same checks.
            SCOPED_TRACE(&move - moves.begin());
            stroke(move.touched, move.rise, move.wait);
            // The tray is pushed in as soon as it allows it, so the tables need no row for that.
            if (tray.canPushInTray) stroke(tray, 0, 1.1f);
            EXPECT_TRUE(move.next_hint.is_shown());
            EXPECT_EQ(hints_shown(), 1);
        }
        stroke(tray, 0, 3.2f);
        EXPECT_TRUE(is_near(tray.object().position(), tray.places().after_baking));
        EXPECT_TRUE(is_near(door.object().forward(), {0, 0, 1}));
        EXPECT_EQ(door.reports, 1);
        EXPECT_EQ(hints_shown(), 0);
    }

    // The tray and the switch are the same for all oven tests. The door is left to add_oven()
    // because its type varies.
    Tray& tray = add_touchable<Tray>(Vec3(0));
    HintedOvenSwitch& power = add_touchable<HintedOvenSwitch>({2, 0, 0});
};

TEST_F(Ovens, TheOvenLeadsFromDoorToCounterWithOneHintAtATime) {
    Door& door = add_oven<Door>();
    // The refusals are the switch before the tray is in, a pull of only 10 pixels, and a pull on
    // the door before the switch is pressed off. The first press of the switch keeps its hint
    // because 1.1 seconds cover the one-second bake, after which it asks to be pressed again.
    bake(door, {
                   {power, 0, 2, door.hintDown},
                   {door, -10, 2, door.hintDown},
                   {door, -20, 1.5f, door.hintUp},  // and the tray is tapped on its way
                   {door, 0, 1.3f, power.hintGO},
                   {power, 0, 1.1f, power.hintGO},
                   {door, -20, 0, power.hintGO},
                   {power, 0, 0, door.hintDown},
                   {door, -20, 1.1f, tray.hintDown},
               });
}

TEST_F(Ovens, ASwitchPressedOffAfterTheDoorHasReopenedLeavesNoHintOnTheDoor) {
    Door& door = add_oven<SelfFreeingDoor>();
    // Here the door opens while the switch still asks to be pressed, and the hint moves on to the
    // tray. The late press on the switch must leave it there.
    bake(door, {
                   {door, -20, 1.5f, door.hintUp},
                   {door, 0, 1.3f, power.hintGO},
                   {power, 0, 2.1f, power.hintGO},
                   {door, -20, 1.1f, tray.hintDown},
                   {power, 0, 1.1f, tray.hintDown},
               });
}

struct Announcer : RecipeBanner {
    Announcer() : RecipeBanner(180) {}
};

TEST_F(Machines, ANewBannerLineReplacesTheOneThatIsShowing) {
    Announcer& announcer = add_object().add<Announcer>();
    Text& line = add_object().add<Text>();
    announcer.textRecipe = line;
    wake();
    // Stir is still showing when Bake is started 0.3 seconds later. The line empties at once, Bake
    // is up 2.5 seconds after its start and gone by 3.6, so the first routine must not live on and
    // disturb the second.
    announcer.start(announcer.RecipeTextE("Stir", 0, 0.5f));
    run(0.3f);
    announcer.start(announcer.RecipeTextE("Bake", 0.5f, 2));
    EXPECT_EQ(line.text, "");
    run(2.5f);
    EXPECT_EQ(line.text, "Bake");
    EXPECT_TRUE(is_near(line.object().local_position(), {0, 180, 0}));
    run(1.1f);
    EXPECT_EQ(line.text, "");
}

}  // namespace
