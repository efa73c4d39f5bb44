// For the end of a level. Everything but the bunting stands on y = 0, centred, with its front to -z.
#pragma once

#include "content/art/model.h"

// `height` is that of the top that the cake stands on.
Model cake_stand(float radius, float height, Tint color = 0x8FD8FF);
Model balloon(float height, Tint color);  // without a string, its knot on y = 0
// Three, tied to a gift. `lift` moves the balloons from their place above it on longer strings, in the units of
// `height`.
Model balloon_bunch(float height, Vec3 lift = Vec3(0));
Model gift(float width, Tint paper = 0x7EDFC0, Tint ribbon = 0xFF74A4);
Model bunting(Vec3 from, Vec3 to, int flags);
Model macaron_plate(float radius);

// A table under a checked cloth. `height` is that of the top, and `check` the side of one square.
Model checked_table(Vec3 size, float check, Tint checks = 0xFF8FB2);
// A wall of sunburst and stars, with a scalloped foot.
Model party_backdrop(Vec2 size, Tint color = 0xAE8CF0);
