/*
 * Turns the finger's position around a fixed point into a rotation, and eases a pivot toward it
 * step by step.
 */
#include "games/common/stirring.h"

#include "engine/engine.h"

Vec3 stirring_reference(Vec2 press) { return {press.x, press.y - 25, 0}; }

std::optional<Quat> stirring_heading(Vec3 reference, Vec2& currentPos, Vec2& previousPos) {
    currentPos = pointer_position();
    const Vec2 move = currentPos - previousPos;
    // A still finger gives no heading, and `previousPos` stays as it was.
    if (glm::dot(move, move) < 1e-10f) return std::nullopt;
    previousPos = currentPos;
    // With a press at (100, 200) the reference is (100, 175), so a finger back at the press gives
    // atan2(25, 0), or 90 degrees.
    return turn_about(-kUp, glm::degrees(std::atan2(currentPos.y - reference.y, currentPos.x - reference.x)));
}

void swing_toward(Object& pivot, Quat heading) {
    pivot.set_rotation(approach(pivot.rotation(), heading, frame_time() * 10));
}
