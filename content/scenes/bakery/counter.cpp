#include "content/scenes/bakery/counter.h"

#include "content/art/attach.h"
#include "content/props/food/eggs.h"
#include "content/props/food/sweets.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/scenes/bakery/chocolate_station.h"
#include "content/scenes/bakery/mixing_bowl.h"

namespace {

constexpr float kMixingPlaceX = 8.24f;
// How far 16:9 and a screen of about 1.91:1 lie between 20:9 and 4:3.
constexpr float kSixteenNine = .498f, kFlourInTrayViews = .34f;
// How far 16:10 lies between 20:9 and 4:3.
constexpr float kSixteenTen = .7f;
// How far a screen of about 1.61:1 lies between 16:9 and 4:3: narrower than that, the tray's views reach too little far
// left to take the utensil pot in whole, and the stove's too little far right.
constexpr float kPotLeavesTrayViews = .37f;

// Right of the stove, whole in its view or in the cupcake tray's, never cut by either. On a screen wider than 16:9,
// where the stove's view leans right and the pouring view over the bowl beside the stove takes the stove in whole, the
// pot, the bar and the cocoa tin stand further right too, beyond the right side of the pouring view; on the screens
// between, where that view leans away from the stove, the tin stands beyond the left side of the tray's views. Between
// about 1.61:1 and 4:3 the utensil pot comes in nearer the stove, beyond the left side of the tray's views, which
// reach the further left the wider the screen: from about 3:2 on it follows them, just clear of the cocoa tin.
void dress_stove(Object& counter) {
    const float wider = narrowness(20.f / 9);
    const float aside = .35f * std::max(0.f, 1 - 2 * wider);
    const float narrow = narrowness(16.f / 9);
    const float pot = narrow > kPotLeavesTrayViews ? std::min(2.85f, 2.56f + .53f * narrow) : 3.47f;
    const float cocoa = wider >= kSixteenNine         ? 2.48f
                        : wider > kPourViewTakesStove ? 2.15f
                                                      : 3.32f + .9f * (kPourViewTakesStove - wider);
    Model m;
    // There the board would reach across the side of the pouring view or of the tray's; the bar and its pieces lie
    // on the counter alone, nearer the stove.
    if (aside < .05f) {
        m.stand(chopping_board({.8, .04, .5}), at(2.45, 0, 8.95).turn(12));
        m.add(chocolate_bar(.55), at(2.42, .04, 9).turn(20));
        m.add(chocolate_piece(.11), at(2.62, .04, 8.8).turn(40)).add(chocolate_piece(.11), at(2.3, .04, 8.8).turn(-15));
    } else {
        const float bar = 2.2f + aside * 1.4f;
        m.add(chocolate_bar(.45), at(bar, 0, 8.8).turn(20));
        m.add(chocolate_piece(.11), at(bar + .22, 0, 8.62).turn(40))
            .add(chocolate_piece(.11), at(bar - .15, 0, 8.58).turn(-15));
    }
    m.stand(utensil_pot(.48), at(pot + aside * 1.2f, 0, 9.72));
    m.stand(tin(.36, {"Cocoa", Emblem::Heart, 0xB9774E}, kChocolate), at(cocoa, 0, 9.8));
    m.stand(jar(.45, JarFilling::Cookies, 0x5BC0F8), at(.2, 0, 9.85));
    add_model(counter, "StoveDressing", {}, m);
}

void dress_first_pour(Object& counter, bool bowl_beside_stove) {
    Model m;
    if (bowl_beside_stove)
        add_model(counter, "Doily", {{kBowlBesideStove.x, 0, kBowlBesideStove.z}}, doily(.52, 0xB896FF));
    m.stand(carton(.55), at(-1.65, 0, 9.65));
    m.stand(fruit_bowl(.28), at(-1.62, 0, 8.95));
    m.stand(potted_plant(.5, 0x7CD0FF), at(-2.3, 0, 9.8));
    add_model(counter, "PourDressing", {}, m);
}

// All of it stands clear of the lane along which the tools slide in.
void dress_mixing_place(Object& counter, bool tray_on_counter) {
    // On a screen wider than 16:9 the flour bag stands further left, whole in the mixing place's views and clear of
    // the side bar there. Where the cupcake tray waits on the counter it stands beyond the right side of the tray's
    // views at 16:9, a little further on the screens a little wider, and on those wider still, where that side reaches
    // further than the mixing place's views leave it whole, further left, whole in the tray's views and clear of the
    // side bar there, the nearer the bar the narrower the screen.
    const float wider = narrowness(20.f / 9);
    const float flour = !tray_on_counter            ? 7.78f - 1.25f * std::max(0.f, 1 - 2 * wider)
                        : wider >= kSixteenNine     ? 7.78f
                        : wider > kFlourInTrayViews ? 8.f
                                                    : std::min(6.53f, 6.67f - 1.13f * wider);
    // On 16:9 and the narrower screens, where it would stand behind the bowl and what is held over it, the flour bag
    // takes the fruit bowl's place at the back right, and the fruit bowl comes forward beside the butter. Where the
    // glass that holds the pastry bag stands, the rolling pin lies right of the butter rather than before the glass.
    const bool behind_bowl = wider >= kSixteenNine;
    Model m;
    add_model(counter, "Doily", {{kMixingPlaceX, 0, 9}}, doily(.66));
    m.stand(flour_bag(.56), behind_bowl ? at(9.08, 0, 9.9).turn(-12) : at(flour, 0, 9.88).turn(-12));
    m.stand(butter_dish(.42), at(8.98, 0, 8.72).turn(-14));
    m.stand(rolling_pin(tray_on_counter ? .5f : .62f),
            tray_on_counter ? at(9.42, 0, 8.55).turn(-40) : at(7.62, 0, 8.58).turn(-6));
    // Where the fruit bowl comes forward, the utensil pot steps right, so that the one stands clear in front of the
    // other; a narrower screen reaches less far right, and there both stand a little nearer the bowl.
    const float narrow = narrowness(16.f / 9);
    m.stand(fruit_bowl(.25), behind_bowl ? at(9.36f - .12f * narrow, 0, 9.18) : at(9.2, 0, 9.68));
    m.stand(utensil_pot(.56), behind_bowl ? at(9.92f - .22f * narrow, 0, 9.7) : at(9.7, 0, 9.72));
    add_model(counter, "MixingDressing", {}, m);
}

// Hung on the cupboards either side of the oven, and a rug before it.
void dress_oven(Object& kitchen, const KitchenRoom& room) {
    Model mitt(cushion(rounded_outline({.36, .56}, .17), .1), {room.theme.curtains, .1f});
    mitt.add(capsule(.075, .3), at(.19, -.02, 0).roll(35), {room.theme.curtains, .1f});
    mitt.add(box({.38, .13, .12}, .05), at(0, .27, 0), dull()).add(ring(.06, .012), at(0, .39, 0).pitch(90), dull());
    mitt.add(cushion(heart_outline(.09), .04, 4), at(0, -.03, -.05), dull());
    // A narrower screen loses the sides of the oven's view: there the towel hangs nearer the oven, smaller and lower,
    // clear of the buttons in the top corner, and the second mitt, the plant and the flour bag are left out.
    const float narrow = narrowness(16.f / 9);
    const float towel = kOvenX - 1.65f + .29f * narrow, rod = -1.03f - .3f * narrow;
    const Vec2 towel_size{.6f - .14f * narrow, .95f - .2f * narrow};
    Model m;
    m.add(mitt, at(kOvenX + 1.55f - .15f * narrowness(16.f / 10), -1.45, 8.24).roll(6));
    if (narrow < .05f) m.add(mitt, at(kOvenX + 1.95f, -1.55, 8.2).roll(-8));
    m.add(place_mat(towel_size, room.theme.tiles.deeper(.3)), at(towel, rod - towel_size.y / 2, 8.25).pitch(-90));
    m.add(capsule(.035, towel_size.x + .02f), at(towel, rod, 8.23).roll(90), glossy(0xFFD04D));
    if (narrowness(20.f / 9) < .05f) {
        m.stand(potted_plant(.95, 0xB896FF), at(kOvenX - 2.05f, kKitchenFloor, 7.85));
        m.stand(flour_bag(.8), at(kOvenX + 1.95f, kKitchenFloor, 7.9).turn(15));
    }
    add_model(kitchen, "OvenDressing", {}, m);
    // Lies on the floor and runs on under the picture's bottom, as the floor does.
    add_model(kitchen, "Rug", {},
              Model().add(place_mat({2.9, 1.5}, room.theme.curtains), at(kOvenX, kKitchenFloor + .01f, 7.45)));
}

// The windows and shelves, each whole in the views that take it in and clear of the others' sides. The window right of
// the stove stands beyond the right side of the view over the bowl beside it, except on the widest screens, where that
// view leans toward the stove and takes it in whole. The window left of the tray only hangs on a screen of 16:10 or
// narrower, the further left the wider, beyond the left side of the views over the pastry bag and right of the stove's;
// on the wider ones no place keeps it whole or out of all the views round it. The window at the mixing place hangs over
// the bowl, clear of the buttons in the top corner of its views and beyond the right side of the cupcake tray's. No
// shelf hangs left of the stove, where every shape of the stove's view would cut it; on a narrower screen the shelf at
// the mixing place comes in, to stand whole in its views.
std::vector<float> bakery_windows() {
    const float wider = narrowness(20.f / 9);
    std::vector<float> windows{-1.9f, wider > kPourViewTakesStove ? 1.5f : 1.15f};
    if (wider >= kSixteenTen) windows.push_back(4.9f - .2f * (1 - ramp(kSixteenTen, 1, wider)));
    windows.push_back(8.35f);
    return windows;
}

// The shelf right of the stove stands whole in the stove's view and clear of the cupcake tray's views, whose left side
// reaches the further left the wider the screen: from 16:10 on it slides left, toward the window, just beyond that
// side; on the widest screens, where the stove's view reaches far right, it hangs right of the buttons in the corner of
// the tray's views. Between, no place keeps it whole in the one and clear of the other, and it is left out.
std::vector<float> bakery_shelves() {
    const float wider = narrowness(20.f / 9);
    std::vector<float> shelves{9.7f - .25f * narrowness(16.f / 10)};
    if (wider >= kSixteenTen) shelves.push_back(2.9f - .32f * (1 - ramp(kSixteenTen, 1, wider)));
    if (wider <= kPourViewTakesStove) shelves.push_back(3.8f + wider);
    return shelves;
}

}  // namespace

