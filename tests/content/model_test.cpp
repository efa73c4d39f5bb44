/*
 * Tests generated meshes by measurable properties instead of stored copies: signed volume and
 * normals for the basic shapes, baked openness for a model of two balls, radii for a bowl, and
 * width and finite values for the dishes. The two helpers read a merged mesh as a list of
 * triangles, three indices each.
 */
#include <gtest/gtest.h>

#include "content/props/dishes/dishes.h"
#include "content/props/kitchen/vessels.h"

namespace {

// Positive for a closed mesh whose triangles face outwards.
float volume_of(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
        // mesh the parts outside the body cancel, so the sum does not depend on where the mesh
        // lies.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool normals_agree_with_winding(const Mesh& mesh) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product gives the side the winding faces, and the sum of the corner normals
        // the side the shading faces. A triangle without area gives zero and passes.
        if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) < 0)
            return false;
    }
    return true;
}

}  // namespace

TEST(Shapes, FaceOutwardsEvenWhenMirroredOrTiny) {
    const std::pair<const char*, Shape> shapes[] = {
        {"ball", ball(1)},
        {"ring", ring(1, .3)},
        {"puck", puck(1, .5, .1)},
        {"capsule", capsule(.2, 1)},
        {"box", box({1, 2, 3}, .2)},
        {"tube", tube({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}}, .1)},
        {"slab", slab(star_outline(1), .3, .05)},
        {"cushion", cushion(heart_outline(1), .4)},
        {"tiny lathe", lathe({{0, 0}, {.002, 0}, {.002, .004}, {0, .004}})},
        {"warped", ball(1).warp([](Vec3 p) { return p * Vec3(2, 1, .5); })},
    };
    for (const auto& [name, shape] : shapes)
        for (float side : {1, -1}) {
            // A scale of -1 along one axis mirrors the shape and reverses its winding. Unless the
            // triangles are turned back, the volume comes out negative.
            const Mesh mesh = Model().add(shape, at().turn(30).scale(side, 1, 1)).merged();
            // The bound is zero and not some small margin because the tiny lathe holds only about
            // 5e-8: pi times .002 squared times .004.
            EXPECT_GT(volume_of(mesh), 0) << name;
            EXPECT_TRUE(normals_agree_with_winding(mesh)) << name;
        }
}

TEST(Models, BakeDarkensCreasesAlikeAtAnyScale) {
    for (float scale : {.004f, 1.f, 100.f}) {
        Model snowman;
        snowman.add(ball(1, 24), at(0, 1, 0)).add(ball(.7, 24), at(0, 2.4, 0)).scale(scale).bake();
        const Mesh mesh = snowman.merged();
        auto openness_near = [&](Vec3 point) {
            // Takes the vertex nearest to the point. The point is given for scale 1 and multiplied
            // here, so the same spot is compared at all three sizes.
            return std::ranges::min(mesh.vertices, {},
                                    [&](const Vertex& v) { return glm::distance(v.position, point * scale); })
                .openness;
        };
        // The top of the upper ball, 2.4 + .7 = 3.1, where nothing is near to shade it.
        EXPECT_GT(openness_near({0, 3.1, 0}), .97f) << scale;
        // Close to the crease: balls of radius 1 and .7 with centres 1.4 apart meet at a height of
        // about 1.88, some .47 from the axis.
        EXPECT_LT(openness_near({.5, 1.87, 0}), .8f) << scale;
        // On the underside of the lower ball, just above its lowest point at height 0, which has
        // to come out dark as well.
        EXPECT_LT(openness_near({.3, .05, 0}), .8f) << scale;
    }
}

TEST(Models, BowlFillingsWidenTowardsTheRimAndStayInside) {
    EXPECT_LT(bowl_inner_radius(2, -1), bowl_inner_radius(2, .5));
    EXPECT_LT(bowl_inner_radius(2, .5), bowl_inner_radius(2, 1.2));
    // A height far above the rim must not widen the filling without end: the radius stays between
    // 1.8 and 1.9 for a bowl of 2.
    EXPECT_NEAR(bowl_inner_radius(2, 99), 1.85, .05);
}

TEST(Models, EveryDishIsSoundAndAboutOneWide) {
    // Runs through the enumerators by number up to Bread, so a dish placed after Bread would not
    // be tested.
    for (int dish = 0; dish <= static_cast<int>(Dish::Bread); dish++) {
        const Model model = dish_model(static_cast<Dish>(dish));
        // Allows widths from .85 to 1.35.
        EXPECT_NEAR(model.extent().size().x, 1.1, .25) << dish;
        EXPECT_TRUE(std::ranges::all_of(model.merged().vertices, [](const Vertex& v) {
            // One NaN or infinite component in any vertex fails the dish; a NaN openness fails
            // too, since its comparison with 0 is false.
            return is_finite(v.position) && is_finite(v.normal) && is_finite(v.color) && v.openness >= 0;
        })) << dish;
    }
}
