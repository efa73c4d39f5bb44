#include "content/scenes/bakery/topping_bar.h"

#include "content/art/attach.h"
#include "content/props/staging.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "games/cupcake_pancake/toppings.h"

namespace {

constexpr float kFollowerDistance = .8f;

}  // namespace

ToppingBar add_topping_bar(const Bakery& bakery, const std::string& name, const std::vector<Model>& items,
                           const Tone& tone) {
    Object& carrier = bakery.rig.lens.add_child(name + "Follower", {{0, 0, kFollowerDistance}}).hide();
    auto& follower = carrier.add<CupCake_CupCakeMoveable>();
    std::vector<TexturePtr> pictures;
    for (const Model& item : items) {
        pictures.push_back(portrait(160, [item] { return item; }));
        Object& held = carrier.add_child("Held").hide();
        held.add<SpriteRenderer>(pictures.back(), .16f);
        follower.maskBrush.push_back(held);
    }
    SideBar bar = add_side_bar(bakery.ui.canvas, name, pictures, {.tone = tone});
    bar.object.set_local_position(Vec3(0)).hide();
    return {bar, follower};
}

void wire_topping_item(const Bakery& bakery, const ToppingBar& bar, int index, ToppingItem& item,
                       ToppingPicker& picker) {
    const SideBarItem& tile = bar.bar.items.at(index);
    picker.camera = bakery.rig.camera;
    item.moveableMaskBrush = bar.follower.object();
    item._cupCake_CupCakeMoveable = bar.follower;
    item.videoIcon = add_lock_badge(tile);
    tile.events.on_down.add(item, &ToppingItem::ObjectPointerDown, index);
    tile.events.on_up.add(item, &ToppingItem::ObjectPointerUp);
}

Object& add_variant(Object& layer, const SharedModel& model) {
    Object& variant = add_model(layer, "Variant", {}, model).hide();
    when_shown(variant, [&variant] { resize(variant.set_local_scale(.6f), Vec3(1), .3f, Ease::OutBack); });
    return variant;
}
