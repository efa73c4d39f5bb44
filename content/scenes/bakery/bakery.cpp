#include "content/scenes/bakery/bakery.h"

#include "content/art/place.h"
#include "content/props/ui/settings_panel.h"
#include "content/props/viewpoint.h"
#include "content/sound/controllers.h"
#include "engine/render/camera.h"
#include "games/cake/decorating_manager.h"

namespace {

constexpr Pose kAnchor{.at = {10.13f, -0.3f, -0.08f}, .angles = {40, 0, 0}};
constexpr Pose kCameraParent{.at = {-10.13f, 0, -2.64f}};
constexpr Pose kOpeningView{.at = {4.4f, 5.1f, 7.1f}, .angles = {-26, 0, 0}};
constexpr Pose kLensAtCounter{.at = {0, 0.5f, -0.1f}, .angles = {13, 0, 0}};

// Within this of a lean's subject the lens leans in full; twice as far it no longer does.
constexpr float kLeanReach = .6f;
// A low lean holds in full this far below the counter top, and over this much of z before its limit.
constexpr float kLowLeanReach = .5f;
// The counter lies beyond this z, and the decorating table before it.
constexpr float kCounterBeyond = 5;

// Stands between the components' camera and the lens, and moves the lens aside while the camera looks at the counter
// near the subject of a lean.
class LensLean : public Component {
public:
    struct Lean {
        float along_counter;
        Vec3 offset;
    };
    std::vector<Lean> leans;
    struct LowLean {
        float before;
        Vec3 offset;
    };
    std::vector<LowLean> low_leans;

private:
    void on_settled() override {
        const Object& mover = *object().parent();
        const Object& lens = *object().children().front();
        const Vec3 eye = mover.to_world(lens.local_position());
        const Vec3 ahead = mover.rotation() * lens.local_rotation() * Vec3(0, 0, 1);
        Vec3 offset(0);
        // From below the counter top, as at the oven, it sees none of the counter; nor at the decorating table.
        if (ahead.y < 0 && eye.y > kCounterTop) {
            const Vec3 seen = eye + ahead * ((kCounterTop - eye.y) / ahead.y);
            for (const Lean& lean : leans) {
                const float away = std::abs(seen.x - lean.along_counter);
                if (seen.z > kCounterBeyond) offset += lean.offset * (1 - ramp(kLeanReach, 2 * kLeanReach, away));
            }
        }
        const float low = 1 - ramp(kCounterTop - kLowLeanReach, kCounterTop, eye.y);
        for (const LowLean& lean : low_leans)
            offset += lean.offset * low * (1 - ramp(lean.before - kLowLeanReach, lean.before, eye.z));
        object().set_local_position(lens.local_rotation() * offset);
    }
};

CameraRig add_rig(Object& root) {
    Object& anchor = root.add_child("CameraAnchor", kAnchor);
    Object& parent = anchor.add_child("CameraParent", kCameraParent);
    Object& mover = parent.add_child("CameraMover", kOpeningView);
    Object& lean = mover.add_child("Lean");
    lean.add<LensLean>();
    Object& lens = lean.add_child("Camera", kLensAtCounter);
    lens.tag = kMainCameraTag;
    return {anchor, parent, mover, lens, lens.add<Camera>()};
}

}  // namespace

Bakery add_bakery(Object& root, DecoratingManager& manager) {
    Bakery bakery{root, add_level_interface(root), add_bakery_sound(root), add_rig(root)};
    add_settings_panel(root, DishFamily::Cake);
    manager.anchorCamera = bakery.rig.anchor;
    manager.cameraParent = bakery.rig.parent;
    manager.cameraGO = bakery.rig.mover;
    return bakery;
}

void lean_lens(const Bakery& bakery, float along_counter, Vec3 offset) {
    bakery.rig.lens.parent()->require<LensLean>().leans.push_back({along_counter, offset});
}

void lean_lens_low(const Bakery& bakery, float before, Vec3 offset) {
    bakery.rig.lens.parent()->require<LensLean>().low_leans.push_back({before, offset});
}

Object& add_station(const Bakery& bakery, std::string name, Vec3 subject, float distance, float pitch) {
    const Vec3 eye = viewpoint(subject, distance, pitch).at;
    const Vec3 angles = Vec3(pitch, 0, 0) - kLensAtCounter.angles;
    Object& station = bakery.rig.parent.add_child(std::move(name));
    return station.set_position(eye - from_euler(angles) * kLensAtCounter.at).set_local_angles(angles - kAnchor.angles);
}
