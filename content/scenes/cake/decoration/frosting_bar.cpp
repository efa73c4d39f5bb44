/*
 * Lets the child paint by laying small coloured stamps on a plane far from the room, which a
 * camera of its own films into the frosting texture. The cake's coat wears that texture, so a
 * stamp on the plane shows as a dab on the cake. A brush has one index for its stamp template,
 * bag, picture and bar item. The painter is built first, because the sound, the items and the hint
 * all need its cursor.
 */
#include "content/art/attach.h"
#include "content/art/painter.h"
#include "content/props/food/sweets.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/staging.h"
#include "content/props/stamp_renderer.h"
#include "content/scenes/cake/decoration/decorating.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int kRainbow = kItemsInBar - 1;
// Holds the plain brushes alone: `at(kRainbow)` would throw, so each use tests for the rainbow
// first.
constexpr std::array<Tint, kRainbow> kFrostings{0xFF9DBE, 0xFFF8EE, 0x8FE8CC, 0xFFDF6B, 0x8AD4FF, 0xC3A2FF, 0x96552F};

// Far below the room, at the depth where the cursor is always put. The plane is one unit wide.
constexpr Vec3 kStampPlane{0, -60, 5};
constexpr int kStampLayer = 8;
constexpr float kStampWidth = 0.2f;
constexpr float kStampsPerRainbow = 420;
constexpr size_t kStampsOfAGoodTry = 240;

// The three channels follow one cosine, a third of a turn apart, and repeat whenever `along` grows
// by 1. They stay between 0.52 and 1, which keeps the colours pastel: 0 gives (1, 0.66, 0.66), a
// light red.
Tint rainbow(float along) {
    const Vec3 wave = glm::cos(kTau * (along - Vec3(0, 1, 2) / 3.f));
    return Color(glm::min(0.8f + 0.28f * wave, 1.f), 1);
}

Model frosting_swirl(int brush) {
    Shape swirl = swirl_shape(40, 18);
    swirl.paint([brush](Vec3 point) { return brush == kRainbow ? rainbow(point.y * 0.62f) : kFrostings.at(brush); });
    return Model(swirl, {Tint(), 0.35f});
}

std::vector<Template> stamp_templates() {
    const MeshPtr quad = share(panel(kStampWidth, kStampWidth));
    const TexturePtr dab = paint(64, 64, [](Painter& p) {
        // Solid to 28 pixels and clear from 31, so the dab is round and soft-edged within its
        // square quad.
        p.background(radial({32, 32}, 28, 31, palette::kWhite, with_alpha(palette::kWhite, 0)));
    });
    const MaterialPtr material = make_material({.shading = Shading::Unlit, .blend = Blend::Alpha, .texture = dab});
    std::vector<Template> templates;
    for (int brush = 0; brush < kItemsInBar; ++brush) {
        templates.push_back([=, laid = 0](Object& plane) mutable -> Object& {
            Object& stamp = plane.add_child("Stamp" + std::to_string(brush));
            stamp.tag = "MaskQuad";
            stamp.layer = kStampLayer;
            // `laid` grows in the rainbow's template alone, as the other arm is not evaluated
            // there: its first stamp takes colour 0, the 106th 105 / 420 = 0.25, and the 421st
            // starts the round again.
            stamp.add<StampRenderer>(quad, material).tint =
                brush == kRainbow ? rainbow(laid++ / kStampsPerRainbow) : kFrostings.at(brush);
            // Tiny, so that only a stamp which the new colour hides anyway is rubbed out.
            stamp.add<BoxCollider>(Vec3(0.004f));
            return stamp;
        });
    }
    return templates;
}

