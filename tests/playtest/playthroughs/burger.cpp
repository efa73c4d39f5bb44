/*
 * Plays the burger level from launch back to the hub, once for each of three meats. The buns come
 * first, then the choice of meat, then mincing for beef and chicken or a plain drag to the pan for
 * steak, then frying, assembly and the last look. Each gesture carries a goal read from the scene
 * or from the trace of sounds, logs and messages. Nothing here clears that trace, so a goal that
 * waits for a second sound or log counts on the earlier steps having made the first, and the steps
 * must keep their order. Between gestures the picture is checked for its dressing, and some checks
 * run on every step while a whole stage lasts.
 */
#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/common/two_press_switch.h"
#include "tests/playtest/playthrough.h"
#include "tests/playtest/playthroughs/dough_kitchen.h"
#include "tests/playtest/playthroughs/opening.h"
#include "tests/playtest/playthroughs/steps.h"
#include "tests/playtest/step_check.h"

namespace {

// Counts only the direct children of the container that bear the name. While the container is
// missing the condition is false, even for a count of zero. The arguments are captured by value,
// because the condition is read long after this call has returned.
Condition holds_at_least(const std::string& container, size_t count, const std::string& name) {
    return {std::to_string(count) + " of " + name, [=] {
                const Object* found = find_object(container);
                const auto is_named = [&](const auto& child) { return child->name == name; };
                return found && static_cast<size_t>(std::ranges::count_if(found->children(), is_named)) >= count;
            }};
}

// No station is bare: besides standing whole, some prop of the dressing stands in the picture.
const Condition some_dressing_in_picture{
    "a prop of the dressing in the picture", [] {
        const ScreenProjection on_screen(main_camera());
        const Vec2 size = screen_size();
        const auto in_picture = [&](const Vertex& corner, const Mat4& place) {
            const Vec3 seen = on_screen.world_to_screen(transform_point(place, corner.position));
            // A corner behind the camera can still project to x and y within the picture, so the
            // depth must be positive too. One corner strictly inside is enough; a prop whose
            // corners all lie outside does not count, even if a face of it crosses the picture.
            return seen.z > 0 && seen.x > 0 && seen.x < size.x && seen.y > 0 && seen.y < size.y;
        };
        return std::ranges::any_of(find_all<MeshRenderer>(), [&](const auto* part) {
            if (part->object().name != "Dressing" || !part->is_live()) return false;
            const Mat4 place = part->object().matrix();
            return std::ranges::any_of(part->mesh->vertices, [&](const Vertex& v) { return in_picture(v, place); });
        });
    }};

// Judges the picture as the last gesture left it, so it is called before a gesture or right after
// one whose goal has held.
void expect_station_dressed(Player& player) {
    expect_dressing_uncut(player);
    player.expect(some_dressing_in_picture);
    player.expect(handle_clear_of_dressing("StovePan") && handle_clear_of_dressing("BallPan") &&
                  handle_clear_of_dressing("SteakPan"));
}

// A picture of what follows a gesture. The impatient player never waits for one.
void watch(Player& player, float after, const std::string& what) {
    // As this returns at once for the impatient player, a pause that the next step depends on must
    // be a plain wait, as in await_toppings.
    if (player.is_impatient()) return;
    player.wait(after);
    player.look(what);
}

// Traced counts are totals, so each pour asks for one more than the last of its kind: water, milk
// and oil wait for liquid pours 1, 2 and 3, and yeast, sugar, flour and salt for powder pours 1 to
// 4. With a fixed count of 1, the milk's goal would hold from the water and its drag would be
// skipped.
void fill_the_bowl(Player& player) {
    int liquids = 0, powders = 0;
    const auto pour = [&](const std::string& tool, bool is_liquid) {
        expect_station_dressed(player);
        player.drag(
            tool, "Bowl",
            player.traced("sound", is_liquid ? "liquid-pour" : "sugar-pour", is_liquid ? ++liquids : ++powders));
        watch(player, 2.5f, tool + " pours");
    };
    pour("Water", true);
    pour("Yeast", false);
    pour("Milk", true);
    pour("Oil", true);
    int cracked = 0;
    for (const char* egg : {"FirstEgg", "SecondEgg"}) {
        // The tally rises here and the tap below reuses it, so the second egg waits for the second
        // "Drag" and then the second "mouseDown".
        player.drag(egg, "Bowl", player.traced("log", "Drag", ++cracked));
        player.tap(egg, player.traced("log", "mouseDown", cracked));
        watch(player, 1, "egg drops");
    }
    pour("Sugar", false);
    pour("Flour", false);
    pour("Salt", false);
}

// The head goes up and down twice, with the mixing between. The later goals ask for a count of 2,
// since the first round's logs are still in the trace. The last swipe waits for the message that
// the dough is made, not for the head's own log.
void mix_the_dough(Player& player) {
    expect_station_dressed(player);
    player.swipe("BlenderHead", kUpward, player.traced("log", "HookedUp"));
    player.swipe("BlenderHead", kDownward, player.traced("log", "HookedDown"));
    player.tap("BlenderSwitch", player.traced("log", "down"));
    watch(player, 2, "mixing");
    player.tap("BlenderSwitch", player.traced("log", "down", 2));
    player.swipe("BlenderHead", kUpward, player.traced("log", "HookedUp", 2));
    player.swipe("BlenderHead", kDownward, player.heard("BowlDoughMade"));
    watch(player, 8.5f, "rising");
}

void shape_the_buns(Player& player) {
    player.wait_until(appeared("BakingTray"));
    expect_station_dressed(player);
    // A ball stops at the first free spot on its way, so the far ones may need a second trip.
    for (int trip = 0; trip < 12 && !player.heard("SmallDoughTransferedE").holds(); ++trip) {
        // Trips run from the far spot to the near one, 3, 2, 1, 0, and round again, at most three
        // rounds. The drag has no goal of its own, so it is made once a trip and the loop looks
        // for the message between trips.
        player.drag("MixingBowl", Target("Spot" + std::to_string(3 - trip % 4)).offset(kUp * .025f));
    }
    player.wait_until(appeared("OilSpray"));
    expect_station_dressed(player);
    // The spray shares its sound with the powders poured earlier, so its puffs are counted from
    // here. Three puffs are reckoned to a ball: after four powder pours, the balls wait for totals
    // of 5, 8, 11 and 14. Each goal holds at the first puff past the share of the balls before it.
    const int puffs = player.device().times_traced("sound", "sugar-pour");
    for (int ball = 0; ball < 4; ++ball) {
        player.drag("OilSpray", Target("Spot" + std::to_string(ball)).offset(kUp * .02f),
                    player.traced("sound", "sugar-pour", puffs + 3 * ball + 1));
        watch(player, .35f, "spraying");
    }
}

// The door swings three times: open, shut on the tray, and open again to take it out. The counts
// given to door_swung are totals, and make_buns later expects exactly three door sounds, so
// another swing here would need both changed.
void bake_the_buns(Player& player) {
    const Condition tray_is_in{"the tray to be in the oven",
                               [] { return find_object("BakingTray")->position().z > 1; }};
    // The switch's state is read from the texture it wears. The sound of baking is already in the
    // trace by then, so it could not tell whether the second tap has turned the oven off.
    const Condition oven_is_off{"the oven to be off", [] {
                                    const auto& button = find_object("OvenSwitch")->require<TwoPressSwitch>();
                                    return button.mat->texture == button.texButtonOff;
                                }};
    expect_station_dressed(player);
    player.swipe("OvenDoor", kDownward, door_swung(player, 1));
    player.tap("BakingTray", tray_is_in);
    player.tap("OvenDoor", door_swung(player, 2));
    player.tap("OvenSwitch", player.traced("sound", "baking"));
    watch(player, 7.5f, "baking");
    player.wait_until(player.traced("sound", "oven-ding"));
    player.tap("OvenSwitch", oven_is_off);
    player.swipe("OvenDoor", kDownward, door_swung(player, 3));
    player.tap("BakingTray", !tray_is_in);
}

// Takes the level from the story to the finished bun. The messages are checked once the last of
// them, "BunMade", has been heard, so a step that reported twice along the way is caught here.
void make_buns(Player& player) {
    watch(player, 3, "story");
    expect_station_dressed(player);
    player.tap("BunItems", player.heard("SwitchToBunMakerE"));
    fill_the_bowl(player);
    mix_the_dough(player);
    shape_the_buns(player);
    bake_the_buns(player);
    expect_station_dressed(player);
    player.tap("Next", player.traced("sound", "well-done-tap"));
    player.wait_until(player.heard("BunMade"));
    watch(player, 1.5f, "bun on the table");
    expect_once(player,
                {"GameStart", "SwitchToBunMakerE", "MilkTransfered", "OilTransfered", "NextEgg", "EggTransfered",
                 "BowlDoughMade", "SmallDoughTransferedE", "OilSprayedE", "BunMadeE", "BunMade"});
    player.expect_times("sound", "oven-door", 3);
}

// Any touch on a plate is the choice, so the impatient player makes its own before it pokes at the others.
void choose(Player& player, const std::string& meat) {
    // The plates need a touch point by the time this wait ends, because the impatient branch takes
    // its value without waiting for one.
    player.wait(2);
    expect_station_dressed(player);
    if (player.is_impatient()) {
        // Raw touches go straight to the device, without the second tap or the stray pokes of the
        // player's own gestures. If they bring the message, the goal of the tap below holds
        // already and that tap is skipped.
        for (auto kind : {TouchSample::Kind::Down, TouchSample::Kind::Up}) {
            player.device().touch(kind, 0, Target(meat).touch_point().value());
            player.wait(.05f);
        }
    }
    player.tap(meat, player.heard(meat + "Burger"));
}

// No hand points at the cap while the mincer, or the bowl for its mince, is still sliding in from the picture's edge.
const Condition no_hint_while_sliding_in{"no hint while the mincer or its bowl slides in", [] {
                                             const auto slides = [](const char* name) {
                                                 const Object* thing = find_object(name);
                                                 // A thing that is not there counts as not sliding,
                                                 // so the check passes before the mincer comes and
                                                 // after it has gone.
                                                 return thing && is_tweening(*thing);
                                             };
                                             return !(slides("Mincer") || slides("MinceBowl")) ||
                                                    !hint_showing().holds();
                                         }};

// The cap comes off to let the meat in and goes on for the mincing, then comes off to empty the
// jar and goes on again, which brings the message. The check on the first line runs on every step
// until this function returns.
void mince(Player& player) {
    const StepCheck settled_first(player.device(), [&player] { player.expect(no_hint_while_sliding_in); });
    player.wait_until(shown("Mincer"));
    expect_station_dressed(player);
    // The same upward swipe takes the cap off and puts it on, so the goal must say which is
    // wanted. The cap is off when its z angle is above 32. While there is no cap, neither state
    // holds.
    const auto cap_is = [](bool off) {
        return Condition{"the cap to move", [=] {
                             const Object* cap = find_object("MincerCap");
                             return cap && (cap->local_angles().z > 32) == off;
                         }};
    };
    player.swipe("MincerCap", kUpward, cap_is(true));
    player.drag("RawMeat", "IntoMincer", shown("MeatHolder/RawMeat"));
    player.swipe("MincerCap", kUpward, cap_is(false));
    const Condition running{"the mince growing", [] { return find_object("Mince")->local_scale().x > 0; }};
    player.tap("MincerSwitch", running);
    watch(player, 3.5f, "mincing");
    player.tap("MincerSwitch", appeared("MinceBowl"));
    expect_station_dressed(player);
    player.swipe("MincerCap", kUpward, cap_is(true));
    player.drag("MincerJar", "MinceBowl", player.traced("log", "parent"));
    player.swipe("MincerCap", kUpward, player.heard("MeatMincedE"));
    expect_station_dressed(player);
    // The first patty may land on either spot, so both are accepted. The next drag passes through
    // both and so reaches whichever is still free.
    player.drag("PattyBowl", "PanSpot0", shown("PanSpot0/Meat") || shown("PanSpot1/Meat"));
    player.drag_along("PattyBowl", {"PanSpot0", "PanSpot1"}, player.heard("SmallPattyTransferedE"));
    expect_once(player, {"MeatMincedE", "SmallPattyTransferedE"});
}

// However it is tapped, the patty slides about the flat of its pan and never leaves it.
const Condition patty_in_its_pan{"the patty in its pan", [] {
                                     const Object* patty = find_object("FryingPatty");
                                     // The check starts before there is a patty, so a missing one
                                     // passes.
                                     if (!patty) return true;
                                     const Vec3 at = patty->local_position();
                                     // The limits are in the space of the patty's parent: below
                                     // .02 in height and within .05 of the middle. At x .03 and z
                                     // .03 the distance is about .042, which passes; at .04 and
                                     // .04 it is about .057, which fails.
                                     return at.y < .02f && std::hypot(at.x, at.z) < .05f;
                                 }};

void fry(Player& player, bool is_steak) {
    const StepCheck in_the_pan(player.device(), [&player] { player.expect(patty_in_its_pan); });
    expect_station_dressed(player);
    player.tap("StoveKnob", player.traced("sound", "stove"));
    // Only a minced patty is nudged; this tap puts the check above to the test.
    if (!is_steak) player.tap("FryingPatty", player.traced("log", "Patty nudged"));
    watch(player, 7, "frying");
    const char* report = is_steak ? "SteakFriedE" : "PattyFriedE";
    expect_station_dressed(player);
    player.tap("StoveKnob", player.heard(report));
    expect_station_dressed(player);
    // The first of these sounds came from the Next button after the buns, so this one must be the
    // second.
    player.tap("Next", player.traced("sound", "well-done-tap", 2));
    player.wait_until(player.heard("PattyMade"));
    expect_once(player, {report, "PattyMade"});
}

// Draws six points that step from -.035 to .035 one way while they jump between -.04 and .04 the
// other. With sideways at 0 the jumps run along x, with 1 along z, so two sauces painted with
// different values cross each other.
void paint_sauce(Player& player, int sauce, float sideways) {
    std::vector<Target> zigzag;
    for (int stroke = 0; stroke < 6; ++stroke) {
        const float along = stroke * .014f - .035f, across = stroke % 2 ? .04f : -.04f;
        zigzag.push_back(
            Target("Burger/Sauce").offset(glm::mix(Vec3(across, .005f, along), Vec3(along, .005f, across), sideways)));
    }
    // The stamps are named after their sauce, so those of an earlier sauce do not count towards
    // the 150 that this one needs.
    const std::string number = std::to_string(sauce);
    player.drag_along("Sauce" + number, zigzag, holds_at_least("Stamps", 150, "Stamp" + number), 350);
}

// Toppings 0 and 1 add a "Layer" and the others a "Slice", and the goal is one more of that kind
// than the stack holds now. The stack must exist already. Once the closing plate has appeared the
// goal holds at once, so any further call is skipped.
void lay(Player& player, int topping, Vec2 place = {}) {
    const std::string kind = topping < 2 ? "Layer" : "Slice";
    const size_t laid =
        std::ranges::count_if(find_object("Stack")->children(), [&](const auto& piece) { return piece->name == kind; });
    player.drag("Topping" + std::to_string(topping), Target("Stack").offset({place.x, .005f, place.y}),
                holds_at_least("Stack", laid + 1, kind) || appeared("ClosingPlate"));
}

// Until Back has popped up to its full size, a stray poke beside it could land on it.
void await_toppings(Player& player) {
    player.wait_until(shown("Back"));
    player.wait(.6f);
}

// With changes_mind, the player lays one topping, goes back to the sauces, and must find the stack
// without layers and the patty still there. That way leaves out Sauce3, so both values are needed
// to cover all the gestures here.
void assemble(Player& player, bool changes_mind) {
    expect_station_dressed(player);
    player.drag("BunTop", "BunTopPlate", shown("BunTopPlate/BunTop") || player.heard("BunTopTransfered"));
    expect_station_dressed(player);
    paint_sauce(player, 0, 0);
    paint_sauce(player, 1, 1);
    if (!changes_mind) player.drag("Sauce3", "Burger/Sauce", shown("LettuceBase"));
    player.tap("SauceDone", gone("StampPlane"));
    expect_station_dressed(player);
    player.drag("Patty", "PattyPlace", shown("PattyPlace/Patty"));
    await_toppings(player);
    expect_station_dressed(player);
    if (changes_mind) {
        lay(player, 0);
        player.tap("Back", gone("Back"));
        // Sauce 2 has not been used before, so its goal cannot hold from stamps painted in the
        // first round.
        paint_sauce(player, 2, 0);
        player.tap("SauceDone", gone("StampPlane"));
        await_toppings(player);
        player.expect(!holds_at_least("Stack", 1, "Layer") && shown("Patty"));
    }
    lay(player, 0);
    for (Vec2 place : {Vec2(-.03f, -.02f), Vec2(.03f, -.02f), Vec2(0, .05f)}) lay(player, 2, place);
    lay(player, 1);
    lay(player, 4, {-.03f, -.02f});
    lay(player, 3, {.03f, -.02f});
    while (!appeared("ClosingPlate").holds()) lay(player, 0);
    expect_station_dressed(player);
    player.drag("ClosingTop", "Stack", player.heard("BunTopTransferAfterPattyE"));
}

// The starting tilt is taken while the goal is built, before the finger goes down, and a change of
// more than 3 either way will do.
void admire(Player& player) {
    player.wait_until(shown("Done"));
    player.wait(1.5f);
    player.look("finished burger");
    const auto tilt = [] { return main_camera().object().angles().x; };
    player.swipe(Target::at({.3f, .3f}), {0, 30},
                 {"a higher view", [=, first = tilt()] { return std::abs(tilt() - first) > 3; }});
    expect_station_dressed(player);
    player.tap("Done", shown("DonePopup"));
    player.wait(2);
    player.look("popup");
    expect_once(player, {"BunTopTransfered", "PattyTransferedE", "BunTopTransferAfterPattyE"});
    // The level number in this event must match the one that play_burger opens.
    player.expect_times("analytics", "LevelProgression Completed Level9", 1);
    player.tap("Home", at_hub());
}

void play_burger(Player& player, const std::string& meat) {
    const HangingsWatched shelves(HangingsWatched::Windows::Left);
    open_level(player, 9);
    // Set only after the level is open, so the opening moves do not wait for a hint hand.
    player.expects_hints = true;
    make_buns(player);

    player.wait_until(shown("Choices"));
    player.expect(gone("BunMakingManager"));
    choose(player, meat);
    const bool is_steak = meat == "Steak";
    if (is_steak) {
        expect_station_dressed(player);
        player.drag("RawSteak", "SteakSeat", shown("SteakSeat/RawSteak"));
    } else {
        mince(player);
    }
    fry(player, is_steak);
    watch(player, 3, "patty on the table");
    player.expect(shown(meat + "Patty"));

    // Only the chicken burger goes back to the sauces; beef and steak take the way with Sauce3.
    assemble(player, meat == "Chicken");
    admire(player);
}

// Each of these registers itself under its name when the program starts. The names are keys of one
// map, so a repeated name would replace the earlier script.
const Playthrough kBeef("burger-beef", [](Player& player) { play_burger(player, "Beef"); });
const Playthrough kChicken("burger-chicken", [](Player& player) { play_burger(player, "Chicken"); });
const Playthrough kSteak("burger-steak", [](Player& player) { play_burger(player, "Steak"); });

}  // namespace
