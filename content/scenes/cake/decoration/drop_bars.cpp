/*
 * Builds the three side bars whose items are dragged and let go over the cake, and the layers and
 * toppers that they bring out. Each bar first fills a component on or under the cake with its
 * eight choices and paints a picture of each. It then calls `add_drop_bar`, which makes the items
 * and leaves the fields special to one kind to the caller's `wire`. A choice has the same index in
 * the component, the pictures and the bar.
 */
#include "content/art/attach.h"
#include "content/props/food/sweets.h"
#include "content/props/staging.h"
#include "content/props/ui/motion.h"
#include "content/scenes/cake/decoration/cake_shape.h"
#include "content/scenes/cake/decoration/decorating.h"
#include "content/scenes/cake/decoration/patterns.h"
#include "content/scenes/cake/decoration/toppers.h"
#include "engine/render/particle_system.h"

namespace {

constexpr Tint kSampleCake = 0xFFC9DC;
constexpr int kSparklesPerDrop = 22;

Shape glaze_shape() { return drip_glaze(kCakeRadius, kCakeHeight, 0.19f, 14); }

// An open band round the straight part of the side, 0.003 outside the sponge so that the two
// surfaces do not fight for the same depth. Multiplying u lays the pattern `repeats` times round
// the cake.
Shape trimming_shape(int repeats) {
    const float radius = kCakeRadius + 0.003f;
    Shape band = lathe({{radius, 0}, {radius, kCakeHeight - kCakeShoulder}}, 48, 0);
    for (Vertex& vertex : band.vertices) vertex.uv.x *= repeats;
    return band;
}

Model pearl_border() {
    constexpr int kPearls = 44;
    Model m;
    for (int i = 0; i < kPearls; ++i) {
        m.add(sugar_pearl(0.066f, i % 2 ? 0xFFD98A : 0xFFF6F0), at(polar(i * kTau / kPearls, kCakeRadius + 0.02f)));
    }
    return m;
}

// A side bar's picture: a plain cake that wears the pattern.
TexturePtr sample_picture(const TexturePtr& pattern, std::function<Shape()> shape, float stretch, float pitch) {
    const auto sample = [=] {
        Model m(cake_tier(kCakeRadius, kCakeHeight), dull(kSampleCake));
        return m.add(shape(), decal(pattern)).transform(at().scale(1, stretch, 1));
    };
    return portrait(kItemPictureSize, sample, {pitch, 0, 0});
}

// Hidden; the layer's component dresses it.
Object& add_layer(Object& cake, std::string name, TextureLayer& layer, Shape shape, float gloss, int order) {
    // `layer.tex` must be filled by now, as `at(0)` throws on an empty list. The component and the
    // renderer share this material, so a texture set through `layer.mat` shows on the cake.
    layer.mat = make_material({.blend = Blend::Alpha, .texture = layer.tex.at(0), .gloss = gloss});
    auto& renderer = cake.add_child(std::move(name)).hide().add<MeshRenderer>(share(std::move(shape)), layer.mat);
    renderer.order = order;
    return renderer.object();
}

// A bar of items that are let go over the cake; `wire` gives each item what is special to its kind.
template <class Item>
Object& add_drop_bar(const Decorating& decorating, CakeState state, const std::string& name, const Tone& tone,
                     const std::vector<TexturePtr>& pictures, const std::function<void(Item&)>& wire) {
    auto& follower = add_follower_object(decorating.bakery.rig, name + "InHand").add<Cake_UpperTextureTopping>();
    add_follower_pictures(follower, pictures);
    const SideBar bar = add_side_bar(decorating.bars, name, pictures, {.tone = tone});
    // Shared by the eight release handlers and the hint, which all outlive this call.
    const auto has_dropped = std::make_shared<bool>(false);
    for (int i = 0; i < kItemsInBar; ++i) {
        Item& item = add_item<Item>(bar, i);
        item.cakeCameraRotate = decorating.manager.cameraRotate;
        item.moveableMaskBrush = follower.object();
        item._cakeUpperTextureTopping = follower;
        item._rayCastToCake = decorating.picker;
        wire(item);
        // The captures bind to the picker and the sparkles themselves, not to `decorating`, which
        // is gone by the time a finger lifts. A release while `canChangeTex` is false gives no
        // sparkles and does not count as a try.
        bar.items[i].events.on_up.add([has_dropped, &picker = decorating.picker, &sparkles = decorating.sparkles] {
            if (!picker.canChangeTex) return;
            *has_dropped = true;
            sparkles.emit(kSparklesPerDrop);
        });
    }
    add_hints(decorating, state, bar, [has_dropped] { return *has_dropped; });
    return bar.object.hide();
}

Object& add_glaze_bar(const Decorating& decorating) {
    auto& layer = decorating.cake.add<Cake_TopTextureChange>();
    std::vector<TexturePtr> pictures;
    for (int i = 0; i < kItemsInBar; ++i) {
        layer.tex.push_back(glaze_pattern(i));
        pictures.push_back(sample_picture(layer.tex.back(), glaze_shape, 1, 45));
    }
    Object& glaze = add_layer(decorating.cake, "GlazeOnCake", layer, glaze_shape(), 0.85f, -1);
    return add_drop_bar<Cake_SidebarUpperTopping>(decorating, CakeState::UpperTopping, "Glaze", palette::kOrange,
                                                  pictures, [&](Cake_SidebarUpperTopping& item) {
                                                      item._cakeTopTextureChange = layer;
                                                      item.toppingGO = glaze;
                                                  });
}

// The tile's sample halves the repeats, which doubles the pattern's width, and stretches by 2,
// which doubles its height.
Object& add_trimming_bar(const Decorating& decorating) {
    auto& layer = decorating.cake.add<Cake_SideToppingTextureChange>();
    std::vector<TexturePtr> pictures;
    for (int i = 0; i < kItemsInBar; ++i) {
        layer.tex.push_back(trimming_pattern(i));
        // Twice life size, to be made out on a tile.
        pictures.push_back(sample_picture(
            layer.tex.back(), [] { return trimming_shape(kTrimmingRepeats / 2); }, 2, 12));
    }
    Object& trimming = add_layer(decorating.cake, "TrimmingOnCake", layer, trimming_shape(kTrimmingRepeats), 0.5f, -2);
    attach(trimming, pearl_border());
    return add_drop_bar<Cake_SidebarSideTopping>(decorating, CakeState::SideTopping, "Trimming", palette::kBlue,
                                                 pictures, [&](Cake_SidebarSideTopping& item) {
                                                     item._cakeSideToppingTextureChange = layer;
                                                     item.toppingGO = trimming;
                                                 });
}

Object& add_topper_bar(const Decorating& decorating) {
    // The half turn back cancels the cake's own, so a topper faces front when the cake stands at
    // `kCakeFacingFront`, the pose it turns to whenever a topper is shown.
    Object& top = decorating.cake.add_child("Toppers", {kUp * kCakeHeight, -kCakeFacingFront});
    auto& holder = top.add<Cake_Decoration>();
    holder._cakeManager = decorating.manager;
    std::vector<TexturePtr> pictures;
    for (int i = 0; i < kItemsInBar; ++i) {
        const Model model = topper(i);
        Object& on_cake = add_model(top, "TopperOnCake" + std::to_string(i), {}, model).hide();
        on_cake.add<PopIn>();
        when_shown(on_cake, [&cake = decorating.cake] { turn(cake, kCakeFacingFront, 0.8f, Ease::OutSine); });
        holder.decoration.push_back(on_cake);
        pictures.push_back(portrait(kItemPictureSize, [model] { return model; }, {15, 0, 0}));
    }
    return add_drop_bar<Cake_TopDecoration>(decorating, CakeState::TopDecoration, "Topper", palette::kPink, pictures,
                                            [&](Cake_TopDecoration& item) { item._cakeDecoration = holder; });
}

// A drop just above the cake, on its fruit or its topper, counts too.
void add_generous_target(const Decorating& decorating) {
    // The sphere bulges 0.452 above the cake's top, so a ray can stop on it before it reaches the
    // surface. It is therefore off before `UpperTopping` and while `cameraRotate` is shown. The
    // test relies on the order of the states in the enum.
    auto& target = decorating.cake.add<SphereCollider>(kCakeRadius, kUp * kCakeHeight);
    every_step(decorating.cake, [&target, &manager = decorating.manager] {
        target.set_enabled(manager._cakeGameState >= CakeState::UpperTopping && !manager.cameraRotate->is_shown());
    });
}

}  // namespace

// Needs `cameraRotate`, `doneBtn` and `forwardStateBtn` set in the manager beforehand, since the
// items and the hints take them over here.
void add_drop_bars(const Decorating& decorating) {
    decorating.manager.upperToppingSideBar = add_glaze_bar(decorating);
    decorating.manager.sideToppingSideBar = add_trimming_bar(decorating);
    decorating.manager.topDecorationSideBar = add_topper_bar(decorating);
    add_generous_target(decorating);
}
