#pragma once

#include "content/art/model.h"
#include "content/scenes/bakery/decorating_controls.h"
#include "engine/render/camera.h"
#include "games/cupcake_pancake/toppings.h"

SideBar add_topping_tray(const Bakery& bakery, const std::string& name, const std::vector<Model>& models,
                         const Tone& tone, CupCake_CupCakeMoveable& follower);

template <class Picker>
struct ToppingBar {
    SideBar bar;  // hidden, in its place
    Picker& picker;
};

// A side bar of those models, with the follower that carries them and the picker that applies them. `picker_field`
// is where an item keeps its picker.
template <class Item, class Picker>
ToppingBar<Picker> add_topping_bar(const Bakery& bakery, const std::string& name, const std::vector<Model>& models,
                                   const Tone& tone, Ref<Picker> Item::*picker_field) {
    Object& carrier = add_follower_object(bakery.rig, name + "Follower");
    auto& follower = carrier.add<CupCake_CupCakeMoveable>();
    auto& picker = carrier.add<Picker>();
    picker.camera = bakery.rig.camera;
    const SideBar bar = add_topping_tray(bakery, name, models, tone, follower);
    for (size_t i = 0; i < models.size(); ++i) {
        Item& item = add_item<Item>(bar, i);
        item.moveableMaskBrush = carrier;
        item._cupCake_CupCakeMoveable = follower;
        item.*picker_field = picker;
    }
    return {bar, picker};
}

// A hidden child that springs up each time it is shown: one variant of a layer.
Object& add_variant(Object& layer, const SharedModel& model);
