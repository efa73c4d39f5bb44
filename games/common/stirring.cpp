#include "games/common/stirring.h"

#include "engine/engine.h"

void Stirring::begin() { middle_ = pointer_position() - Vec2(0, 25); }

std::optional<Quat> Stirring::new_heading() {
    Vec2 move = pointer_position() - last_;
    if (glm::dot(move, move) < 1e-10f) return std::nullopt;
    last_ = pointer_position();
    return turn_about(-kUp, glm::degrees(std::atan2(last_.y - middle_.y, last_.x - middle_.x)));
}

void swing_toward(Object& pivot, Quat heading) {
    pivot.set_rotation(approach(pivot.rotation(), heading, frame_time() * 10));
}
