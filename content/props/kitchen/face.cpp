/*
 * Bends a sheet round an arc and shifts it back by the radius, so its middle stays at the origin;
 * the picture is painted once and shared by later calls.
 */
#include "content/props/kitchen/face.h"

#include "content/art/painter.h"

Model machine_face(float width, float bend_radius) {
    static const TexturePtr picture = paint(192, 96, [](Painter& p) { p.face(96, 38, 1.25f); });
    const Shape skin = sheet(6, 1, [=](float u, float v) {
        return polar((u - .5f) * width / bend_radius, bend_radius, (v - .5f) * width / 2) + Vec3(0, 0, bend_radius);
    });
    return {skin, decal(picture)};
}
