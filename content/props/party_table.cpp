#include "content/props/party_table.h"

#include "content/art/attach.h"
#include "content/props/food/fruit.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/party.h"
#include "content/props/staging.h"
#include "engine/physics/collider.h"

namespace {

constexpr Vec3 kTable{6.4f, -kPartyFloor, 3.2f};
constexpr Vec2 kBackdrop{9, 2.8f};
constexpr Tint kWallColor = 0xAE8CF0;
constexpr float kFar = 40;
constexpr float kWallHeight = 12;
// How far in front of the wall the camera is when the wall starts to rise, and when it is up.
constexpr float kWallRisesFrom = 2, kWallUpAt = 3.4f;

Model wall() {
    Model m;
    m.add(party_backdrop(kBackdrop, kWallColor), at(0, kPartyFloor, kPartyWall));
    return m.add(panel(kFar, kWallHeight), at(0, kPartyFloor + kWallHeight / 2, kPartyWall + 0.02f), unlit(kWallColor));
}

Model floor() { return Model().add(tile(kFar, 8), at(0, kPartyFloor, kPartyWall - 3.98f), unlit(0xF1E2FF)); }

Model flags(float height) {
    Model m;
    const float z = kPartyWall - 0.06f;
    for (float left : {-4.1f, -1.95f, 0.2f, 2.35f}) m.add(bunting({left, height, z}, {left + 2.15f, height, z}, 9));
    return m;
}

// A screen narrower than about 1.72:1 loses the sides of the views: there the macarons and the strawberry, which its
// left side would cut, the blueberry that the back button would cover and the sprinkle bowl that the side bar would are
// left out.
Model table_treats(const TableTreats& set) {
    constexpr float kTreatsLeaveView = 0.12f;  // how far 1.72:1 lies between 16:9 and 4:3
    Model m;
    if (narrowness(16.f / 9) < kTreatsLeaveView) {
        m.stand(macaron_plate(0.21f), at(-0.8f, 0, 0.02f));
        m.stand(strawberry(0.15f).transform(at().roll(75)).ground(), at(-0.66f, 0, -0.22f).turn(-25));
        m.stand(sprinkle_bowl(set.sprinkles_size), at(set.sprinkles));
        m.stand(blueberry(0.07f), at(-0.4f, 0, -0.45f));
    }
    if (set.front_berries)
        for (Vec3 place : {Vec3(0.48f, 0, -0.38f), Vec3(0.56f, 0, -0.32f)}) m.stand(blueberry(0.07f), at(place));
    return m;
}

// The narrower the screen, the nearer the dish the balloons stand.
Model presents(const BalloonPlaces& places) {
    const Balloons& wide = places.wide;
    const Balloons& narrow = places.narrow;
    const float shift = narrowness(20.f / 9), blend = balloons_narrowness();
    const Vec3 place = glm::mix(wide.at + Vec3(0.5f * shift, 0, 0), narrow.at, blend);
    const Vec3 lift = glm::mix(wide.lift, narrow.lift, blend);
    return Model().add(balloon_bunch(glm::mix(wide.height, narrow.height, blend), lift), at(place));
}

}  // namespace

float balloons_narrowness() {
    // Where 16:10 lies between 16:9 and 4:3.
    constexpr float kSixteenTen = 0.4f;
    return ramp(0, kSixteenTen, narrowness(16.f / 9));
}

Object& add_party_table(Object& root, Vec3 centre, const BalloonPlaces& balloons, const TableTreats& treats) {
    Object& party = root.add_child("PartyTable", {centre});
    Object& back = party.add_child("Wall");
    add_model(back, "Room", {}, wall());
    add_model(party, "Floor", {}, floor());
    add_model(party, "Table", {{0, kPartyFloor, kPartyTableBack - kTable.z / 2}}, checked_table(kTable, 0.14f));
    for (float height : {1.2f, kPartyFloor + kBackdrop.y + 0.1f}) add_model(back, "Flags", {}, flags(height));
    // A narrow screen may leave no treat for the dish.
    if (const Model treat_set = table_treats(treats); !treat_set.parts().empty())
        add_model(party, "Treats", {}, treat_set);
    add_model(party, "Presents", {}, presents(balloons));
    return party;
}

void add_ray_catchers(Object& parent, Vec3 centre) {
    Object& catcher = parent.add_child("Surroundings").set_position(centre);
    catcher.add<BoxCollider>(Vec3(kFar, 1, kFar), Vec3(0, -0.5f, kPartyWall - kFar / 2));
    catcher.add<BoxCollider>(Vec3(kFar, kFar, 1), Vec3(0, 0, kPartyWall + 0.5f));
}

void raise_wall_behind(Object& party, const Object& lens) {
    Object& back = *party.find_child("Wall");
    every_step(party.add_child("WallLift"), [&party, &back, &lens, raised = false]() mutable {
        if (raised) return;
        const float up = ramp(kWallRisesFrom, kWallUpAt, party.position().z + kPartyWall - lens.position().z);
        raised = up >= 1;
        back.set_active(up > 0);
        back.set_local_position(kUp * ((up - 1) * kWallHeight));
    });
}
