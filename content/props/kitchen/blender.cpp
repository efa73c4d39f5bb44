/*
 * Builds two machines, a blender and a mincer, from one set of part builders steered by a table of
 * proportions. Each public function first decorates its jar or lid in parts of the machine's
 * height, then hands them to a shared assembly step. That step scales everything, seats the jar
 * and lid in frames of their own, hangs the blades in the jar, and returns the parts with their
 * real measures.
 */
#include "content/props/kitchen/blender.h"

#include "content/art/attach.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/face.h"
#include "engine/tween/tween_component.h"

namespace {

// As parts of the machine's height, and the blades' as parts of their reach.
struct Build {
    float base_radius, base_height;
    float floor_radius, rim_radius, jar_height;
    float spout;
    float hub_height, blade_height, blade_rise;  // the rise is in degrees, that of every other blade a fifth of it
    float blade_reach;                           // as a part of the floor's radius
};

constexpr Build kBlender{.27, .33, .15, .21, .55, .3, .55, .25, 25, .85};
// Its blades lie low and flat, so that what is put in the bowl rests on them, and short, so that it hides them.
constexpr Build kMincer{.44, .3, .32, .39, .4, 0, .32, .2, 6, .32};

Model base_model(const Build& b, Tint color) {
    const float r = b.base_radius, top = b.base_height;
    Model m(lathe({{0, 0}, {r * .9f, 0}, {r, .01}, {r, top * .3f}, {r * .88f, top}, {r * .6f, top}, {0, top}}, 24, 1,
                  squared(3)),
            {color, .75f});
    m.add(lathe({{r, 0}, {r * 1.04f, .015}, {r * 1.04f, .035}, {r * .98f, .05}}, 24, 0, squared(3)), palette::kCream);
    return m.bake({.strength = .4f}).add_shadow(Vec3(0), Vec2(r * 1.6f));
}

Model jar_model(const Build& b, Tint color) {
    // The glass stands .012 outside the given radii, so the inner radii reported to callers stay
    // free of it.
    const float low = b.floor_radius + .012f, high = b.rim_radius + .012f, top = b.jar_height;
    const Bend spouted = [&](float angle, float radius, float y) {
        // The lip covers only the directions within about 32 degrees of the left, where
        // -sin(angle) exceeds .85, and only the top quarter of the jar. The rim tube goes through
        // the same bend and so follows the spout; a spout of 0 leaves both round.
        const float lip = ramp(.85, 1, -std::sin(angle)) * ramp(top * .75f, top, y);
        return polar(angle, radius * (1 + b.spout * lip), y);
    };
    auto wall = [&](float up) { return Vec2(glm::mix(low, high, up), top * up); };
    Model m(lathe({wall(0), wall(.75), wall(.9), wall(1)}, 24, 0, spouted), glass().two_sided());
    const Path rim = trace_path(24, [&](float t) { return spouted(t * glm::two_pi<float>(), high, top); });
    m.add(tube(rim, .012, 5, 0), glossy());
    m.add(puck(low + .012f, .03, .012), glossy(palette::kCream));
    m.add(
        tube({{high, top * .86f, 0}, {high + .16f, top * .88f, 0}, {high + .12f, top * .28f, 0}, {wall(.25), 0}}, .027),
        glossy(color));
    for (float up : {.35f, .5f, .65f, .8f})
        m.add(capsule(.006, .06, 4), at().turn(35).move(0, top * up, -wall(up).x).roll(90), glossy(color));
    return m;
}

Model blades_model(const Build& b, float radius) {
    Model m(puck(.16, b.hub_height, .07, 10), glossy(0xFFD04D));
    for (int i = 0; i < 4; i++) {
        // Blades are modelled with a reach of 1, and the final scale applies to heights too. In
        // the blender they rise by 5 and 25 degrees in turn.
        const Place blade = at(0, b.blade_height, 0).turn(i * 90 + 20).roll(i % 2 ? b.blade_rise : b.blade_rise / 5);
        m.add(ball({.5, .04, .17}, 8), blade.move(.5, 0, 0).pitch(25), glossy(kSteel.deeper(.5)));
    }
    return m.scale(radius);
}

Model lid_model(const Build& b, Tint color) { return {puck(b.rim_radius + .035f, .05, .02), {color, .75f}}; }

BlenderParts assemble(Object& machine, const Build& b, float height, Tint color, Model jar_shell, Model lid_shell) {
    Object& base = add_model(machine, "Base", {}, base_model(b, color).scale(height));
    Object& jar_seat = machine.add_child("JarSeat", {{0, b.base_height * height, 0}});
    Object& jar = add_model(jar_seat, "Jar", {}, jar_shell.scale(height));
    Object& lid_seat = machine.add_child("LidSeat", {{0, (b.base_height + b.jar_height) * height, 0}});
    Object& lid = add_model(lid_seat, "Lid", {}, lid_shell.scale(height));
    // Kept in a variable because its extent gives `blades_top` below. The blades sit at the jar's
    // origin and spin about y, so turning doesn't change that height.
    const Model blades = blades_model(b, b.floor_radius * b.blade_reach * height);
    RotationTween& spin = add_spin(add_model(jar, "Blades", {}, blades), {0, 360, 0}, .3f);
    spin.disable();
    // The tilt follows the blender's wall, which leans in by .12 * .27 over .7 * .33 of height,
    // about 8 degrees.
    const Pose on_front{Vec3(0, b.base_height * .54f, -b.base_radius * .95f) * height, {8, 0, 0}};
    return {machine,
            base,
            jar,
            lid,
            spin,
            add_power_switch(base, on_front, .115f * height),
            b.jar_height * height,
            b.floor_radius * height,
            b.rim_radius * height,
            blades.extent().high.y};
}

}  // namespace

BlenderParts add_blender(Object& parent, const Pose& pose, float height, Tint color) {
    Model jar = jar_model(kBlender, color), lid = lid_model(kBlender, color);
    // The face must go on before assemble, which scales the shell. At .33 of .55 up, the glass has
    // a radius of .198, so -.204 puts the face just in front, and -6 degrees matches the wall's
    // slope.
    jar.add(machine_face(.24, .2), at(0, .33, -.204).pitch(-6));
    lid.add(ball({.07, .05, .07}), at(0, .075, 0), glossy(0xFFD04D));
    return assemble(parent.add_child("Blender", pose), kBlender, height, color, jar, lid);
}

BlenderParts add_mincer(Object& parent, const Pose& pose, float height, Tint color) {
    Model lid = lid_model(kMincer, palette::kCream);
    // The housing on the lid has a radius of .26, so the face below, at -.264, clears it by .004.
    lid.add(lathe({{.26, .04}, {.26, .12}, {.26, .27}, {.15, .3}, {0, .3}}, 20), {color, .75f});
    lid.add(ball({.09, .05, .09}), at(0, .3, 0), glossy(0xFFD04D));
    lid.add(machine_face(.34, .264), at(0, .145, -.264));
    return assemble(parent.add_child("Mincer", pose), kMincer, height, color, jar_model(kMincer, color), lid);
}
