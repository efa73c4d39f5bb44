// Shape builders. Shapes are white until painted, or until a Model gives them a Finish. `sides` is the number of
// segments round a shape: triangles cost more than anything else, so keep it low for small things.
#pragma once

#include <functional>
#include <vector>

#include "content/art/place.h"
#include "content/art/tint.h"
#include "engine/render/mesh.h"

using Profile = std::vector<Vec2>;  // (radius, y) pairs
using Outline = std::vector<Vec2>;  // a closed figure, anticlockwise as the viewer sees it
using Path = std::vector<Vec3>;

struct Shape : Mesh {
    // Colours each vertex by its position.
    Shape& paint(const std::function<Tint(Vec3)>& color_at);
    // Blends from one colour at height `low` to another at height `high`.
    Shape& fade(float low, Tint below, float high, Tint above);
    // Moves each vertex, and works the normals out afresh.
    Shape& warp(const std::function<Vec3(Vec3)>& moved);
    // Lays the texture over the shape as seen from above, or from the front: it covers `size`, centred on the origin.
    Shape& map_from_above(Vec2 size);
    Shape& map_from_front(Vec2 size);
    Shape& inside_out();
};

// ---- Sheets. Seen from outside, u runs to the right and v upwards, each from 0 to 1; they are the texture's too.

using SurfaceFunction = std::function<Vec3(float u, float v)>;
Shape sheet(int columns, int rows, const SurfaceFunction& point);
// A sheet whose u goes once round, with no visible seam.
Shape wrap(int sides, int rows, const SurfaceFunction& point);
// A round patch facing up, such as a pool or a heap. `out` runs from 0 in the middle to 1 at the edge.
Shape patch(int sides, int rings, const std::function<Vec3(float angle, float out)>& point);
Shape panel(float width, float height);    // centred, facing the viewer
Shape tile(float width, float depth);      // centred, facing up
Shape disc(float radius, int sides = 24);  // facing up, mapped from above

// ---- Turned shapes

// Moves a point of a turned shape: flutes, spouts, wobbles. `polar` itself changes nothing.
using Bend = std::function<Vec3(float angle, float radius, float y)>;
// Turns a profile round the y axis after `rounding` passes of corner cutting, each of which doubles its points. Draw it
// from the bottom up the outside, then down the inside. The texture wraps round once, its middle at the front, and
// spans the height.
Shape lathe(const Profile& profile, int sides = 24, int rounding = 2, const Bend& bend = polar);
// A bend of `count` ribs, each `depth` times the radius, winding by `twist` radians for each unit of height.
Bend fluted(int count, float depth, float twist = 0);
// A bend that makes the round section a rounded square (squareness 3 to 8), its depth scaled by `depth`.
Bend squared(float squareness, float depth = 1);

Shape ball(float radius, int sides = 12);  // centred
Shape ball(Vec3 radii, int sides = 12);
Shape ring(float radius, float thickness, int sides = 24, int tube_sides = 6);  // centred, lying flat
Shape puck(float radius, float height, float bevel, int sides = 24);            // standing on y = 0
Shape capsule(float radius, float length, int sides = 8);  // centred, upright; `length` is from tip to tip

// ---- Swept shapes

Path trace_path(int steps, const std::function<Vec3(float t)>& point);
// Cuts the corners, keeping both ends.
Path rounded(Path path, int passes = 2);
Profile rounded_profile(Profile profile, int passes = 2);
// `radius` gets t from 0 to 1 along the path, and the angle round it. The ends are open unless it falls to 0 there.
Shape sweep(const Path& path, int sides, const std::function<float(float t, float angle)>& radius);
// A wire, handle or sausage with round ends.
Shape tube(const Path& path, float radius, int sides = 6, int rounding = 2);

// ---- Blocks and figures

// Centred, with edges rounded in `steps` steps; each face takes the whole texture. 108 triangles with 1 step.
Shape box(Vec3 size, float corner, int steps = 1);
// A figure cut like a biscuit: centred in z, facing the viewer, mapped from the front. It must be star-shaped about the
// origin, as must a cushion's.
Shape slab(const Outline& outline, float thickness, float bevel);
// A figure blown up like a sweet or a balloon.
Shape cushion(const Outline& outline, float thickness, int rows = 6);
Outline star_outline(float radius, int points = 5);
Outline heart_outline(float radius);
Outline rounded_outline(Vec2 size, float corner);
// Grows up from the origin and curls towards the viewer.
Shape leaf(float length, float width, int sides = 6);
