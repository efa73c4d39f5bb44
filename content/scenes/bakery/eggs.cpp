#include "content/scenes/bakery/eggs.h"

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
constexpr Vec3 kCupsSlideAway{-1.9f, 0, 0};
constexpr float kBreaks = .4f;  // into the crack, when the shell gives way

struct EggPlaces {
    Vec3 cup;
    Vec3 landing;  // from the bowl's foot

    Vec3 resting() const { return cup + kUp * kHeight * .75f; }
    Vec3 held() const { return kBowl + Vec3(landing.x, .62f, landing.z); }
};

constexpr EggPlaces kFirst{{7.52f, kCounterTop, 8.72f}, {-.15f, kIngredientLevel + .012f, .03f}};
constexpr EggPlaces kSecond{{7.42f, kCounterTop, 9.16f}, {.1f, kIngredientLevel + .016f, -.04f}};

// Half a shell, lying on its side. It appears at the crack, tips out its egg and shrinks away.
Object& add_shell(Object& egg, Clip& crack, const Model& half, Vec3 fixed, float side) {
    const Staged shell = stage_move(egg, "Shell", fixed, Vec3(0), {side * .2f, .06f, 0});
    Object& look = add_model(shell.model, "Half", {}, Model().add(half, at().roll(90).move(0, -kHeight / 2, 0))).hide();
    crack.shown(look, {{0, false}, {kBreaks, true}});
    crack.angles(look, {{kBreaks, {0, 0, side * 7}}, {1, {0, 0, side * 9}}, {1.5f, {0, 0, side * 65}}});
    crack.scale(look, {{2, Vec3(1)}, {2.4f, Vec3(0), Ease::InBack}});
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

Cake_Egg& add_egg(const Bakery& bakery, std::string name, const EggPlaces& places, Tint color) {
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
    crack.position(object, {{0, held}, {.12f, kOnRim + kUp * .25f}, {.25f, kOnRim, Ease::InQuad}, {.95f, held}});
    crack.call(.1f, [&sounds = bakery.sounds] { sounds.PlayEggBreakSound(); });
    crack.shown(whole, {{0, true}, {kBreaks, false}});

    auto& egg = object.add<Cake_Egg>();
    egg.eggShellLeft = add_shell(object, crack, egg_shell_top(kHeight, color), Cake_Egg::kLeftShellOpen, -1);
    egg.eggShellRight = add_shell(object, crack, egg_shell_bottom(kHeight, color), Cake_Egg::kRightShellOpen, 1);
    egg.egg = add_yolk(object, crack, places);
    egg._animation = object.add<ClipPlayer>().add(std::move(lift)).add(std::move(crack));

    hint_drag(bakery.ui.hints, object, held).shown_while([&egg] { return egg.canUse && !egg.pickEgg; });
    hint_tap(bakery.ui.hints, object).shown_while([&egg] { return egg.tapEgg; });
    return egg;
}

}  // namespace

Eggs add_eggs(const Bakery& bakery, const MixingBowl& bowl, Object& next) {
    Cake_Egg& first = add_egg(bakery, "FirstEgg", kFirst, 0xF2B274);
    Cake_Egg& second = add_egg(bakery, "SecondEgg", kSecond, kBrownEgg);
    first.nextGO = second.object();
    second.isLastEgg = true;
    second.nextGO = next;
    when(
        first.object(), [&bowl = bowl.object] { return bowl.local_position() == kBowl; },
        [&first] { first.NextEgg(); });

    Object& cups = bakery.root.add_child("EggCups");
    add_standing(cups, "Cup", {kFirst.cup}, egg_cup(kHeight));
    add_standing(cups, "Cup", {kSecond.cup}, egg_cup(kHeight, 0xFFD04D));
    // The pan that takes the batter needs their place.
    when(
        cups, [&next] { return next.is_shown(); }, [&cups] { glide(cups, kCupsSlideAway, .8f, Ease::InBack); });
    when(
        cups, [&cups] { return cups.local_position() == kCupsSlideAway; }, [&cups] { cups.hide(); });
    return {first, second};
}
