/*
 * Builds the mode in which the finished cake is photographed before a meadow or a live camera
 * picture. Showing the mode's object starts it: PhotoSet then remembers the lens, swaps the party
 * for the backdrop and takes up the photo pose. The shutter captures, puts the old view back and
 * hides the mode, so the next showing starts afresh. CameraTest works on the same rig and is
 * handed the live plane, the viewfinder and the controls it needs.
 */
#include "content/art/attach.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/staging.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/pictures.h"
#include "content/props/ui/scenery.h"
#include "content/scenes/bakery/table_view.h"
#include "content/scenes/cake/decoration/cake_shape.h"
#include "content/scenes/cake/decoration/decorating.h"
#include "engine/render/camera.h"
#include "presentation/camera_test.h"

namespace {

constexpr TableView kPhotoView{.target = kTablePlace + Vec3(0, 0.52f, 0), .distance = 2.45f, .pitch = 16};
constexpr float kBackdropDistance = 3.6f;
constexpr Vec2 kUnderPause{56, -158};
constexpr float kFlashTime = 0.7f;

// A painted meadow that fills the picture, and before it the plane on which a device's camera shows. It is hidden.
Object& add_backdrop(Object& lens) {
    // As a child of the lens, the backdrop keeps its place in the view wherever the camera goes.
    Object& backdrop = lens.add_child("PhotoBackdrop", {{0, 0, kBackdropDistance}}).hide();
    // This is the height seen at the backdrop's distance: a field of view of 40 degrees would give
    // 2 * 3.6 * tan(20) = 2.62. It is worked out from the photo pose, so the meadow fits that
    // field of view and not the child's own.
    const float height = 2 * kBackdropDistance * std::tan(glm::radians(kPhotoView.field_of_view / 2));
    const float width = height * canvas_size().x / kCanvasHeight;
    add_model(backdrop, "Meadow", {}, Model(panel(width, height), unlit({}, meadow_picture(canvas_size()))));
    // The live plane keeps a shape of 4:3 and grows until it covers the view. For a view 4.66 wide
    // and 2.62 high it becomes 4.66 by 3.5, and the surplus hangs over above and below.
    const float live_width = std::max(width, height * 4 / 3);
    // It sits slightly nearer the lens than the meadow, as two planes at the same depth would
    // flicker through each other.
    backdrop.add_child("LivePicture", {{0, 0, -0.02f}})
        .add<MeshRenderer>(share(panel(live_width, live_width * 3 / 4)),
                           make_material({.shading = Shading::Unlit, .blend = Blend::Alpha}));
    return backdrop;
}

Object& add_viewfinder(Object& canvas) {
    Object& viewfinder = canvas.add_child("Viewfinder").hide();
    // Drawn once, as the top left corner; the loop below mirrors it for the other three.
    const TexturePtr bracket = widget_picture({110, 110}, [](Painter& p) {
        p.line({{-36, 36}, {-36, -36}, {36, -36}}).stroke(palette::kPink.mid, 18).stroke(palette::kWhite, 10);
    });
    for (Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        add_image(viewfinder, "Bracket", bracket, corner * Vec2(240, 255))
            .object()
            .set_local_scale({-corner.x, corner.y, 1});
    }
    return viewfinder;
}

Image& add_flash(Object& canvas) {
    Image& flash = add_image(canvas, "Flash", nullptr);
    flash.covers_screen = true;
    flash.disable();
    return flash;
}

// Jumps to full strength, then fades out. The coroutine goes on after its caller has returned, so
// it keeps its own Ref to the image. Disabling at the end keeps an invisible image from staying
// over the whole screen.
Routine fire(Ref<Image> flash) {
    flash->enable();
    flash->cross_fade_alpha(1, 0);
    flash->cross_fade_alpha(0, kFlashTime);
    co_await real_seconds(kFlashTime);
    flash->disable();
}

// Dresses the photo pose while the photo mode's object is shown, and puts the child's own view back afterwards.
class PhotoSet : public Component {
public:
    PhotoSet(const CameraRig& rig, Object& backdrop, Object& party) : rig_(rig), backdrop_(backdrop), party_(party) {}

