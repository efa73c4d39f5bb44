#include "content/scenes/menus/stage.h"

#include "content/props/ui/interface.h"
#include "content/props/ui/scenery.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

constexpr float kCanvasUnit = 0.01f;  // in the world, at z = 0
constexpr float kCameraDistance = 24;
constexpr float kBackdropDepth = 6;
constexpr float kDeafSeconds = 0.5f;

class OpeningShield : public Image {
    void on_created() override {
        color.a = 0;
        covers_screen = takes_touches = true;
        start(lift());
    }

    Routine lift() {
        co_await real_seconds(kDeafSeconds);
        object().hide();
    }
};

}  // namespace

void add_stage(Object& root, TexturePtr backdrop) {
    add_canvas(root, "OpeningShield", kLoadingOrder).add<OpeningShield>();
    constexpr float kHeight = kCanvasHeight * kCanvasUnit;
    Camera& camera = root.add_child("Camera", {.at = {0, 0, -kCameraDistance}}).add<Camera>();
    camera.object().tag = kMainCameraTag;
    camera.field_of_view = glm::degrees(2 * std::atan(kHeight / 2 / kCameraDistance));
    camera.background = palette::kSky;
    root.add_child("Backdrop", {.at = {0, 0, kBackdropDepth}})
        .add<SpriteRenderer>(std::move(backdrop), kHeight * (1 + kBackdropDepth / kCameraDistance));
}

Object& add_stage_mark(Object& root, std::string name, Vec2 at, float unit) {
    return root.add_child(std::move(name), {.at = Vec3(at * kCanvasUnit, 0), .scale = Vec3(unit * kCanvasUnit)});
}

void add_tablecloth(Object& canvas, float height) {
    const Vec2 size(std::ceil(canvas_size().x) + 2, height);
    add_image(add_anchor(canvas, Anchor::kBottom), "Tablecloth", tablecloth_picture(size, palette::kPink),
              {0, height / 2});
}
