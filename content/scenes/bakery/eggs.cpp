#include "content/scenes/bakery/eggs.h"

#include <algorithm>

#include "content/art/attach.h"
#include "content/props/food/eggs.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "games/cake/batter_bowl.h"
#include "games/cake/egg.h"

namespace {

constexpr float kHeight = .27f;
constexpr Vec3 kBowl = BatterBowl::kMixingPlace;
constexpr Vec3 kOnRim = kBowl + Vec3(-.4f, .49f, 0);
constexpr Vec3 kBroken = kOnRim + kUp * .06f;  // where the egg gives way, just above the rim
constexpr Vec3 kCupsSlideAway{-1.9f, 0, 0};
constexpr float kBreaks = .4f;       // into the crack, when the shell gives way
constexpr float kShellsDrop = 1;     // when the component's glide of the shells begins; it takes a second
constexpr float kNestedLift = .02f;  // the upper half sits in the lower on its jagged edge

struct EggPlaces {
    Vec3 cup;
    Vec3 landing;  // from the bowl's foot

    Vec3 resting() const { return cup + kUp * kHeight * .75f; }
    Vec3 held() const { return kBowl + Vec3(landing.x, .62f, landing.z); }
};

constexpr EggPlaces kFirst{{7.52f, kCounterTop, 8.72f}, {-.15f, kIngredientLevel + .012f, .03f}};
constexpr EggPlaces kSecond{{7.42f, kCounterTop, 9.16f}, {.1f, kIngredientLevel + .016f, -.04f}};

// Half a shell, lying on its side. It appears at the crack and tips out its egg as it swings over to the egg's empty
// cup, where it has landed by the time the next step begins: the lower half upright as the egg stood, the upper one
// upside down inside it. It rests there and leaves with the cups.
Object& add_shell(Object& cups, Clip& crack, const Model& half, Vec3 fixed, Vec3 cup, float side) {
    const bool upper = side < 0;
    const Vec3 rest = cup + kUp * (upper ? kNestedLift : 0), drop_from = rest + kUp * .3f;
    const float landed = kShellsDrop - (upper ? .02f : .12f);  // the upper half follows the lower one in
    const Staged shell = stage_move(cups, "Shell", fixed, drop_from, rest);
    Object& look = add_model(shell.model, "Half", {}, Model().add(half, at().roll(90).move(0, -kHeight / 2, 0))).hide();
    crack.shown(look, {{0, false}, {kBreaks, true}});
    // The look's own way, less where the component's glide has taken the mover by then.
    const auto key = [&](float time, Vec3 where, Ease ease = Ease::InOutSine) {
        const float glided = std::clamp(time - kShellsDrop, 0.f, 1.f);
        return Key<Vec3>{time, where - glm::mix(drop_from, rest, glided), ease};
    };
    const Vec3 over_cup = rest + kUp * (upper ? .2f : .12f);
    crack.position(look, {key(kBreaks, kBroken), key(.6f, glm::mix(kBroken, over_cup, .5f) + kUp * .06f),
                          key(landed - .15f, over_cup), key(landed, rest, Ease::InQuad), key(kShellsDrop, rest),
                          key(kShellsDrop + 1, rest, Ease::Linear)});
    crack.angles(look, {{kBreaks, {0, 0, side * 7}}, {.55f, {0, 0, side * 20}}, {landed - .15f, {0, 0, -side * 90}}});
    return shell.mover;
}

Object& add_yolk(Object& egg, Clip& crack, const EggPlaces& places) {
    const Staged yolk =
        stage_move(egg, "Yolk", Cake_Egg::kEggInBowl, kUp * -.06f, kBowl + places.landing - places.held());
    Object& look = add_model(yolk.model, "Look", {}, cracked_egg(.34f)).hide();
    crack.shown(look, {{0, false}, {1, true}});
    crack.scale(look,
                {{1, Vec3(.4f)}, {1.4f, {.55f, 1.9f, .55f}}, {1.9f, {.6f, 1.6f, .6f}}, {2.3f, Vec3(1), Ease::OutBack}});
    return yolk.mover;
}

Cake_Egg& add_egg(const Bakery& bakery, Object& cups, std::string name, const EggPlaces& places, Tint color) {
    Object& object = bakery.root.add_child(std::move(name), {places.resting()});
    object.add<SphereCollider>(kHeight * .68f);
    Object& whole = add_model(object, "Whole", {}, Model().add(egg(kHeight, color), at(0, -kHeight / 2, 0)));

    const Vec3 held = places.held();
    Clip lift("eggAnim", .8f);
    lift.position(object, {{0, places.resting()}, {.35f, {places.cup.x + .1f, held.y, places.cup.z}}, {.8f, held}});
    lift.angles(whole, {{.2f, Vec3(0)}, {.8f, {0, 0, 90}}});
    lift.call(0, [&sounds = bakery.sounds] { sounds.PlayToolBeginSound(); });

    // Quick to the rim, so that the tap is heard at once: the crack's second knock is the blow on the rim.
    Clip crack("Take 001", 2.4f);
    crack.position(
        object,
        {{0, held}, {.12f, kOnRim + kUp * .25f}, {.25f, kOnRim, Ease::InQuad}, {kBreaks, kBroken}, {.95f, held}});
    crack.call(.1f, [&sounds = bakery.sounds] { sounds.PlayEggBreakSound(); });
    crack.shown(whole, {{0, true}, {kBreaks, false}});

    auto& egg = object.add<Cake_Egg>();
    const Vec3 cup = places.resting();
    egg.eggShellLeft = add_shell(cups, crack, egg_shell_top(kHeight, color), Cake_Egg::kLeftShellOpen, cup, -1);
    egg.eggShellRight = add_shell(cups, crack, egg_shell_bottom(kHeight, color), Cake_Egg::kRightShellOpen, cup, 1);
    egg.egg = add_yolk(object, crack, places);
    egg._animation = object.add<ClipPlayer>().add(std::move(lift)).add(std::move(crack));

    hint_drag(bakery.ui.hints, object, held).shown_while([&egg] { return egg.canUse && !egg.pickEgg; });
    hint_tap(bakery.ui.hints, object).shown_while([&egg] { return egg.tapEgg; });
    return egg;
}

}  // namespace

Eggs add_eggs(const Bakery& bakery, const MixingBowl& bowl, Object& next) {
    Object& cups = bakery.root.add_child("EggCups");
    Cake_Egg& first = add_egg(bakery, cups, "FirstEgg", kFirst, 0xF2B274);
    Cake_Egg& second = add_egg(bakery, cups, "SecondEgg", kSecond, kBrownEgg);
    first.nextGO = second.object();
    second.isLastEgg = true;
    second.nextGO = next;
    when(
        first.object(), [&bowl = bowl.object] { return bowl.local_position() == kBowl; },
        [&first] { first.NextEgg(); });

    add_standing(cups, "Cup", {kFirst.cup}, egg_cup(kHeight));
    add_standing(cups, "Cup", {kSecond.cup}, egg_cup(kHeight, 0xFFD04D));
    // The pan that takes the batter needs their place.
    when(
        cups, [&next] { return next.is_shown(); }, [&cups] { glide(cups, kCupsSlideAway, .8f, Ease::InBack); });
    when(
        cups, [&cups] { return cups.local_position() == kCupsSlideAway; }, [&cups] { cups.hide(); });
    return {first, second};
}
