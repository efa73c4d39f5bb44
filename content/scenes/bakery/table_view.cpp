/*
 * Places the camera lens for a view of the party table and can glide it there over time.
 * LensSteering notes where the lens is when its cue is shown, blends towards the view, then sets
 * the view again each frame until the rig's tween has ended. After that it leaves the lens alone
 * until the cue is shown again.
 */
#include "content/scenes/bakery/table_view.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace {

constexpr float kSightAtTable = 6;

Quat heading_of(const TableView& view) { return from_euler({view.pitch, view.yaw, 0}); }
Vec3 eye_of(const TableView& view) { return view.target - heading_of(view) * Vec3(0, 0, view.distance); }

class LensSteering : public Component {
public:
    LensSteering(const CameraRig& rig, const TableView& view, float seconds)
        : rig_(rig), view_(view), seconds_(seconds) {}

private:
    void on_enabled() override {
        elapsed_ = 0;
        arrived_ = false;
        first_eye_ = rig_.lens.position();
        first_heading_ = rig_.lens.rotation();
        first_field_ = rig_.camera.field_of_view;
    }

    // Once there, the lens holds the view until the rig has come to rest under it.
    void on_settled() override {
        if (arrived_) return;
        elapsed_ += frame_time();
        // Tested before the division below, so zero seconds jumps straight to the view. Only
        // set_view shortens the far plane, so the kitchen stays drawn during the glide.
        if (elapsed_ >= seconds_) {
            set_view(rig_, view_);
            arrived_ = !is_tweening(rig_.mover);
            return;
        }
        const float along = eased(Ease::InOutSine, elapsed_ / seconds_);
        rig_.lens.set_position(approach(first_eye_, eye_of(view_), along));
        rig_.lens.set_rotation(approach(first_heading_, heading_of(view_), along));
        rig_.camera.field_of_view = glm::mix(first_field_, view_.field_of_view, along);
    }

    CameraRig rig_;
    TableView view_;
    float seconds_;
    float elapsed_ = 0;
    bool arrived_ = false;
    Vec3 first_eye_{0};
    Quat first_heading_ = kNoRotation;
    float first_field_ = 0;
};

}  // namespace

void set_view(const CameraRig& rig, const TableView& view) {
    rig.lens.set_position(eye_of(view)).set_rotation(heading_of(view));
    rig.camera.field_of_view = view.field_of_view;
    rig.camera.far_plane = kSightAtTable;
}

void steer_lens(Object& cue, const CameraRig& rig, const TableView& view, float seconds) {
    cue.add<LensSteering>(rig, view, seconds);
}
