#include "content/scenes/bakery/end_show.h"

#include "content/props/chef.h"
#include "content/props/effects.h"
#include "content/props/party_table.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/popups.h"
#include "content/scenes/bakery/table_view.h"
#include "games/cake/decorating_manager.h"
#include "presentation/character_animation.h"

namespace {

// Small enough for her hat to stay below the stars of the popup's cheer as she jumps.
constexpr float kChefHeight = 1.56f;
constexpr float kChefLane = (kPartyTableBack + kPartyWall) / 2;
constexpr Vec3 kChefEntrance{3.3f, kPartyFloor, kChefLane};
constexpr Vec3 kChefPlace{1.32f, kPartyFloor, kChefLane};
constexpr float kWalkTime = 3;

constexpr Vec3 kRaisedTilt{60, 0, 0};  // where the managers leave the anchor
constexpr float kSwing = 8;
constexpr float kRiseTime = 2;

// How far the view leans toward the chef and steps back on a 4:3 screen, and looks down further where the balloons
// stand behind the dish: from higher up, they rise clear of what stands on its top.
constexpr float kLean = 0.16f, kStepBack = 0.06f, kLookDown = 4;
// How high above the table the view aims, whatever the dish: enough to keep the chef's hat in the picture as she jumps.
// Looking down further raises her hat toward the cheer; at 4:3, aiming higher by this much brings it back.
constexpr float kAim = 0.66f, kAimForLookDown = 0.1f;

Object& add_applauding_chef(Object& root, Vec3 centre) {
    Object& character = root.add_child("Character", {centre}).hide();
    const ChefParts chef = add_chef(character, {.at = kChefEntrance, .angles = {0, 65, 0}}, kChefHeight);
    chef.object.add<CharacterGamePlay>()._anim = chef.animator;
    when_shown(chef.object, [&walker = chef.object] { glide(walker, kChefPlace, kWalkTime, Ease::OutSine); });
    return character;
}

// To and fro rather than all the way round, which would lose the chef's face.
TweenComponent& add_swing(Object& anchor) {
    auto& swing = anchor.add<RotationTween>();
    swing.from = kRaisedTilt;
    swing.to = kRaisedTilt + Vec3(0, kSwing, 0);
    swing.duration = 3.5f;
    swing.ease = Ease::InOutSine;
    swing.loop = Loop::PingPong;
    swing.disable();
    return swing;
}

Object& add_celebration(Object& root, Vec3 centre, float height) {
    Object& celebration = root.add_child("Celebration", {centre}).hide();
    add_fireworks(celebration, {-0.1f, 0.75f, kPartyWall - 0.2f}, 4.4f);
    add_particles(celebration, {0, height * 0.6f, 0}, twinkles(0.45f));
    return celebration;
}

}  // namespace

EndShow add_end_show(const Bakery& bakery, DecoratingManager& manager, Vec3 centre, float height) {
    Object& character = add_applauding_chef(bakery.root, centre);
    // The chef stands to the right of the dish. A narrower screen loses the sides of the picture, so there the view
    // leans toward her and steps back a little, to keep her whole.
    const float narrow = narrowness(16.f / 9), down = balloons_narrowness();
    const TableView view{.target = centre + Vec3(0.26f + kLean * narrow, kAim + kAimForLookDown * narrow, 0),
                         .distance = 2.6f * (1 + kStepBack * narrow),
                         .pitch = 15 + kLookDown * down,
                         .yaw = -5};
    steer_lens(character, bakery.rig, view, manager.animSpeed + kRiseTime + 0.05f);
    manager.character = character;
    manager._tweenRotOfCamera = add_swing(bakery.rig.anchor);

    const DonePopup popup = add_done_popup(bakery.ui.canvas);
    popup.home.on_click.add(manager, &DecoratingManager::RestartLevel);
    hint_tap(bakery.ui.hints, popup.home.object()).shown_while([&home = popup.home] { return has_popped_in(home); });
    return {add_celebration(bakery.root, centre, height), popup.object};
}
