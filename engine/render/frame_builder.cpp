/*
 * Turns the world into one frame. A single walk of the tree gathers the renderers and lamps that
 * are on, each live camera then builds its own view from that same cast, and the interface is laid
 * out last as an overlay. Views go to the texture list or the screen list by whether their camera
 * has a target.
 */
#include "engine/render/frame_builder.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/view_builder.h"
#include "engine/ui/canvas.h"

namespace {

// How quickly a lamp's glow nears its full colour as its intensity rises.
constexpr float kGlowPerIntensity = 0.4f;

// Everything that shows, in the order of the tree, so that a later copy of a template lies over an earlier one.
struct Cast {
    // Plain pointers to components that their objects own, so a cast must not outlive the
    // `build_frame` that filled it.
    std::vector<Renderer*> renderers;
    std::vector<Lamp> lamps;

    void gather(const Object& object) {
        // Returning here leaves out everything below an inactive object too.
        if (!object.is_active()) return;
        for (const auto& component : object.components()) {
            if (!component->is_enabled()) continue;
            if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
                renderers.push_back(renderer);
            } else if (auto* light = dynamic_cast<Light*>(component.get())) {
                add_lamp(*light);
            }
        }
        for (const auto& child : object.children()) gather(*child);
    }

    void add_lamp(const Light& light) {
        if (light.intensity <= 0 || light.range <= 0) return;
        // Rises steeply at first and never passes 1: intensity 2 gives about 0.55 and 4 about 0.8,
        // so a strong lamp does not go beyond its own colour.
        const float strength = 1 - std::exp(-light.intensity * kGlowPerIntensity);
        lamps.push_back({light.object().position(), light.range, Vec3(light.color) * strength});
    }
};

View view_of(const Camera& camera, const Cast& cast) {
    ViewBuilder builder({.world_to_camera = camera.view_matrix(),
                         .projection = camera.projection_matrix(),
                         .background = camera.clears ? std::optional(camera.background) : std::nullopt,
                         .target = camera.target});
    for (const Lamp& lamp : cast.lamps) builder.add_lamp(lamp);
    for (Renderer* renderer : cast.renderers) {
        // The mask keeps the shift below 32, where it would be undefined; layer 33 reads the same
        // bit as layer 1.
        if (camera.layers >> (renderer->object().layer & 31) & 1) renderer->submit(builder);
    }
    return builder.finish();
}

}  // namespace

Frame build_frame() {
    Cast cast;
    for (const auto& root : world().roots()) cast.gather(*root);

    // A copy, so that sorting leaves the live list in the order in which the cameras came on. The
    // stable sort keeps that order among cameras of equal `order`.
    std::vector<Camera*> cameras = live_cameras();
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    Frame frame{.size = world().display.resolution};
    for (const Camera* camera : cameras) {
        // With screen cameras that clear, do not clear and clear, in that order, only the last
        // one's view is left. Cameras with a target neither wipe the screen's views nor are wiped
        // with them.
        if (!camera->target && camera->clears) frame.screen_views.clear();  // it would wipe them out
        (camera->target ? frame.texture_views : frame.screen_views).push_back(view_of(*camera, cast));
    }

    std::vector<OverlayQuad> quads;
    collect_overlay(quads);
    frame.overlay = overlay_view(quads, frame.size);
    return frame;
}