MaskCursor& add_painter(const Decorating& decorating, const TexturePtr& frosting) {
    Object& plane = decorating.picker.object().add_child("StampPlane", {kStampPlane});
    Camera& film = plane.add_child("StampCamera", {{0, 0, -1}}).add<Camera>();
    film.orthographic = true;
    // Half the height of the picture, so the film takes in exactly the one unit of the plane; a
    // stamp of 0.2 is then a fifth of the texture, about 102 pixels.
    film.orthographic_size = 0.5f;
    // Stamps add to what the texture already holds; clearing would start each frame from an empty
    // picture.
    film.clears = false;
    film.layers = 1u << kStampLayer;
    film.target = frosting;
    // The room's camera gives up the stamps' layer, which is left to the film.
    decorating.bakery.rig.camera.layers &= ~film.layers;

    Object& tip = plane.add_child("BrushCursor").hide();
    tip.add<BoxCollider>(Vec3(0.008f)).as_trigger();
    add_kinematic_body(tip);
    auto& cursor = tip.add<MaskCursor>();
    cursor.maskObject = stamp_templates();
    cursor.containerOfMask = plane.add_child("Stamps");
    cursor._rayCastToCake = decorating.picker;
    cursor._cakeManager = decorating.manager;

    auto& placer = plane.add<CakeMaskBrush>();
    placer.brushCursor = tip;
    placer.brushContainer = plane;
    placer.sceneCamera = decorating.bakery.rig.camera;
    placer.RT_Cam = film;
    return cursor;
}

// A glint where the finger meets the cake.
void add_cursor_glint(RayCastToCake& picker) {
    Object& glint = picker.object().add_child("CursorGlint");
    auto& sprite = glint.add<SpriteRenderer>(paint(64, 64, [](Painter& p) { p.sparkle(32, 32, 28); }), 0.13f);
    sprite.billboard = sprite.on_top = true;
    picker.srOfCursor = sprite;
    // Runs on the picker, so that it goes on while the glint is switched off. Without a hit the
    // glint keeps its last place.
    every_step(picker.object(), [&glint, &picker] {
        glint.set_active(pointer_held());
        if (picker.hit) glint.set_position(picker.hit->point);
    });
}

Cake_MoveableMaskBrush& add_piping_bags(const CameraRig& rig) {
    auto& follower = add_follower_object(rig, "PipingBags").add<Cake_MoveableMaskBrush>();
    follower.cursorOffset = {2, 4};
    for (int brush = 0; brush < kItemsInBar; ++brush) {
        const Model bag = piping_bag(0.24f, brush == kRainbow ? Tint(0xFF9F4A) : kFrostings.at(brush));
        follower.maskBrush.push_back(add_model(follower.object(), "Bag", {.angles = {0, 0, -38}}, bag).hide());
    }
    return follower;
}

void add_piping_sound(MaskCursor& cursor, SoundController& sounds) {
    every_step(cursor.object(), [&cursor, &sounds, was_piping = false]() mutable {
        const bool is_piping = cursor.canMask && cursor._rayCastToCake->canDraw;
        if (is_piping) keep_playing(sounds._pastrFillToCupSound);
        // `exchange` yields the previous step's state, so the stop is called once, in the step
        // where piping ends, and not in each silent one.
        if (std::exchange(was_piping, is_piping) && !is_piping) sounds.StopPastryFillToCupSound();
    });
}

}  // namespace

void add_frosting_bar(const Decorating& decorating, const TexturePtr& frosting) {
    MaskCursor& cursor = add_painter(decorating, frosting);
    add_cursor_glint(decorating.picker);
    add_piping_sound(cursor, decorating.bakery.sounds);
    Cake_MoveableMaskBrush& bags = add_piping_bags(decorating.bakery.rig);

    std::vector<TexturePtr> pictures;
    for (int i = 0; i < kItemsInBar; ++i)
        pictures.push_back(portrait(kItemPictureSize, [i] { return frosting_swirl(i); }));
    const SideBar bar = add_side_bar(decorating.bars, "Frosting", pictures);
    for (int i = 0; i < kItemsInBar; ++i) {
        auto& item = add_item<Cake_SidebarMaskBrush>(bar, i);
        item.cakeCameraRotate = decorating.manager.cameraRotate;
        item.moveableMaskBrush = bags.object();
        item._cakeMoveableMaskBrush = bags;
        item._maskCursor = cursor;
    }
    decorating.manager.maskingSidebar = bar.object.hide();
    add_hints(decorating, CakeState::Masking, bar,
              [stamps = cursor.containerOfMask] { return stamps->children().size() >= kStampsOfAGoodTry; });
}
