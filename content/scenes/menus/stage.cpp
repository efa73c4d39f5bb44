/*
 * Sets up what the scenes stand on: a camera and backdrop matched to the canvas, marks for placing
 * models, the tablecloth and the greeting chef. The rule behind it is that 100 canvas units equal
 * one world unit at depth 0, so a model on a mark lines up with canvas pictures given the same
 * numbers. A stage also opens with a brief shield that swallows touches.
 */
#include "content/scenes/menus/stage.h"

#include "content/props/ui/banner.h"
#include "content/props/ui/interface.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/scenery.h"
#include "content/props/ui/typesetting.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

constexpr float kCanvasUnit = 0.01f;  // in the world, at z = 0
constexpr float kCameraDistance = 24;
constexpr float kBackdropDepth = 6;
constexpr float kDeafSeconds = 0.5f;

// An invisible image that takes touches for the first half second after it is enabled, so that a
// press meant for the scene before does not land on a button here. After that it stays, but lets
// touches through.
class OpeningShield : public Image {
    void on_enabled() override {
        color.a = 0;
        covers_screen = takes_touches = true;
        start(lift());
    }

    Routine lift() {
        co_await real_seconds(kDeafSeconds);
        covers_screen = takes_touches = false;
    }
};

}  // namespace

void add_opening_shield(Object& root) { add_canvas(root, "OpeningShield", kLoadingOrder).add<OpeningShield>(); }

Camera& add_stage(Object& root, TexturePtr backdrop) {
    add_opening_shield(root);
    constexpr float kHeight = kCanvasHeight * kCanvasUnit;
    Camera& camera = root.add_child("Camera", {.at = {0, 0, -kCameraDistance}}).add<Camera>();
    camera.object().tag = kMainCameraTag;
    // Makes the view at depth 0 exactly as high as the canvas: half the height over the distance
    // is the tangent of half the angle. A change to kCameraDistance keeps this true, as the
    // camera's place uses it too.
    camera.field_of_view = glm::degrees(2 * std::atan(kHeight / 2 / kCameraDistance));
    camera.background = palette::kSky;
    // At depth 6 the view is 30 / 24, or 1.25 times, as high as at 0, so the picture is enlarged
    // by that much to fill it.
    root.add_child("Backdrop", {.at = {0, 0, kBackdropDepth}})
        .add<SpriteRenderer>(std::move(backdrop), kHeight * (1 + kBackdropDepth / kCameraDistance));
    return camera;
}

Object& add_stage_mark(Object& root, std::string name, Vec2 at, float unit) {
    return root.add_child(std::move(name), {.at = Vec3(at * kCanvasUnit, 0), .scale = Vec3(unit * kCanvasUnit)});
}

void add_tablecloth(Object& canvas, float height, const Tone& tone) {
    // Rounded up and 2 wider, so that a fractional screen width shows no gap at the sides.
    const Vec2 size(std::ceil(canvas_size().x) + 2, height);
    add_image(add_anchor(canvas, Anchor::kBottom), "Tablecloth", tablecloth_picture(size, tone), {0, height / 2});
}

ChefParts add_host(Object& mark, float height, ChefLook look) {
    const ChefParts chef = add_chef(mark, {}, height, look);
    // The ground is only painted and the camera looks along it, so the shadow is an upright picture too.
    const TexturePtr blob =
        paint(128, 32, [](Painter& p) { p.oval(64, 16, 50, 6).shadow(0, 9, with_alpha(palette::kPlum, 0.35f)); });
    chef.object.add_child("Shadow").add<SpriteRenderer>(blob, height / 8).billboard = true;
    return chef;
}

void add_greeting(Object& root, Object& canvas, ChefLook look, std::string first_line, std::string second_line) {
    add_chef(add_stage_mark(root, "ChefFrame", {-140, -52}, 226), {}, 1.6f, look).animator.set_trigger("Wave");
    const SpeechBubble bubble = add_speech_bubble(canvas, "Bubble", {-14, 180}, {310, 112});
    bubble.object.add<PopIn>(0.3f);
    add_text(bubble.body, "Line", std::move(first_line), typesetter({280, 44}, {31, rgb(0x8A5CE0)}), {0, 23});
    add_text(bubble.body, "Line", std::move(second_line), typesetter({280, 56}, {43, palette::kPink.mid}), {0, -18});
    for (Vec3 twinkle : {Vec3(-320, 196, 12), Vec3(40, 92, 12), Vec3(316, 104, 10)}) {
        add_twinkle(canvas, twinkle, twinkle.z);
    }
}
