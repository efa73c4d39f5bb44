/*
 * Assembles a deep fryer from a fixed body, a translucent oil surface and a wire basket, and
 * returns the parts a scene moves. The models are drawn for a width of 1; `add_fryer` scales each
 * mesh and multiplies each position by the same `width`, so the two must change together. Oil and
 * basket are separate objects, which lets them move without touching the body.
 */
#include "content/props/kitchen/fryer.h"

#include "content/art/attach.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/face.h"

namespace {

// Heights as parts of the width. The basket's floor must stay below the oil, here by .04, for food
// in it to be dipped.
constexpr float kRim = .4f, kOil = .35f, kBasketFloor = .31f;
constexpr Vec3 kBasket{.76, .14, .56};
constexpr Tint kOilColor = 0xF7A21E;

Shape tub(const Profile& profile, int rounding) { return lathe(profile, 40, rounding, squared(8, .8)); }

Model body_model(Tint color) {
    Model m(tub({{0, .03}, {.42, .03}, {.5, .03}, {.5, .15}, {.5, kRim - .02f}}, 1), {color, .7f});
    m.add(tub({{.49, kRim - .04f}, {.53, kRim - .03f}, {.51, kRim + .03f}, {.45, kRim + .02f}, {.45, kOil - .01f}}, 1),
          glossy(palette::kCream));
    // The well under the oil surface, in a darker tint because it is seen through the translucent
    // liquid.
    m.add(tub({{.455, kOil}, {.44, kBasketFloor - .04f}, {0, kBasketFloor - .04f}}, 0), kOilColor.deeper(.6));
    for (float x : {-.36f, .36f})
        for (float z : {-.28f, .28f}) m.add(puck(.055, .05, .02, 8), at(x, 0, z), kIron);
    const Place dial = at(-.3, .19, -.395).roll(-30);
    m.add(puck(.07, .035, .012, 14), dial.pitch(-90), glossy(0xFFD04D))
        .add(box({.025, .11, .05}, .012), dial.move(0, 0, -.04), glossy());
    return m.add(machine_face(.38), at(0, .19, -.404)).add_shadow(Vec3(0), {.78, .66});
}

Model basket_model() {
    const Vec3 top(kBasket.x / 2, kBasket.y, kBasket.z / 2);
    const Finish wire = glossy(kSteel);
    // One U-shaped wire, from rim to floor and up again, 6% narrower at the floor. Two crossing
    // sets of these make the whole mesh.
    auto cradle = [&](float half) {
        return tube({{-half, top.y, 0}, {-half * .94f, 0, 0}, {half * .94f, 0, 0}, {half, top.y, 0}}, .006, 4, 0);
    };
    Model m;
    for (int i = -3; i <= 3; i++) m.add(cradle(top.x), at(0, 0, i * top.z / 3.6f), wire);
    for (int i = -4; i <= 4; i++) m.add(cradle(top.z), at(i * top.x / 4.6f, 0, 0).turn(90), wire);
    Path rim;
    for (Vec2 point : rounded_outline({kBasket.x, kBasket.z}, .05)) rim.push_back({point.x, top.y, point.y});
    // The tube follows the points as given, so the first is repeated to close the rim.
    rim.push_back(rim.front());
    m.add(tube(rim, .013, 5, 0), wire);
    for (float side : {-1, 1})
        m.add(tube({{top.x, top.y, side * .07f},
                    {top.x + .08f, top.y + .07f, side * .04f},
                    {top.x + .2f, top.y + .08f, 0}},
                   .011, 5, 1),
              wire);
    return m.add(capsule(.045, .32, 10), at(top.x + .31f, top.y + .1f, 0).roll(-80), glossy(0xFF6F7D));
}

}  // namespace

FryerParts add_fryer(Object& parent, const Pose& pose, float width, Tint color) {
    Object& fryer = add_model(parent, "Fryer", pose, body_model(color).scale(width));
    Finish liquid = glossy(kOilColor);
    liquid.material.blend = Blend::Alpha;
    liquid.material.color.a = .6f;
    Object& oil =
        add_model(fryer, "Oil", {{0, kOil * width, 0}}, Model(tub({{.455, 0}, {0, 0}}, 0), liquid).scale(width));
    // The seat holds the height, so the basket rests at local zero whatever the width. For a width
    // of 2 the seat is at .62 and the oil at .7.
    Object& seat = fryer.add_child("BasketSeat", {{0, kBasketFloor * width, 0}});
    Object& basket = add_model(seat, "Basket", {}, basket_model().scale(width));
    return {fryer, oil, basket, kBasket * width, add_power_switch(fryer, {Vec3(.3, .19, -.395) * width}, .09f * width)};
}
