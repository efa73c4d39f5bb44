// The island where a dish is decorated.
#pragma once

#include "engine/core/object.h"

// Relative to the dish's place on the table.
inline constexpr float kPartyFloor = -0.6f;
inline constexpr float kPartyTableBack = 0.85f;
inline constexpr float kPartyWall = 1.9f;

// Where the bunch of balloons stands, relative to the dish, and how tall it is: a view from higher up needs a lower
// bunch to keep it whole below the picture's top. Its balloons float `lift` from their place above its gift.
struct Balloons {
    Vec3 at{-1.12f, 0, 0.6f};
    float height = 0.98f;
    Vec3 lift{0};
};

// Where the balloons stand on a screen of 16:9 or wider, and where on one of 16:10 or narrower. There the dish fills
// more of the picture, and the bunch stands behind it, smaller, with the balloons floating up clear of the dish and
// of the buttons in the corner. On the screens between, it stands in between.
struct BalloonPlaces {
    Balloons wide, narrow;
};
// 0 where the balloons stand as on a wide screen, 1 where they stand as on a narrow one, and in between.
float balloons_narrowness();

// The treats beside the dish. Two blueberries lie just beyond its clear ring before its right, unless `front_berries`
// leaves them out for a dish whose corner would stand over them. The sprinkle bowl stands right of the dish; a wider
// dish brings a smaller one, further back, clear of its corner and of the side bar.
struct TableTreats {
    bool front_berries = true;
    Vec3 sprinkles{0.82f, 0, -0.1f};
    float sprinkles_size = 0.17f;
};

// The table with its treats, before a party wall. `centre` is the dish's place on the cloth; 0.65 round it is clear.
Object& add_party_table(Object& root, Vec3 centre, const BalloonPlaces& balloons, const TableTreats& treats = {});
// The camera's way from the kitchen runs through the party wall, which would fill the picture as the camera backs away
// from it. So the wall waits under the floor until then, rising as the camera comes away and staying up once it is up.
void raise_wall_behind(Object& party, const Object& lens);
// Colliders for the table and the wall, so that a ray picker's ray always meets something.
void add_ray_catchers(Object& parent, Vec3 centre);
