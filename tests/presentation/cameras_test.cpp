/*
 * Drives the camera components through simulated touches and direct calls, and checks the zoom,
 * the brush cursor and the device camera in use. Tests that need a device camera install
 * ThreeCameras, which only records the name of the one running. The PhotoMode fixture wires up one
 * photo component, which its tests then take through opening, flipping and capturing.
 */
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/services.h"
#include "presentation/camera_test.h"
#include "presentation/camera_zoom_touch.h"
#include "presentation/object_mask_brush.h"
#include "tests/support/engine_test.h"
#include "tests/support/square_mesh.h"

namespace {

using Cameras = EngineTest;

TEST_F(Cameras, ExactlyTwoFingersZoomWithinBounds) {
    Camera& camera = add_camera();
    add_object().add<CameraZoomTouch>().myCamera = camera;
    press({100, 300});
    drag({200, 300});
    // The first finger has already moved alone; the field must still be 50 once the second one
    // lands.
    press({600, 300}, 1);
    EXPECT_EQ(camera.field_of_view, 50);
    // The fingers begin 400 apart. At 620 they are 20 further apart and the field drops by 10; the
    // far larger moves to 900 and 250 stop at the bounds 20 and 80.
    for (auto [x, field] : {std::pair{620.f, 40.f}, {900, 20}, {250, 80}}) {
        drag({x, 300}, 1);
        EXPECT_NEAR(camera.field_of_view, field, 0.01f);
    }
    camera.orthographic = true;
    // Spreading the fingers from 50 to 100 apart brings the orthographic size down to its floor.
    drag({300, 300}, 1);
    EXPECT_EQ(camera.orthographic_size, 0.1f);
    // With a third finger down, drawing the first two together would enlarge the view if it still
    // zoomed; the size must stay.
    press({900, 100}, 2);
    drag({220, 300}, 1);
    EXPECT_EQ(camera.orthographic_size, 0.1f);
}

TEST_F(Cameras, TheBrushFollowsTheTextureOfAMeshAndOfNothingElse) {
    auto& brush = add_object().add<ObjectMaskBrush>();
    brush.sceneCamera = add_camera();
    brush.RT_Cam = add_object().add<Camera>();
    // Half the view's height, so this camera sees exactly one unit from bottom to top.
    brush.RT_Cam->orthographic_size = 0.5f;
    brush.brushContainer = add_object("Area", {{10, 20, 30}});
    brush.brushCursor = add_object().hide();
    add_object().add<MeshCollider>(square_mesh());
    add_object("Box", {{-2, 0, 0}}).add<BoxCollider>();
    press(brush.sceneCamera->world_to_screen({0.25f, -0.1f, 0}));
    // The finger ends on the box, which has no mesh. The cursor must still be where the press on
    // the square put it: the container's (10, 20) plus (0.25, -0.1).
    drag(brush.sceneCamera->world_to_screen({-2, 0, 0}));
    brush.GenerateMask();
    EXPECT_TRUE(brush.brushCursor->is_shown());
    EXPECT_TRUE(is_near(brush.brushCursor->position(), {10.25f, 19.9f, 5}, 1e-3f));
}

struct ThreeCameras : DeviceCameraPort {
    std::vector<std::string> device_names() const override { return {"back", "front", "wide"}; }
    // A start simply replaces the name, so an empty string means that the last call was a stop.
    void start(const std::string& name, const TexturePtr&) override { running = name; }
    void stop(const TexturePtr&) override { running.clear(); }

    std::string running;
};

TEST_F(Cameras, ThePlainLivePictureRunsOnlyBetweenCameraAndCapture) {
    services().cameras = std::make_unique<ThreeCameras>();
    // The cast holds because the test has just installed this very type; the reference lasts as
    // long as the services keep it.
    const std::string& running = static_cast<ThreeCameras&>(*services().cameras).running;
    auto& live = add_object().add<CameraTest>();
    live.plane = add_object().add<MeshRenderer>(square_mesh(), make_material()).object();
    step();
    EXPECT_EQ(running, "");
    live.Camera();
    // The second of the listed names, not the first.
    EXPECT_EQ(running, "front");
    live.Capture();
    EXPECT_EQ(running, "");
}

class PhotoMode : public EngineTest {
protected:
    PhotoMode() {
        // The photo member has its initializer, so it exists before this body runs and can be
        // wired here, ahead of the first step.
        photo.plane = add_object().add<MeshRenderer>(square_mesh(), make_material()).object();
        photo._tweenRotCake = add_spin(add_object(), {0, 360, 0}, 10);
        for (Ref<Object>* field :
             {&photo.cameraAnchor, &photo.cameraGO, &photo.normalUI, &photo.cameraUI, &photo.leftRightButtons}) {
            *field = add_object();
        }
    }

    DonutGame::CameraTest& photo = add_object().add<DonutGame::CameraTest>();
};

TEST_F(PhotoMode, NeedsNoDeviceCameraAndAnEarlyCaptureIsNotUndone) {
    for (int visit = 0; visit < 2; ++visit) {
        // Hiding and showing opens the page again, so the second round proves that the first left
        // nothing behind.
        photo.object().hide().show();
        run(0.5f);
        photo.CameraFlip();
        EXPECT_TRUE(is_near(photo.cameraAnchor->local_angles(), {90, 0, 0}));
        // The spin would go on turning the cake; in photo mode it must stand at exactly half a
        // turn.
        EXPECT_TRUE(is_near(photo._tweenRotCake->object().local_angles(), {0, 180, 0}));
        EXPECT_TRUE(photo.cameraUI->is_shown() && !photo.normalUI->is_shown());
        photo.Capture();
        // Waits well past the capture, so that anything left over from the opening would have had
        // time to undo it.
        run(1);
        EXPECT_TRUE(is_near(photo.cameraAnchor->local_angles(), {40, 0, 0}));
        EXPECT_TRUE(photo._tweenRotCake->is_enabled() && photo.normalUI->is_shown() && !photo.cameraUI->is_shown());
    }
}

TEST_F(PhotoMode, BeginsOnTheSecondCameraAndFlipsBetweenTheFirstTwo) {
    services().cameras = std::make_unique<ThreeCameras>();
    const std::string& running = static_cast<ThreeCameras&>(*services().cameras).running;
    step();
    // The flip follows each check, so the third one leaves "back" running when Capture is called.
    // "wide" must not come up.
    for (const char* expected : {"front", "back", "front"}) {
        EXPECT_EQ(running, expected);
        photo.CameraFlip();
    }
    photo.Capture();
    EXPECT_EQ(running, "");
}

}  // namespace
