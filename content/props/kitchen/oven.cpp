/*
 * Builds an oven with a lined hollow, a rack, a hinged door, a fan and a lamp. Casing, hollow and
 * control panel go into one fixed mesh; door, fan and lamp become objects of their own so that a
 * scene can drive them. Sizes follow from `OvenDesign`, mainly as parts of the height, and the
 * sill and lintel constants tie the casing, lining and door together. Fan and lamp start switched
 * off.
 */
#include "content/props/kitchen/oven.h"

#include "content/art/attach.h"
#include "content/art/painter.h"
#include "content/props/kitchen/cookware.h"
#include "engine/render/light.h"
#include "engine/tween/tween_component.h"

namespace {

// As parts of the oven's height.
constexpr float kSill = .12f, kLintel = .72f, kWall = .08f;

void add_casing(Model& m, const OvenDesign& design) {
    const Vec3 size = design.size;
    const float h = size.y, wall = kWall * h, corner = wall * .45f;
    const Finish enamel{design.color, .6f};
    m.add(box({size.x, kSill * h, size.z}, corner, 2), at(0, kSill * h / 2, 0), enamel);
    m.add(box({size.x, (1 - kLintel) * h, size.z}, corner, 2), at(0, (1 + kLintel) * h / 2, 0), enamel);
    // The sides are .94 of the height and centred, so their ends are buried in the sill and lintel
    // slabs instead of sharing a surface with them.
    for (float side : {-1, 1})
        m.add(box({wall, h * .94f, size.z}, corner, 2), at(side * (size.x - wall) / 2, h / 2, 0), enamel);
    m.add(box({size.x - wall, h * .94f, wall / 2}, corner / 2), at(0, h / 2, size.z / 2 - wall / 4), enamel);
}

void add_hollow(Model& m, const OvenDesign& design) {
    const Vec3 size = design.size;
    const float h = size.y, wall = kWall * h, middle = (kSill + kLintel) * h / 2;
    // The lining stands slightly inside the casing, as surfaces in the same plane would flicker.
    // Vertically, for example, it reaches .297 of the height from the middle, where the slabs
    // begin at .3.
    const Vec3 half(size.x / 2 - wall * 1.03f, (kLintel - kSill) * h * .495f, size.z / 2 - wall * .6f);
    auto lining = [&](Vec2 extent, const Place& place, Tint color) {
        // The sheet is divided 4 by 4 because the shading is held per vertex: with corners alone,
        // all four would be equally dark and no gradient would show.
        Shape side = sheet(4, 4, [&](float u, float v) { return Vec3((Vec2(u, v) * 2.f - 1.f) * extent, 0); });
        for (Vertex& vertex : side.vertices)
            vertex.openness = 1 - .45f * ramp(.6, 1.4, glm::length(Vec2(vertex.position) / extent));
        m.add(side, at(0, middle, 0) * place, flat(color));
    };
    lining({half.x, half.y}, at(0, 0, half.z), 0xB87A5E);
    for (float side : {-1, 1}) {
        // Turning before moving pushes each sheet out along its own axis and leaves it facing
        // inwards. The extent is given in the sheet's own axes, so depth comes first here.
        lining({half.z, half.y}, at().turn(side * 90).move(0, 0, half.x), 0xA86A56);
        lining({half.x, half.z}, at().pitch(side * 90).move(0, 0, half.y), 0x9A5E50);
    }
    // `shelf` is the top of the wires, so their centres lie one wire radius lower. It is a length,
    // not a part of the height: .5 with a height of 1.9 gives .4848.
    const float wire = h * .008f, y = design.shelf - wire;
    for (int i = 0; i <= 10; i++)
        m.add(capsule(wire, half.z * 1.9f, 5), at((i / 5.f - 1) * half.x * .94f, y, 0).pitch(90), glossy(kSteel));
    for (float side : {-1, 1})
        m.add(capsule(wire * 1.4f, half.x * 2, 6), at(0, y - wire, side * half.z * .93f).roll(90), glossy(kSteel));
}

void add_panel(Model& m, const OvenDesign& design) {
    const Vec3 size = design.size;
    const float h = size.y;
    const Place panel = at(0, (1 + kLintel) * h / 2, -size.z / 2);
    m.add(slab(rounded_outline({size.x * .92f, h * .21f}, h * .06f), h * .02f, h * .008f), panel, palette::kCream);
    // The local `panel` hides the function of that name, hence the `::`. The face lies .013 of the
    // height forward, just clear of the slab's surface at .01.
    m.add(::panel(h * .32f, h * .16f), panel.move(0, 0, -h * .013f),
          decal(paint(192, 96, [](Painter& p) { p.face(96, 38, 1.25f); })));
    // The scale comes after the move, so the offset is a real length while the knob's sizes are
    // parts of the height.
    const Place dial = panel.move(-size.x * .33f, 0, 0).roll(-30).scale(h);
    m.add(puck(.065, .035, .012, 18), dial.pitch(-90), glossy(0xFFD04D))
        .add(box({.025, .11, .05}, .012), dial.move(0, 0, -.04), glossy());
}

// Facing -z, with its hinge along x at the origin.
Model door_model(Vec3 size, Tint color) {
    // Both margins depend on the height, so the door must be wider than .3 of its height for a
    // window to remain.
    const Vec2 outer(size), pane = outer - size.y * Vec2(.3, .36);
    const Outline edge = rounded_outline(outer, size.y * .06f), hole = rounded_outline(pane, size.y * .12f);
    const float half = size.z / 2, drop = size.y * .04f;
    // (how far from the edge to the window, z) from the back, round the edge and across the front.
    const Vec2 section[] = {{1, 0},      {.9, half},   {.1, half},  {0, half / 2}, {0, -half / 2},
                            {.1, -half}, {.25, -half}, {.9, -half}, {1, 0}};
    const int last = std::size(section) - 1;
    // Sweeps the section round the door: `u` picks a point on the outline and `v` a step of the
    // section. Each edge point is blended with the hole point of the same index, so both outlines
    // need equally many points. Lowering the hole by `drop` leaves room for the handle: the window
    // ends at .78 of the height, the handle is at .89.
    const Shape frame = wrap(edge.size(), last, [&](float u, float v) {
        const int i = std::lround(u * edge.size());
        const Vec2 step = section[std::lround(v * last)];
        return Vec3(glm::mix(edge[i], hole[i] - Vec2(0, drop), step.x), step.y);
    });
    const Place middle = at(0, size.y / 2, 0);
    Model m;
    m.add(frame, middle, {color.paler(.55), .6f});
    m.add(panel(pane.x, pane.y), middle.move(0, -drop, 0), [] {
        Finish window = unlit({}, paint(128, 64, [](Painter& p) {
                                  p.background(rgb(0xFFF0D6, .1f))
                                      .line({{12, 30}, {28, 8}})
                                      .stroke(rgb(0xFFFFFF, .3f), 6)
                                      .line({{22, 32}, {38, 10}})
                                      .stroke(rgb(0xFFFFFF, .3f), 2);
                              }));
        window.material.blend = Blend::Alpha;
        return window.two_sided();
    }());
    const float reach = size.x * .33f, out = -half - size.y * .1f;
    m.add(tube({{-reach, 0, 0},
                {-reach, 0, out},
                {-reach * .8f, 0, out},
                {reach * .8f, 0, out},
                {reach, 0, out},
                {reach, 0, 0}},
               size.y * .036f, 8),
          at(0, size.y * .89f, 0), glossy(0xFFD04D));
    return m;
}

Model fan_model(float radius) {
    Model m(ball({.18, .18, .1}, 10), glossy(0xFFD04D));
    // Blade tips reach .52 + .42 = .94, inside the guard ring. The final turn of 20 degrees slants
    // each blade about its own length.
    for (int i = 0; i < 5; i++)
        m.add(ball({.24, .42, .04}, 10), at().roll(i * 72).move(0, .52, 0).turn(20), glossy(kIron));
    return m.add(ring(1.05, .05), at().pitch(90), glossy(kIron)).scale(radius);
}

}  // namespace

