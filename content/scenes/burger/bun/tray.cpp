#include "content/props/food/fillings.h"
#include "content/props/food/savouries.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/packets.h"
#include "content/props/ui/motion.h"
#include "content/scenes/burger/bun/bun.h"
#include "engine/physics/ray_cast.h"
#include "games/burger/balls.h"
#include "games/burger/oil_spray.h"

namespace Burger {

namespace {

// A ball counts as over the tray beyond x = 1, so the bowl stands to the left of that and the tray to the right.
constexpr Vec3 kBowlPlace = on_counter(.915f), kTrayPlace = on_counter(1.115f);
constexpr Vec3 kTraySize{.2f, .016f, .17f};
// What lies on the tray is measured in its units.
constexpr float kToTray = 1 / BunMakingManager::kTrayScale;
// The right-hand ones first, as the spray comes from that side.
constexpr std::array<Vec2, 4> kSpots{{{.044f, -.037f}, {.044f, .037f}, {-.044f, -.037f}, {-.044f, .037f}}};
constexpr float kBallWidth = .058f;
constexpr Tint kOiledDough = 0xFFD784;
constexpr Vec3 kNozzleOverBall{.015f, .045f, 0};

// The manager doubles a bun's height as it rises; it spreads a little by itself.
void add_bun_looks(Object& spot, const MaterialPtr& baked) {
    constexpr Vec3 kSize = Vec3(1, .82f, 1) * kBallWidth * kToTray;
    const MaterialPtr skin = make_material({.color = kDough, .vertex_colors = false, .gloss = .1f});
    const MeshPtr plain = share(bun_top(1, 0).merged()), seeded = share(bun_top(1, 20).merged());

    Object& bun = spot.add_child("Bun", {.scale = kSize}).hide();
    bun.add<MeshRenderer>(seeded, std::vector{skin, baked});
    when_shown(bun, [&bun, kSize] { resize(bun, kSize * Vec3(1.24f, .86f, 1.24f), 4); });

    Object& dough = spot.add_child("DoughBall", {.scale = kSize}).hide();
    dough.add<MeshRenderer>(plain, std::vector{skin, baked});
    dough.add<PopIn>();
    when_shown(dough, [] { sounds().PlayEggDropSound(); });
}

Burger_SmallDough& add_spot(Object& tray, BunMakingManager& manager, BallBowl& bowl, int index) {
    const Vec2 place = kSpots.at(index) * kToTray;
    Object& object = tray.add_child("Spot" + std::to_string(index), {{place.x, manager.kBunHeightOnTray, place.y}});
    object.tag = "SmallDough";
    add_bun_looks(object, manager.matCookedBun);

    auto& spot = object.add<Burger_SmallDough>();
    // Too far apart for one ball to touch two.
    spot._boxCollider = make_drop_zone(object, Vec3(.06f, .6f, .056f) * kToTray);
    spot.uncookedBun = *object.children().at(1);
    spot.hint = add_ring_marker(object, kUp * .001f, .026f * kToTray);
    spot._bowlSmallDough = bowl;
    manager.trayDoughCollider.push_back(spot._boxCollider);
    return spot;
}

Template ball_template() {
    return [look = SharedModel(dough_ball(.023f, kDough))](Object& parent) -> Object& {
        Object& object = parent.add_child("CarriedDough", {kBowlPlace + kUp * .03f});
        object.tag = "DoughInstance";
        object.layer = kUntouchableLayer;
        auto& ball = object.add<Burger_DoughInstance>();
        ball.returningPosY = ball.kHeight;
        ball.boxCollider = add_grip(object, Vec3(.016f));
        // It is carried lower than the bowl's rim, so its look hops over.
        every_step(object, [&object, &model = add_model(object, "Model", {}, look)] {
            model.set_local_position(kUp * (.055f - .065f * ramp(.98f, 1.06f, object.position().x)));
        });
        return object;
    };
}

// A hand from `from` to the first spot that still takes something.
void hint_at_free_spot(Object& layer, HintPoint from, const BunMakingManager& manager, std::function<bool()> is_due) {
    const auto& spots = manager.trayDoughCollider;
    for (BoxCollider& spot : spots) {
        hint_drag(layer, from, spot.object()).shown_while([&spots, &spot, is_due] {
            const auto free = std::ranges::find_if(spots, [](const BoxCollider& each) { return each.is_enabled(); });
            return is_due() && free != spots.end() && free->is(spot);
        });
    }
}

// The pose that the spray takes over a ball holds its nozzle high above the ball, where from the front it would seem to
// hang over the tray's rim or the mat behind. So the can reaches down as it tips, until the nozzle is just over the
// ball.
void reach_down_to_the_ball(Object& spray, Object& reach, Object& nozzle) {
    every_step(spray, [&spray, &reach, &nozzle, ball = Ref<Object>()]() mutable {
        if (spray.parent()->tag == "SmallDough") ball = *spray.parent();
        reach.set_local_position(Vec3(0));
        if (!ball) return;
        const float tipped = std::clamp(spray.local_angles().z / Burger_OilSpray::kTipped.z, 0.f, 1.f);
        reach.set_position(spray.position() + tipped * (ball->position() + kNozzleOverBall - nozzle.position()));
    });
}

void add_spray(const Stage& stage, BunMakingManager& manager) {
    constexpr float kHeight = .095f, kMiddle = .055f;
    // Nearer the front than the tray's middle, so that its cap stays below the props against the wall.
    Object& object = stage.root.add_child("OilSpray", {on_counter(1.245f, .91f) + kUp * kMiddle}).hide();
    Object& reach = object.add_child("Reach");
    Object& can = add_standing(reach, "Can", {-kUp * kMiddle}, spray_can(kHeight, {"Oil", Emblem::Drop, 0x52C940}));

    auto& spray = object.add<Burger_OilSpray>();
    spray.canTransferMixture = true;
    spray.returningPos = object.local_position();
    // Carried nearer the front than the balls, it reaches back to meet them.
    spray.boxCollider = add_grip(object, {.06f, .1f, .12f}, {0, 0, .03f});
    spray.oilParticle = add_particles(can, Vec3(-.11f, .94f, 0) * kHeight, spray_mist(.09f, {-1, -.25f, 0}));
    spray.oilParticle->object().hide();
    reach_down_to_the_ball(object, reach, spray.oilParticle->object());
    spray.parent = stage.root;
    spray._manager = manager;
    manager.oilSpray = object;

    when_shown(spray.oilParticle->object(), [&object] {
        Material& skin = *object.parent()->find_child("DoughBall")->require<MeshRenderer>().materials.at(0);
        skin.color = Tint(skin.color).towards(kOiledDough, .55f);
        skin.gloss += .3f;
    });
    // Parked, it would stand in the oven's picture.
    when(
        object, [&object] { return object.position().x >= Burger_OilSpray::kAsideX; }, [&can] { can.hide(); });
    hint_at_free_spot(stage.ui.hints, object, manager, [&spray] { return !spray.isCollided; });
}

}  // namespace

void add_tray(const Stage& stage, BunMakingManager& manager, Object& dough) {
    manager.bowlDoughToTray = stage.marker(kBowlPlace);
    // On narrower screens the views lean to the middle of the mat and step back, to keep the props either side whole.
    const float lean = .04f * narrowness(20.f / 9);
    manager.camDoughToTray = stage.station(stepped_back({on_counter(1.03f + lean) + kUp * .035f, .38f, 38}, .04f));
    manager.camOilSpray = stage.station(stepped_back({on_counter(1.16f - lean) + kUp * .05f, .35f, 32}, .04f));

    Object& sheet = stage.root.add_child("BakingTray", {.at = kTrayPlace, .scale = Vec3(manager.kTrayScale)}).hide();
    add_standing(sheet, "Model", {.scale = Vec3(kToTray)}, tray(kTraySize, 0x8FC4F5));
    manager.trayGO = sheet;

    manager.bowl->add<BoxCollider>(Vec3(.14f, .1f, .14f), kUp * .05f);
    auto& bowl = manager.bowl->add<Burger_BowlSmallDough>();
    bowl.smallDough = ball_template();
    bowl.parent = stage.root;
    bowl._manager = manager;
    for (size_t i = 0; i < kSpots.size(); ++i) {
        when_shown(add_spot(sheet, manager, bowl, i).uncookedBun,
                   [&bowl, &dough] { resize(dough, Vec3(1 - .14f * bowl.smalldoughCount), .3f); });
    }

    manager.hintSmallDough = bowl.hintSmallDough = stage.ui.hints.add_child("DoughHint").hide();
    hint_at_free_spot(bowl.hintSmallDough, {manager.bowl, kUp * .07f}, manager, [] { return true; });
    add_spray(stage, manager);
}

}  // namespace Burger
