// What the sauce bar and the topping bar share.
#pragma once

#include "content/props/ui/side_bar.h"
#include "content/scenes/burger/table/table.h"
#include "games/burger/side_bar_item.h"

namespace Burger {

inline bool is_in_place(const Object& bar) {
    return bar.is_active() && bar.local_position() == BurgerMakingMANAGER::kBarShown;
}

// Hidden. The manager only shows it the first time, so it then slides in by itself.
inline SideBar add_burger_bar(const Stage& stage, const std::string& name, const std::vector<TexturePtr>& pictures,
                              const Tone& tone) {
    constexpr Vec3 kShown = BurgerMakingMANAGER::kBarShown;
    SideBar bar = add_side_bar(stage.ui.canvas, name, pictures, {.shown_at = Vec2(kShown.x, kShown.y), .tone = tone});
    bar.object.name += "Bar";
    slides_in(bar.object.hide().set_local_position(kShown), {300, 0, 0});
    when_shown(bar.object, [] { sounds().PlaySidebarSound(); });
    return bar;
}

template <class Item>
Item& add_item(const SideBarItem& tile) {
    Item& item = tile.object.add<Item>();
    item.imgOfThis = tile.image;
    item.videoIcon = add_lock_badge(tile);
    item.keyToCheck = "Burger" + tile.object.name;
    tile.events.on_down.add(item, &SideBarButton::ObjectPointerDown);
    tile.events.on_up.add(item, &SideBarButton::ObjectPointerUp);
    return item;
}

}  // namespace Burger
