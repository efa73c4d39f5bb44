#include "tests/playtest/playthroughs/walls.h"

#include "engine/render/camera.h"
#include "tests/playtest/target.h"

ClearOfWall::ClearOfWall(Device& device, std::string wall, float face)
    : device_(device), wall_(std::move(wall)), face_(face), earlier_(device.after_step) {
    device.after_step = [this] {
        if (earlier_) earlier_();
        check();
    };
}

void ClearOfWall::check() {
    const Object* wall = Target(wall_).find();
    if (!wall || !find_main_camera()) return;
    const Vec3 eye = main_camera().object().position();
    const float gap = std::abs(glm::dot(eye - wall->position(), wall->forward()) - face_);
    if (gap >= 1) return;
    device_.shoot("at " + wall_);
    throw std::runtime_error("the camera came " + std::to_string(gap) + " from the standing " + wall_);
}
