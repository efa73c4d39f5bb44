/*
 * Draws a poured liquid by building a new mesh for each drawing from the current ends and the time
 * since the object was shown. The stream first lengthens to the landing place; then a puddle and,
 * if wanted, a splash grow there. Showing the object again restarts the pour.
 */
#include "content/props/kitchen/stream.h"

#include <cmath>

#include "content/props/food/fillings.h"
#include "engine/core/clock.h"

namespace {

constexpr float kFallTime = .22f;

}  // namespace

void PouringStream::on_enabled() { began_ = game_time(); }

// Shaped only when it is drawn, so it costs the game's steps nothing.
void PouringStream::submit(ViewBuilder& view) {
    const float age = game_time() - began_, reached = std::min(1.f, age / kFallTime);
    const Vec3 from = object().position(), to = target ? target->position() : landing;
    // There is no shape without length, and a matrix with determinant 0, as from a scale of 0,
    // could not be inverted below.
    if (reached <= 0 || from == to || glm::determinant(object().matrix()) == 0) return;

    const Path arc = trace_path(18, [&](float t) {
        // Shortens the path but keeps its curve, so the tip travels along the final arc.
        t *= reached;
        // The height lags behind the sideways movement as in a fall: at t = .5 it has dropped by
        // 29%.
        return glm::mix(from, to, Vec3(t, t * (.15f + .85f * t), t));
    });
    const Shape flow = sweep(arc, 8, [&](float t, float angle) {
        // Closes the spout's end, and the tip while it is still falling.
        if (t == 0 || (t == 1 && reached < 1)) return 0.f;
        const float ripple = 1 + .1f * std::sin(t * 16 - age * 20) + .06f * std::sin(2 * angle + t * 9 - age * 11);
        return radius * (1.3f - .45f * ramp(.1, .7, t) + .6f * ramp(.9, 1, t * reached)) * ripple;
    });
    Model liquid(flow, glossy(color));
    if (reached == 1) {
        const float grown = ramp(kFallTime, kFallTime + .2f, age), pulse = std::sin(age * 17);
        liquid.add(puddle(radius * (3.6f + .2f * pulse) * grown, color), at(to).turn(age * 30));
        if (splashes)
            liquid.add(splash(radius * 2.4f * grown, color), at(to).turn(age * 140).scale(1, 1 + .25f * pulse, 1));
    }
    // The shape was made in world space, so it is taken back to the object's own space.
    mesh = share(liquid.transform(glm::inverse(object().matrix())).merged());
    MeshRenderer::submit(view);
}

PouringStream& add_stream(Object& vessel, Vec3 spout, Vec3 world_landing, float radius, Tint color) {
    PouringStream& stream = vessel.add_child("Stream", {spout}).hide().add<PouringStream>();
    stream.materials = {make_material()};
    stream.landing = world_landing;
    stream.radius = radius;
    stream.color = color;
    return stream;
}
