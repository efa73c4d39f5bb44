/*
 * Builds the looks of beef, chicken and steak from raw cut to cooked, plus the painted sign for
 * each. The private builders work at a size of about 1, and the public functions choose one by
 * Meat and scale the result to the width, radius or height asked for. The last two functions put
 * such looks into the scene: they build the beef and chicken versions in advance and read the
 * choice from the manager when their shared parent is shown.
 */
#include "content/scenes/burger/meats.h"

#include "content/art/attach.h"
#include "content/art/painter.h"
#include "content/props/food/savouries.h"
#include "content/props/staging.h"

namespace Burger {

namespace {

constexpr Tint kFat = 0xFFF0E4;

Tint raw_color(Meat meat) { return meat == Meat::Chicken ? 0xFFC2AE : 0xEE5F6A; }

// A kidney-shaped slice 1 wide, with a rim of fat.
Model steak(Tint flesh, Tint fat) {
    // Both layers of the slice are bent by this one function, so the flesh keeps to the outline of
    // the fat round it.
    const Bend kidney = [](float angle, float radius, float y) {
        return polar(angle, radius * (.96f - .09f * std::cos(2 * angle) + .06f * std::sin(3 * angle + 2)), y);
    };
    Model m(lathe({{0, 0}, {.44, 0}, {.5, .01}, {.51, .08}, {.49, .15}, {.42, .15}}, 40, 1, kidney), {fat, .5f});
    // The flesh starts at a height of .14, under the rim's top at .15, so no gap opens between
    // them. Its flat top at .163 is where raw_steak and grilled_steak lay their streaks and marks.
    return m.add(lathe({{.45, .14}, {.42, .163}, {.3, .163}, {0, .163}}, 40, 0, kidney), {flesh, .55f});
}

Model raw_steak() {
    Model m = steak(0xE8485A, kFat);
    const Place thin = at(0, .163, 0).scale(1, .08, 1);
    m.add(tube({{-.33, 0, .12}, {-.1, 0, -.02}, {.1, 0, .08}, {.3, 0, -.1}}, .016, 4), thin, kFat);
    return m.add(tube({{-.1, 0, 0}, {-.08, 0, -.16}, {-.18, 0, -.28}}, .014, 4), thin, kFat);
}

Model grilled_steak() {
    Model m = steak(0xA8532E, 0xD98E48);
    for (float turn : {35.f, -40.f}) {
        for (float z : {-.19f, 0.f, .19f}) {
            // The roll lays the upright capsule on its side before the scale flattens it, so it
            // loses height and not length. The outer bars are shorter because the slice narrows
            // there.
            m.add(capsule(.022, z == 0 ? .72 : .56, 6),
                  at(0, .165, 0).turn(turn).move(0, 0, z).scale(1, .15, 1).roll(90), 0x66291A);
        }
    }
    return m;
}

Model beef_chunks() {
    Model m;
    for (int i = 0; i < 4; ++i) {
        // Three chunks stand a third of a turn apart, their middles at .17, half their height, so
        // they rest on y = 0. The fourth spans .28 to .62 and sinks .06 into the others, whose
        // tops are at .34.
        const Place chunk = at(i < 3 ? polar(i * kTau / 3, .27, .17) : Vec3(0, .45, 0)).turn(i * 40 + 15);
        m.add(box({.42, .34, .38}, .1, 2), chunk, {raw_color(Meat::Beef).deeper(.15), .6f});
        m.add(box({.43, .05, .39}, .024), chunk.roll(14), {kFat, .5f});
    }
    return m;
}

Model drumstick() {
    // A roll of 82 degrees, not 90, leaves the bone's end slightly raised. The bone and its knobs
    // are placed from here too, along the leg's own axis.
    const Place lying = at(0, .25, 0).turn(25).roll(-82);
    Model m;
    m.add(lathe({{0, -.5}, {.24, -.46}, {.31, -.15}, {.1, .16}, {.08, .26}, {0, .26}}, 16), lying,
          {raw_color(Meat::Chicken).deeper(.3), .6f});
    m.add(capsule(.05, .3), lying.move(0, .33, 0), kFat);
    for (float side : {-.055f, .055f}) m.add(ball(.075, 8), lying.move(side, .47, 0), kFat);
    return m;
}

// Short curls of mince all over a dome of radius 1.
Model curls(Tint color, int count, float height) {
    Model m(lathe({{0, 0}, {.75, 0}, {1, height * .3f}, {.65, height}, {0, height}}, 16, 1), {color.deeper(.3), .4f});
    const Shape curl = tube({{-.2, -.05, 0}, {-.08, .06, .09}, {.08, .06, -.09}, {.2, -.05, 0}}, .075, 5, 0);
    Dice dice(4);
    for (int i = 0; i < count; ++i) {
        Vec3 place = sunflower(i, count, .9);
        // The length is taken before y is overwritten, so it is still the distance sunflower gave.
        // With a height of .7 the curls sit at .67 in the middle and come down to .24 at a
        // distance of .9.
        place.y = height * (.96f - .62f * std::pow(glm::length(place) / .9f, 3.f));
        m.add(curl, at(place).upright(place * Vec3(1, .8, 1)).turn(dice(0, 360)), {color.paler(dice(0, .35)), .5f});
    }
    return m;
}

void paint_cow(Painter& p) {
    // Horns and ears come first, so that the head covers their inner ends.
    for (float side : {-1, 1}) {
        p.oval(side * 26, -46, 7, 14, side * 20).fill(0xFFD86B).oval(side * 52, -20, 17, 10, side * -15).fill(0xB9774E);
    }
    p.oval(0, 0, 44, 43).fill(0xD9935E).oval(0, 24, 37, 22).fill(0xFFC4CF);
    for (float side : {-1, 1}) p.oval(side * 18, -9, 5.5f, 7).fill(0x42284F).oval(side * 12, 22, 4, 5).fill(0xD9688C);
}

void paint_hen(Painter& p) {
    p.circle(-15, -42, 12).circle(0, -49, 13).circle(15, -42, 12).fill(0xFA5550).circle(0, 4, 44).fill(0xFFE04D);
    p.oval(0, 30, 7, 11).fill(0xFA5550).polygon({{-13, 8}, {13, 8}, {0, 26}}).fill(0xFF8A2E);
    for (float side : {-1, 1}) p.oval(side * 18, -5, 5.5f, 7).fill(0x42284F);
}

void paint_flame(Painter& p) {
    p.move_to(4, -54).curve_to(16, -24, 44, -14, 40, 20).curve_to(34, 60, -36, 60, -40, 20);
    p.curve_to(-42, -10, -6, -20, 4, -54).fill(0xFF7A2E).oval(0, 20, 27, 25).fill(0xFFD23F).face(0, 16, .36f);
}

}  // namespace

Model raw_cut(Meat meat, float width) {
    return (meat == Meat::Beef ? beef_chunks() : meat == Meat::Chicken ? drumstick() : raw_steak()).scale(width);
}

Model mince_heap(Meat meat, float radius) { return curls(raw_color(meat), 44, .7f).scale(radius); }
Model mince_ball(Meat meat, float radius) { return curls(raw_color(meat), 26, 1.1f).scale(radius); }

Model raw_patty(Meat meat, float width) {
    if (meat == Meat::Steak) return raw_steak().scale(width);
    // Plain all over: the grill marks come with the cooking.
    Shape plain{patty(1).merged()};
    // The colour is painted by height while the patty is still 1 wide, so the fade from 0 to .16
    // fits whatever the final width. Halfway up, at .08, the meat is .075 paler.
    return Model(plain.paint([&](Vec3 p) { return raw_color(meat).paler(.15f * ramp(0, .16, p.y)); }), {Tint(), .4f})
        .scale(width);
}

Model cooked_patty(Meat meat, float width) {
    if (meat == Meat::Steak) return grilled_steak().scale(width);
    return patty(width, meat == Meat::Chicken ? Tint(0xE39A3E) : kGrilledBeef);
}

Model meat_sign(Meat meat, float height) {
    const TexturePtr picture = paint(160, 160, [meat](Painter& p) {
        p.circle(80, 80, 72).stroke(0xFFFFFF, 12).fill(0xD6F2FF).placed(80, 82, .95f, 0, [&] {
            meat == Meat::Beef ? paint_cow(p) : meat == Meat::Chicken ? paint_hen(p) : paint_flame(p);
        });
    });
    Model m(puck(.14, .05, .02, 14), glossy(0xFFD04D));
    m.add(capsule(.02, .5, 6), at(0, .25, 0), 0xEDB577);
    return m.add(panel(.62, .62), at(0, .7, -.03).pitch(12), decal(picture)).scale(height);
}

Object& add_by_meat(Object& parent, const Burger_PattyManager& manager,
                    const std::function<Object&(Object&, Meat)>& add) {
    Object& looks = parent.add_child("Meat");
    for (Meat meat : {Meat::Beef, Meat::Chicken}) {
        // The look is built here, once, but the choice is read each time the parent is shown, so
        // the scene can be built before a meat is chosen. For steak both looks are switched off.
        // The manager must outlive this callback.
        when_shown(looks, [&manager, meat, &look = add(looks, meat)] { look.set_active(manager._pattyType == meat); });
    }
    return looks;
}

Object& add_minced(Object& parent, const Burger_PattyManager& manager, const std::function<Model(Meat)>& model) {
    return add_by_meat(parent, manager,
                       [&](Object& looks, Meat meat) -> Object& { return add_model(looks, "Look", {}, model(meat)); });
}

}  // namespace Burger