void add_counter(const Bakery& bakery, const KitchenTheme& theme, bool bowl_beside_stove, bool tray_on_counter) {
    const KitchenRoom room{.left = -5,
                           .right = 14,
                           .back = 10.05f,
                           .counter_front = 8.28f,
                           .front = 4.5f,
                           .floor = kKitchenFloor,
                           .counter_top = kCounterTop,
                           .ceiling = 4,
                           .scale = .85f,
                           .gaps = {{kOvenX - kOvenSize.x / 2, kOvenX + kOvenSize.x / 2}},
                           .windows = bakery_windows(),
                           .shelves = bakery_shelves(),
                           .theme = theme};
    Object& kitchen = add_kitchen_room(bakery.root, room);

    const float oven_top = kKitchenFloor + kOvenSize.y, drawer = room.under_worktop() - oven_top;
    Model above_oven(box({kOvenSize.x, drawer, 1.6f}, .04f), theme.cupboards);
    above_oven.add(capsule(.04, .7), at(0, 0, -.83).roll(90), glossy());
    add_model(kitchen, "Drawer", {{kOvenX, oven_top + drawer / 2, 9.2f}}, above_oven);

    dress_oven(kitchen, room);

    Object& counter = kitchen.add_child("Counter", {kUp * kCounterTop});
    dress_stove(counter);
    dress_first_pour(counter, bowl_beside_stove);
    dress_mixing_place(counter, tray_on_counter);
    // A narrower screen loses the sides of the mixing place's views; there they step back to keep its props whole.
    // Narrower than 16:10 they step back and up further, so that the window's top stands below the progress bar.
    const float narrowest = narrowness(16.f / 10), up = std::min(1.f, 2 * narrowest);
    lean_lens(bakery, kMixingPlaceX, {0, .13f * up, -.35f * narrowness(16.f / 9) - .18f * narrowest});
}
