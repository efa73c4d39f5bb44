/*
 * Puts two eggs in cups beside the bowl and builds for each the clip in which its shell parts and
 * its inside drops. An egg is a whole model and a hidden cracked one, swapped when the opening
 * begins, while the egg component's flags drive sounds, turns and hints. Places are measured in a
 * shared frame that brings the component's fixed positions to the bowl. The first egg passes the
 * turn to the second, and the second to the manager.
 */
#include "content/props/food/eggs.h"

#include "content/scenes/burger/bun/bun.h"
#include "content/sound/effects.h"
#include "games/burger/egg.h"

namespace Burger {

namespace {

constexpr float kHeight = .046f;
// The eggs' frame lies so that the component's knock meets the bowl's rim.
constexpr Vec3 kFrame = kMixingPlace + Vec3(.072f, .076f, 0) - Burger_Egg::kOnRim;
// The shells are gone and the yolk has its final shape at this same moment, which ends the clip.
constexpr float kOpeningTime = 1.95f;

// Half a shell lying on its side, which tips out its egg and shrinks away.
Object& add_shell(Object& egg, Clip& opening, const Model& half, Vec3 fixed, float side) {
    const Staged shell = stage_move(egg, "Shell", fixed, Vec3(0), {side * .036f, .012f, 0});
    // The half is moved down by half the egg's height before it is rolled, so it turns about the
    // egg's middle.
    Object& look = add_model(shell.model, "Half", {}, Model().add(half, at().roll(90).move(-kUp * kHeight / 2.f)));
    // The side, -1 or 1, mirrors the motion: the left half ends at -65 degrees and the right one
    // at 65.
    opening.angles(look, {{0, Vec3(0)}, {.6f, {0, 0, side * 10}}, {1.3f, {0, 0, side * 65}}});
    opening.position(look, {{0, Vec3(0)}, {.6f, {side * .005f, 0, 0}}});
    opening.scale(look, {{1.6f, Vec3(1)}, {kOpeningTime, Vec3(0), Ease::InBack}});
    return shell.mover;
}

Burger_Egg& add_egg(const Stage& stage, Object& eggs, std::string name, float x, Vec3 landing) {
    const Vec3 cup = on_counter(x) - kFrame;
    add_standing(eggs, "Cup", {cup}, egg_cup(kHeight, x < 1.2f ? 0x7CD0FF : 0xB896FF));
    Object& object = eggs.add_child(std::move(name), {cup + kUp * kHeight * .75f});
    object.add<SphereCollider>(kHeight * .68f);
    Object& whole = add_model(object, "Whole", {}, Model().add(egg(kHeight), at(-kUp * kHeight / 2.f)));
    Object& cracked = object.add_child("Cracked").hide();

    auto& egg = object.add<Burger_Egg>();
    const Vec3 fall = -kUp * .062f;
    // The egg opens above its landing place by exactly the length of the fall. The first lands
    // .039 above the bowl's foot, so it opens at .039 + .062 = .101.
    egg.animPlayPos = kMixingPlace + landing - fall - kFrame;
    Clip opening("Open", kOpeningTime);
    egg.eggShellLeft = add_shell(cracked, opening, egg_shell_top(kHeight), Burger_Egg::kLeftShellOpen, -1);
    egg.eggShellRight = add_shell(cracked, opening, egg_shell_bottom(kHeight), Burger_Egg::kRightShellOpen, 1);

    const Staged inside = stage_move(cracked, "Inside", Burger_Egg::kEggInBowl, -kUp * .008f, fall);
    egg.egg = inside.mover;
    egg.wholeEgg = add_model(inside.model, "Yolk", {.scale = Vec3(.35f)}, cracked_egg(.052f));
    // The yolk stretches tall and thin while it drops, then spreads to full size.
    opening.scale(egg.wholeEgg,
                  {{.8f, Vec3(.35f)}, {1.3f, {.55f, 1.8f, .55f}}, {1.7f, {.6f, 1.6f, .6f}}, {kOpeningTime, Vec3(1)}});
    opening.call(0, [] { sounds().PlayEggBreakSound(); });
    egg._animation = object.add<ClipPlayer>().add(std::move(opening));

    sound_while(object, effects::tool_begin, [&egg] { return egg.pickEgg; });
    when(
        object, [&egg] { return egg.pickEgg; },
        [&whole] {
            turn(whole, {0, 0, 90}, .6f);
        });
    // Either sign will do: the left shell has left its zero position, or the egg awaits its tap.
    when(
        object, [&egg] { return egg.eggShellLeft->local_position() != Vec3(0) || egg.tapEgg; },
        [&whole, &cracked] {
            whole.hide();
            cracked.show();
        });
    // The hint waits for the eggs to finish sliding in, as its starting point would still be
    // moving.
    hint_drag(stage.ui.hints, object, kMixingPlace + kUp * .08f).shown_while([&egg, &eggs] {
        return egg.canUse && !egg.pickEgg && !is_tweening(eggs);
    });
    hint_tap(stage.ui.hints, object).shown_while([&egg] { return egg.tapEgg; });
    return egg;
}

}  // namespace

void add_eggs(const Stage& stage, BunMakingManager& manager, Object& contents) {
    Object& eggs = slides_in(stage.root.add_child("Eggs", {kFrame}).hide(), kFromTheRight);
    Burger_Egg& first = add_egg(stage, eggs, "FirstEgg", 1.175f, {-.024f, kMilkLevel + .002f, .004f});
    Burger_Egg& second = add_egg(stage, eggs, "SecondEgg", 1.245f, {.016f, kMilkLevel + .0025f, -.012f});
    // The second egg is not made usable here; it is reached through the first one's nextGO.
    first.canUse = true;
    first.nextGO = second.object();
    second.isLastEgg = true;
    second.nextGO = manager.object();
    first.bowl = second.bowl = contents;
    manager.eggs = eggs;
}

}  // namespace Burger
