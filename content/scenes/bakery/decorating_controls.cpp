/*
 * Builds the on-screen controls for decorating a dish and joins them to the game's components:
 * corner buttons, side-bar tiles and the pictures held at a finger. The buttons start hidden, and
 * what a click leads to is left to the caller, while the manager is handed the objects of the
 * previous and next buttons. Pressing a tile passes its index to the item, and releasing it calls
 * the item again.
 */
#include "content/scenes/bakery/decorating_controls.h"

#include "content/props/effects.h"
#include "content/props/staging.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/motion.h"
#include "engine/render/sprite_renderer.h"
#include "games/cake/decorating_manager.h"

namespace {

constexpr double kRestAfterClick = 0.45;
constexpr float kFollowerDistance = 1;
constexpr float kFollowerPictureSize = 0.17f;

Button& add_state_button(Object& parent, std::string name, Icon icon, Vec2 corner, std::function<bool()> leads_on) {
    Button& button = add_corner_button(parent, std::move(name), icon, corner);
    // Shared by the click handler and the step below, so it has to outlive this call. Starting at
    // 0, it holds nothing back before the first click.
    const auto rests_until = std::make_shared<double>(0);
    button.on_click.add([rests_until] { *rests_until = real_time() + kRestAfterClick; });
    // Worked out afresh at each step, so a value set elsewhere does not last. A click at 10.0
    // keeps the button off until 10.45, whatever leads_on would say.
    every_step(button.object(), [=, &button] { button.interactable = real_time() >= *rests_until && leads_on(); });
    button.object().hide().add<PopIn>();
    return button;
}

}  // namespace

StateButtons add_state_buttons(Object& parent, DecoratingManager& manager, std::function<bool()> can_go_back,
                               std::function<bool()> can_go_on) {
    const StateButtons buttons{add_state_button(parent, "Previous", Icon::Previous, Anchor::kBottomLeft, can_go_back),
                               add_state_button(parent, "Next", Icon::Next, Anchor::kBottomRight, can_go_on)};
    manager.previousStateBtn = buttons.previous.object();
    manager.forwardStateBtn = buttons.next.object();
    return buttons;
}

Button& add_done_button(Object& parent) {
    Button& done = add_corner_button(parent, "Done", Icon::Tick, Anchor::kBottomRight, 1, {.diameter = 104});
    done.object().hide().add<PopIn>();
    return done;
}

void wire_item(PickUpItem& item, const SideBarItem& tile, int index) {
    // Every item of these dishes is free: the item hides its badge a step after it starts, which would let it flash as
    // the bar first shows.
    item.videoIcon = add_lock_badge(tile).hide();
    tile.events.on_down.add(item, &PickUpItem::ObjectPointerDown, index);
    tile.events.on_up.add(item, &PickUpItem::ObjectPointerUp);
}

Object& add_follower_object(const CameraRig& rig, std::string name) {
    // As a child of the lens, it moves and turns with the view.
    Object& follower = rig.lens.add_child(std::move(name), {{0, 0, kFollowerDistance}}).hide();
    ParticleRecipe trail = twinkles(0.035f);
    trail.rate = 40;
    trail.life = 0.45f;
    trail.size = {0.6f, 1.2f};
    add_particles(follower, Vec3(0), trail);
    return follower;
}

// Appends one hidden object per picture, in the order given; a second call would add to the list,
// not replace it.
void add_follower_pictures(FingerFollower& follower, const std::vector<TexturePtr>& pictures) {
    for (const TexturePtr& picture : pictures) {
        // Above the finger, which would hide it.
        Object& held = follower.object().add_child("Held", {{0, kFollowerPictureSize * 0.3f, 0}}).hide();
        held.add<SpriteRenderer>(picture, kFollowerPictureSize).on_top = true;
        follower.maskBrush.push_back(held);
    }
}
