// The buttons and side-bar wiring that the bakery's dishes are decorated with.
#pragma once

#include "content/props/ui/side_bar.h"
#include "content/scenes/bakery/bakery.h"
#include "games/common/finger_follower.h"
#include "games/common/pick_up_item.h"

struct StateButtons {
    Button& previous;  // "Previous"
    Button& next;      // "Next"
};

// Hidden, in the bottom corners, and wired to the manager's two fields; bind their clicks. Each looks pale while it
// leads nowhere, and for a moment after a click, so that a double tap does not skip a bar.
StateButtons add_state_buttons(Object& parent, DecoratingManager& manager, std::function<bool()> can_go_back,
                               std::function<bool()> can_go_on);
// "Done": hidden, beside the next button.
Button& add_done_button(Object& parent);

void wire_item(PickUpItem& item, const SideBarItem& tile, int index);

// Makes tile `index` of the bar an item of that kind.
template <class Item>
Item& add_item(const SideBar& bar, int index) {
    const SideBarItem& tile = bar.items.at(index);
    Item& item = tile.image.object().add<Item>();
    wire_item(item, tile, index);
    return item;
}

// A hidden object for a follower, just in front of the lens. It twinkles, so that something is in hand at once.
Object& add_follower_object(const CameraRig& rig, std::string name);
// Gives the follower the pictures of its side bar.
void add_follower_pictures(FingerFollower& follower, const std::vector<TexturePtr>& pictures);
