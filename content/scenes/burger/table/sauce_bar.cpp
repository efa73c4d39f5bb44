/*
 * Lets the player paint sauce on the bun and lay a lettuce leaf there. Nothing is painted on the
 * bun itself: a brush puts coloured stamps on a small plane elsewhere, an orthographic camera
 * films them into a texture, and a thin cap on the bun wears that texture. The picker's ray into
 * the scene links the finger to the brush. The texture has to come first, as the cap and the film
 * camera share it, then the picker, whose camera the brush alters, and last the bar, whose tiles
 * take the cursor, the placer and the leaf.
 */
#include "content/art/painter.h"
#include "content/props/food/savouries.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/packets.h"
#include "content/props/stamp_renderer.h"
#include "content/props/ui/buttons.h"
#include "content/scenes/burger/table/side_bars.h"
#include "content/sound/effects.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "games/burger/sauce.h"
#include "presentation/object_mask_brush.h"

namespace Burger {

namespace {

using Manager = BurgerMakingMANAGER;

struct Sauce {
    Tint color;
    Emblem emblem;
};
// A sauce's index serves three times: as its tile's place in the bar, as that tile's maskNumber
// and as the place of its stamp template. The lettuce tile follows after the last sauce.
constexpr std::array<Sauce, 3> kSauces{
    {{kKetchup, Emblem::Tomato}, {kMustard, Emblem::Star}, {0x8FD95A, Emblem::Leaf}}};

// Far below the room, at the depth where the cursor is always put. The plane is one unit wide.
constexpr Vec3 kStampPlane{0, -60, 5};
// The film camera sees this layer alone and the scene's camera has it taken away, so stamps reach
// the texture but not the picture of the room.
constexpr int kStampLayer = 8;
// In units of the stamp plane, which the cap shows from edge to edge: .15 of the 384 texels is
// about 58, and .15 of the cap's .112 width about .017.
constexpr float kStampWidth = .15f;
constexpr size_t kStampsOfAGoodTry = 50;

Model sauce_bottle(int sauce, float height) {
    return squeeze_bottle(height, {"", kSauces.at(sauce).emblem, 0xFF9A55}, kSauces.at(sauce).color);
}

// It runs a little over the bun's edge, so that it shows in the finished burger.
void add_sauce_layer(Object& burger, const TexturePtr& painted) {
    constexpr float r = kBunWidth * .508f;
    const Profile cap{{r, -.011f}, {r, -.007f}, {r * .96f, -.002f}, {r * .86f, .0008f}, {r * .5f, .0008f}, {0, .0008f}};
    const MeshPtr mesh = share(lathe(cap, 32, 0).map_from_above(Vec2(2 * r)));
    Object& layer = burger.add_child("Sauce", {kUp * kOnBun});
    layer.tag = "KetchupMesh";
    layer.add<MeshRenderer>(mesh, make_material({.blend = Blend::Alpha, .texture = painted, .gloss = .9f}));
    layer.add<MeshCollider>(mesh);
}

RayCastToObject& add_picker(const Stage& stage) {
    Object& object = stage.root.add_child("SaucePicker").hide();
    auto& picker = object.add<RayCastToObject>();
    picker.camera = stage.camera.require<Camera>();
    // A ray that met nothing would leave the brush painting.
    object.add_child("Table", {on_table(1)}).add<BoxCollider>(Vec3(20, .1f, 20), -kUp * .05f);

    Object& glint = object.add_child("CursorGlint");
    auto& sprite = glint.add<SpriteRenderer>(paint(64, 64, [](Painter& p) { p.sparkle(32, 32, 28); }), .018f);
    sprite.billboard = sprite.on_top = true;
    picker.srOfCursor = sprite;
    // While the ray has no hit, the glint stays where it last was.
    every_step(object, [&] {
        glint.set_active(pointer_held());
        if (picker.hit) glint.set_position(picker.hit->point);
    });
    return picker;
}

// Gives one template per sauce, in the order of kSauces. All stamps share a single mesh and
// material and differ by their renderer's tint, so a long stroke makes no new ones.
std::vector<Template> stamp_templates() {
    const MeshPtr dab = share(Model().add(disc(kStampWidth / 2, 20), at().pitch(-90)).merged());
    const MaterialPtr material = make_material({.shading = Shading::Unlit, .blend = Blend::Alpha});
    std::vector<Template> templates;
    for (size_t sauce = 0; sauce < kSauces.size(); ++sauce) {
        templates.push_back([=](Object& plane) -> Object& {
            Object& stamp = plane.add_child("Stamp" + std::to_string(sauce));
            stamp.tag = "MaskQuadBurger";
            stamp.layer = kStampLayer;
            stamp.add<StampRenderer>(dab, material).tint = kSauces.at(sauce).color;
            stamp.add<BoxCollider>(Vec3(.01f));
            return stamp;
        });
    }
    return templates;
}

struct Brush {
    MaskCursor& cursor;
    Object& placer;
};

Brush add_brush(const Stage& stage, Manager& manager, RayCastToObject& picker, const TexturePtr& painted) {
    Object& plane = stage.root.add_child("StampPlane", {kStampPlane}).hide();
    Camera& film = plane.add_child("StampCamera", {{0, 0, -1}}).add<Camera>();
    film.orthographic = true;
    // This is half the height of the view. With a square target the camera thus sees one unit by
    // one, the size of the plane.
    film.orthographic_size = .5f;
    film.background = Color(0);
    // What earlier frames drew stays in the texture, and new stamps are drawn over it.
    film.clears = false;
    film.layers = 1u << kStampLayer;
    film.target = painted;
    picker.camera->layers &= ~film.layers;

    Object& tip = plane.add_child("BrushCursor").hide();
    add_grip(tip, Vec3(.04f));
    auto& cursor = tip.add<MaskCursor>();
    cursor.maskObject = stamp_templates();
    cursor.containerOfMask = plane.add_child("Stamps");
    cursor._rayCastToObject = picker;
    cursor._manager = manager;

    auto& placer = plane.add_child("MaskBrush").hide().add<ObjectMaskBrush>();
    placer.brushCursor = tip;
    placer.brushContainer = plane;
    placer.sceneCamera = picker.camera;
    placer.RT_Cam = film;
    sound_while(plane, effects::piping, [&] { return placer.is_live() && picker.canDraw; });

    manager.plane = plane;
    manager.brushCursor = tip;
    return {cursor, placer.object()};
}

// Its origin is under the finger, at the height of the bun.
Object& add_follower(const Stage& stage, const Pose& pose, const Model& model) {
    Object& follower = stage.root.add_child("Follower", {on_table(1.25f)}).hide();
    follower.add<Burger_MaskingBottle>().yPos = kTableTop + kOnBun;
    add_model(follower, "Model", pose, model);
    when_shown(follower, [] { sounds().PlaySidebarSelectItemSound(); });
    return follower;
}

// The first hint drags the first bottle to the bun until 50 stamps lie on the plane or the leaf is
// shown; from then on the second points at the tick. Both wait for the bar to stop sliding, since
// is_in_place asks for its exact final position.
void add_confirm_button(const Stage& stage, Manager& manager, const SideBar& bar, Object& stamps) {
    Button& confirm = add_round_button(bar.object, "SauceDone", Icon::Tick, {-4, -300}, {.diameter = 104});
    confirm.on_click.add(manager, &Manager::MaskingDone);

    const auto is_waiting = [&manager, &tray = bar.object] { return manager.plane->is_active() && is_in_place(tray); };
    const auto has_tried = [&] {
        return stamps.children().size() >= kStampsOfAGoodTry || manager.lettuceGO->is_shown();
    };
    hint_drag(stage.ui.hints, bar.items.at(0).object, {manager.bunMade, kUp * kOnBun}).shown_while([=] {
        return is_waiting() && !has_tried();
    });
    hint_tap(stage.ui.hints, confirm.object()).shown_while([=] { return is_waiting() && has_tried(); });
}

}  // namespace

void add_sauce_bar(const Stage& stage, Manager& manager) {
    const TexturePtr painted = Texture::render_target(384, 384);
    add_sauce_layer(manager.bunMade, painted);
    RayCastToObject& picker = add_picker(stage);
    manager.rayCastToObject = picker.object();
    const Brush brush = add_brush(stage, manager, picker, painted);

    const Model leaf = lettuce_leaf(kBunWidth * 1.16f);
    // At .026 it lies just under the sauce layer's origin at .028. The sauce tiles are given it
    // too, not only the leaf's own tile.
    Object& lettuce = add_model(manager.bunMade, "LettuceBase", {kUp * (kOnBun - .002f)}, leaf).hide();
    when_shown(lettuce, [] { sounds().PlayDoneEffectSound(); });
    manager.lettuceGO = lettuce;

    std::vector<TexturePtr> pictures;
    for (size_t i = 0; i < kSauces.size(); ++i) {
        pictures.push_back(portrait(kBarPictureSize, [i] { return sauce_bottle(i, 1).transform(at().roll(-20)); }));
    }
    pictures.push_back(portrait(kBarPictureSize, [] { return lettuce_leaf(1); }, {55, 0, 0}));
    const SideBar bar = add_burger_bar(stage, "Sauce", pictures, palette::kOrange);
    manager.maskingBar = bar.object;

    constexpr float kBottleHeight = .075f;
    for (size_t i = 0; i < kSauces.size(); ++i) {
        auto& item = add_item<SidebarMaskingItem>(bar.items.at(i));
        // The bottle is modelled with its foot at the origin, so it is moved by its whole height
        // as well as rolled. That brings the nozzle's tip to the origin, which the follower keeps
        // under the finger.
        const Model nozzle_down =
            Model().add(sauce_bottle(i, kBottleHeight), at().roll(150).move(-kUp * kBottleHeight));
        item.bottleToEnabled = add_follower(stage, {kUp * .003f}, nozzle_down);
        item._maskCursor = brush.cursor;
        item.maskNumber = i;
        item.objectMaskBrush = brush.placer;
        item.lettuceBase = lettuce;
    }
    auto& item = add_item<SidebarMaskingLettuce>(bar.items.back());
    item.itemToEnabled = add_follower(stage, {.at = kUp * .006f, .scale = Vec3(.8f)}, leaf);
    item._rayCastToObject = picker;
    item.lettuceBase = lettuce;

    add_confirm_button(stage, manager, bar, brush.cursor.containerOfMask);
}

}  // namespace Burger
