/*
 * Makes the hidden tray of topping pictures and the variants that pop up on the dish.
 */
#include "content/scenes/bakery/topping_bar.h"

#include "content/art/attach.h"
#include "content/props/staging.h"

SideBar add_topping_tray(const Bakery& bakery, const std::string& name, const std::vector<Model>& models,
                         const Tone& tone, CupCake_CupCakeMoveable& follower) {
    std::vector<TexturePtr> pictures;
    // The pictures keep the order of the models, and the bar and the follower share them, so an
    // item's index means the same topping in both.
    for (const Model& model : models) pictures.push_back(portrait(160, [model] { return model; }));
    add_follower_pictures(follower, pictures);
    SideBar bar = add_side_bar(bakery.ui.canvas, name, pictures, {.tone = tone});
    bar.object.set_local_position(Vec3(0)).hide();
    return bar;
}

Object& add_variant(Object& layer, const SharedModel& model) {
    Object& variant = add_model(layer, "Variant", {}, model).hide();
    when_shown(variant, [&variant] { resize(variant.set_local_scale(.6f), Vec3(1), .3f, Ease::OutBack); });
    return variant;
}
