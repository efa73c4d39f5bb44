/*
 * Builds the baked cake, with one mesh that serves the collider and the renderers of the three
 * flavours. The mesh gets its own texture coordinates, and `unrolled` is the one measure behind
 * them: the vertices and the painted sponge both go through it, so crust and cream land at the
 * right heights. Over the sponge lies a second, blended coat whose texture is the render target
 * handed in by the caller, so whatever is drawn into that target appears on the cake.
 */
#include "content/scenes/cake/decoration/cake_shape.h"

#include "content/art/attach.h"
#include "content/art/painter.h"
#include "content/props/food/sweets.h"
#include "content/props/party.h"
#include "content/scenes/cake/flavour.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "games/cake/cake_manager.h"

namespace {

constexpr float kStandRadius = 0.58f;

// How far out in the texture a point of the cake lies; 0.5 is the texture's edge.
float unrolled(float radius, float y) { return 0.49f * (radius + kCakeHeight - y) / (kCakeRadius + kCakeHeight); }

// Three layers of sponge with cream and filling between them.
TexturePtr sponge_picture(const Flavour& flavour) {
    constexpr float kSize = 512, kMiddle = kSize / 2;
    return paint(kSize, kSize, [flavour](Painter& p) {
        // The crust disc covers the top and the rounded shoulder: 0.49 * (0.452 + 0.054) / 0.822
        // is about 0.30, or 154 pixels from the middle.
        const float edge = unrolled(kCakeRadius, kCakeHeight - kCakeShoulder) * kSize;
        p.background(flavour.sponge.paler(0.16f));
        Dice dice(3);
        for (Tint crumb : {flavour.sponge.deeper(0.25f), flavour.sponge.paler(0.4f)}) {
            for (int i = 0; i < 700; ++i) p.circle(dice(0, kSize), dice(0, kSize), dice(0.6f, 1.5f));
            p.fill(with_alpha(crumb, 0.6f));
        }
        const Color crust = flavour.sponge.deeper(0.25f);
        p.circle(kMiddle, kMiddle, edge).fill(radial(Vec2(kMiddle), 20, edge, flavour.sponge.paler(0.1f), crust));
        for (float height : {0.3f, 0.6f}) {
            const float radius = unrolled(kCakeRadius, kCakeHeight * height) * kSize;
            // Outward in the texture is down on the cake, so the 4 extra pixels set the filling
            // just below the cream. Height 0.3 gives a ring at about 217 pixels, 0.6 one at 183.
            p.circle(kMiddle, kMiddle, radius + 4).stroke(flavour.melt.deeper(0.3f), 9);
            for (int i = 0; i < 72; ++i) p.placed(kMiddle, kMiddle, 1, i * 5, [&] { p.oval(0, radius - 1, 11, 5); });
            p.fill(kWhippedCream);
        }
    });
}

}  // namespace

Shape cake_shape() {
    Shape shape = cake_tier(kCakeRadius, kCakeHeight);
    for (Vertex& vertex : shape.vertices) {
        const Vec2 level(vertex.position.x, vertex.position.z);
        const float radius = glm::length(level);
        // At the very middle `level` is zero; the lower bound keeps the division finite, and the
        // vertex lands on 0.5, 0.5.
        vertex.uv = 0.5f + level / std::max(radius, 1e-5f) * unrolled(radius, vertex.position.y);
        vertex.openness = 0.7f + 0.3f * ramp(0, 0.08f, vertex.position.y);
    }
    return shape;
}

Object& add_cake(Object& root, const TexturePtr& frosting) {
    Object& cake = root.add_child("CakeParent", {kCakeFoot, kCakeFacingFront}).hide();
    const MeshPtr mesh = share(cake_shape());
    cake.add<MeshCollider>(mesh);
    // The fruit shares this body, so pieces never report one another.
    add_kinematic_body(cake);
    add_model(cake, "Stand", {{0, -kStandHeight, 0}},
              cake_stand(kStandRadius, kStandHeight).bake().add_shadow(Vec3(0), Vec2(kStandRadius)));

    // One coat serves all three flavours, so the frosting shows on whichever of them is visible.
    const MaterialPtr coat = make_material({.blend = Blend::Alpha, .texture = frosting, .gloss = 0.45f});
    const auto add_flavour = [&](std::string name, const Flavour& flavour) -> Object& {
        const MaterialPtr sponge = make_material({.texture = sponge_picture(flavour), .gloss = 0.08f});
        return cake.add_child(std::move(name)).hide().add<MeshRenderer>(mesh, std::vector{sponge, coat}).object();
    };
    auto& category = cake.add<CategorySelect>();
    category.choclateCategory1 = add_flavour("ChocolateCake", kChocolateFlavour);
    category.caramelCategory2 = add_flavour("CaramelCake", kCaramelFlavour);
    category.cherryCategory3 = add_flavour("CherryCake", kCherryFlavour);
    return cake;
}
