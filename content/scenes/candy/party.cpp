#include "content/props/party.h"
#include "content/props/chef.h"
#include "content/props/staging.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/popups.h"
#include "content/props/viewpoint.h"
#include "content/scenes/candy/sweet_shop.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween_component.h"
#include "games/common/moves.h"

namespace {

constexpr float kFloor = -2, kTableBack = 3.4f, kWall = 6;
// The camera swings from the right of the plate to just left of its front and back, and no further: beyond that the
// right-hand apple's stick would cross the chef's face.
constexpr float kSwingFrom = -20, kSwingTo = 2;
constexpr float kRiseTime = 1.5f;
constexpr float kChefHeight = 3.2f;

void add_table(const SweetShop& shop) {
    const Tint color = shop.recipe.party;
    Object& party = shop.root.add_child("PartyTable", {kPlatePlace});
    add_model(party, "Table", {{0, kFloor, kTableBack - 4.5f}}, checked_table({26, -kFloor, 9}, .45f, color));
    Model room;
    room.add(party_backdrop({40, 10}, color), at(0, kFloor - .5f, kWall))
        .add(tile(40, 6), at(0, kFloor, kWall - 3), unlit(color.paler(.7f)));
    add_model(party, "Room", {}, room);
    for (float left : {-15.f, -10.f, -5.f, 0.f, 5.f, 10.f}) {
        add_model(party, "Flags", {}, bunting({left, 2.7f, kWall - .2f}, {left + 5, 2.7f, kWall - .2f}, 8));
    }
    // The swing carries what stands beside the plate across the picture, the balloons behind the left-hand apple:
    // nearer the plate they, or the gift at their foot, would pass behind its stick or its side. A narrower screen
    // loses the sides of the picture, and the sprinkles' bar covers its left while the camera rises from the plate, so
    // there the balloons are smaller, stand a little nearer and turn their left-hand one away, to stay whole and clear
    // of the bar, of the buttons in the top corner and of the left-hand apple, and the treats stand nearer, in front of
    // the chef. On the widest the balloons stand low enough to keep clear of the buttons as the swing carries them to
    // the left.
    const float narrow = narrowness(20.f / 9);
    add_model(party, "Balloons", {{-3.75f + .2f * narrow, 0, 2}, kUp * 45.f * narrow},
              balloon_bunch(2.2f - .65f * narrow));
    add_model(party, "Treats", {{3.9f - narrow, 0, 1.9f}}, Model().stand(macaron_plate(.7f), at()));
    // Only a wide screen has room for a second gift beyond them.
    if (narrow < .6f) {
        add_model(party, "Gift", {{-4.7f + .6f * narrow, 0, 1.7f}},
                  Model().stand(gift(.9f, 0xFFD957, 0xFF74A4), at().turn(-20)));
    }
}

// To and fro rather than all the way round, which would lose the faces.
Object& add_orbit(Object& root) {
    Object& pivot = root.add_child("Orbit", {kPlatePlace, kUp * kSwingFrom});
    auto& swing = pivot.add<RotationTween>();
    swing.from = kUp * kSwingFrom;
    swing.to = kUp * kSwingTo;
    swing.duration = 5;
    swing.ease = Ease::InOutSine;
    swing.loop = Loop::PingPong;
    swing.disable();
    return pivot;
}

Object& add_celebration(const SweetShop& shop) {
    Object& celebration = shop.root.add_child("Celebration", {kPlatePlace}).hide();
    add_fireworks(celebration, {0, 1.7f, kWall - .8f}, 10);
    add_particles(celebration, kUp * .8f, twinkles(1.6f));
    // The chef stands behind the table to the right of the plate, and the swing of the camera carries her across the
    // picture. A narrower screen loses the sides of it, so there she stands nearer the plate, and the view steps back
    // and leans toward her, to keep her whole. She is small enough, and stands low enough, for her hat to stay below
    // the top of the picture as she springs up.
    const float narrow = narrowness(20.f / 9);
    const Vec3 place{3.5f - .5f * narrow, -.9f, kTableBack + .9f};
    const ChefParts chef = add_chef(celebration, {place - kUp * 3.5f, {0, 15, 0}}, kChefHeight, ChefLook::Mina);
    when(
        chef.object, [] { return true; },
        [=, &camera = *shop.manager.cameraGO, &sounds = shop.sounds] {
            const Pose view = viewpoint({.45f * narrow, .78f, 0}, 4.5f + 1.9f * narrow, 17);
            glide_and_turn(camera, view.at, view.angles, kRiseTime, Ease::InOutSine);
            glide(chef.object, place, .7f, Ease::OutBack);
            chef.animator.set_trigger("Clap2");
            sounds.PlayGoodJobSound();
        });
    return celebration;
}

}  // namespace

void add_candy_party(const SweetShop& shop) {
    MANAGER_HalloweenCandy& manager = shop.manager;
    add_table(shop);
    manager.cameraAnimParent = add_orbit(shop.root);
    manager.particleFinal = add_celebration(shop);

    // It takes the place of the sprinkles' tick, so it waits out a double tap.
    Button& done = add_corner_button(shop.ui.canvas, "ShowDone", Icon::Next, Anchor::kBottomRight);
    done.on_click.add(manager, &MANAGER_HalloweenCandy::DoneButtonForPopupEnable);
    manager.animDoneBtn = done.object().hide();
    every_step(done.object(),
               [&] { done.interactable = !is_tweening(manager.sprinkleBar) && !is_tweening(manager.cameraGO); });
    hint_tap(shop.ui.hints, done.object()).shown_while([&done] { return done.interactable; });

    const DonePopup popup = add_done_popup(shop.ui.canvas);
    popup.home.on_click.add(manager, &MANAGER_HalloweenCandy::FinalDoneButton);
    hint_tap(shop.ui.hints, popup.home.object()).shown_while([&home = popup.home] { return has_popped_in(home); });
    manager.donePopup = popup.object;
}