    // Relies on what on_enabled saved, so the mode must have been shown first. Hiding the object
    // ends the mode and lets the next showing save the view anew.
    void strike() {
        rig_.lens.set_local_position(lens_position_).set_local_rotation(lens_rotation_);
        rig_.camera.field_of_view = field_of_view_;
        backdrop_.hide();
        party_.show();
        object().hide();
    }

private:
    // The view has to be saved before on_settled moves the lens, or strike would return to the
    // photo pose.
    void on_enabled() override {
        lens_position_ = rig_.lens.local_position();
        lens_rotation_ = rig_.lens.local_rotation();
        field_of_view_ = rig_.camera.field_of_view;
        backdrop_.show();
        party_.hide();
    }
    void on_settled() override { set_view(rig_, kPhotoView); }

    CameraRig rig_;
    // Held by reference, so both must outlive this component.
    Object &backdrop_, &party_;
    Vec3 lens_position_{0};
    Quat lens_rotation_ = kNoRotation;
    float field_of_view_ = 0;
};

}  // namespace

void add_photo_mode(const Decorating& decorating, Object& state_buttons, Object& party) {
    const Bakery& bakery = decorating.bakery;
    Object& mode = bakery.root.add_child("PhotoMode").hide();
    add_model(mode, "Doily", {kTablePlace - kUp * 0.01f}, doily(0.55f, 0xFF8FB2));
    Object& backdrop = add_backdrop(bakery.rig.lens);
    Object& viewfinder = add_viewfinder(bakery.ui.canvas);
    auto& set = mode.add<PhotoSet>(bakery.rig, backdrop, party);

    auto& photo = mode.add<DonutGame::CameraTest>();
    // The name has to match the child made in add_backdrop.
    photo.plane = backdrop.find_child("LivePicture");
    photo._tweenRotCake = decorating.manager._tweenRotOfCake;
    photo.cameraAnchor = bakery.rig.anchor;
    photo.cameraGO = bakery.rig.mover;
    photo.normalUI = decorating.bars;
    photo.leftRightButtons = state_buttons;
    photo.cameraUI = viewfinder;

    Button& open = add_round_button(add_anchor(state_buttons, Anchor::kTopLeft, kUnderPause), "Photo", Icon::Camera);
    open.object().hide().add<PopIn>();
    open.on_click.add([&mode] { mode.show(); });
    // The photo button follows the forward button at every step. The check hangs on their parent
    // and not on the button that it hides.
    every_step(state_buttons,
               [&open, next = decorating.manager.forwardStateBtn] { open.object().set_active(next->is_shown()); });

    Object& edge = add_anchor(viewfinder, Anchor::kRight, {-88, 0});
    Button& shutter = add_round_button(edge, "Shutter", Icon::Camera, {}, {.diameter = 132, .tone = palette::kGreen});
    // Capture is added before strike, because strike hides the backdrop and moves the lens away
    // from the pose.
    shutter.on_click.add(photo, &DonutGame::CameraTest::Capture);
    shutter.on_click.add(set, &PhotoSet::strike);
    shutter.on_click.add(bakery.sounds, &SoundController::PlayCameraCaptureSound);
    // The flash is made once, while the handler is being added, and not at each press. Its routine
    // runs on the flash itself, since strike hides the mode's object.
    shutter.on_click.add([&flash = add_flash(bakery.ui.canvas)] { flash.start(fire(flash)); });
    hint_tap(bakery.ui.hints, shutter.object());
    // Asked once, while the scene is built: with a single camera, or none, there is nothing to
    // flip to.
    if (device_camera_names().size() > 1) {
        add_round_button(edge, "FlipCamera", Icon::Restart, {0, 140})
            .on_click.add(photo, &DonutGame::CameraTest::CameraFlip);
    }
}
