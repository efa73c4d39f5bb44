#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/view_builder.h"

namespace {

// Calls `visit` with every vertex of the portrait, as a camera at the origin turned by `rotation` sees it.
template <class Visit>
void for_each_point(const Portrait& portrait, Quat rotation, Visit visit) {
    const Mat4 world_to_camera = glm::mat4_cast(glm::inverse(rotation));
    for (const Portrait::Part& part : portrait.parts) {
        if (!part.mesh) continue;
        const Mat4 matrix = world_to_camera * part.matrix;
        for (const Vertex& vertex : part.mesh->vertices) visit(transform_point(matrix, vertex.position));
    }
}

}  // namespace

View portrait_view(const Portrait& portrait, float aspect) {
    const Quat rotation = from_euler(portrait.angles);
    const float field_of_view = glm::radians(portrait.field_of_view);
    const Vec2 slope = Vec2(aspect, 1) * std::tan(field_of_view / 2) * (1 - 2 * portrait.margin);

    // Push the four sides of the view in until each touches the subject; the eye goes where they meet.
    Bounds subject;
    Vec2 low = subject.min;
    Vec2 high = subject.max;
    for_each_point(portrait, rotation, [&](Vec3 point) {
        subject.include(point);
        low = glm::min(low, Vec2(point) + slope * point.z);
        high = glm::max(high, Vec2(point) - slope * point.z);
    });
    const float size = glm::length(subject.size());
    if (!(size > 0)) return {.background = Color(0)};
    const Vec2 eye_depth = (low - high) / (2.f * slope);
    const Vec3 eye((low + high) / 2.f, std::min({eye_depth.x, eye_depth.y, subject.min.z - size * 0.02f}));

    const Mat4 world_to_camera = glm::translate(Mat4(1), -eye) * glm::mat4_cast(glm::inverse(rotation));
    const Mat4 projection =
        glm::perspectiveLH_NO(field_of_view, aspect, (subject.min.z - eye.z) / 2, (subject.max.z - eye.z) * 2);
    ViewBuilder builder({.world_to_camera = world_to_camera, .projection = projection, .background = Color(0)});
    for (const Portrait::Part& part : portrait.parts) {
        if (part.mesh) builder.add_mesh(part.mesh, Bounds::of(*part.mesh), part.materials, part.matrix);
    }
    return builder.finish();
}