OvenParts add_oven(Object& parent, const Pose& pose, const OvenDesign& design) {
    const Vec3 size = design.size;
    const float h = size.y;
    Model body;
    add_casing(body, design);
    add_hollow(body, design);
    add_panel(body, design);
    Object& oven = add_model(parent, "Oven", pose, body);

    // The door overlaps the opening: it starts at .09 of the oven's height and is .65 high, so it
    // ends at .74, against .12 to .72 for the hollow.
    const Vec3 door_size(size.x - kWall * h * .7f, (kLintel - kSill + .05f) * h, h * .045f);
    // The hinge is turned round, so that a positive angle lowers the door towards the viewer.
    Object& hinge = oven.add_child("Hinge", {{0, (kSill - .03f) * h, -(size.z + door_size.z) / 2}, {0, 180, 0}});
    // The hinge's half turn would leave the door facing inwards, so the mesh gets a half turn of
    // its own to cancel it.
    Object& door = add_model(hinge, "Door", {}, door_model(door_size, design.color).transform(at().turn(180)));

    Object& fan = add_model(oven, "Fan", {{0, h * .48f, size.z / 2 - kWall * h}}, fan_model(h * .17f));
    RotationTween& spin = add_spin(fan, {0, 0, -360}, .7f);
    spin.disable();

    Light& lamp = oven.add_child("Lamp", {{0, h * (kLintel - .1f), 0}}).add<Light>();
    lamp.color = rgb(0xFF9420);
    lamp.intensity = 0;
    // The range is multiplied by the oven's world scale by hand, once, so the oven must already be
    // in its place under `parent`. Later scaling is not followed, and only x is read.
    lamp.range = std::max(size.x, size.z) * .72f * oven.world_scale().x;

    const Pose on_panel{{size.x * .33f, (1 + kLintel) * h / 2, -size.z / 2 - h * .008f}};
    return {oven, door, door_size, fan, spin, lamp, add_power_switch(oven, on_panel, h * .1f)};
}
