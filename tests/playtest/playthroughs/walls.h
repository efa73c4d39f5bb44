// Walls that hide one part of a level from another, where the camera's way between the two crosses them, and shows
// that hang in the air where the camera flies in, with what of them the picture must keep in view.
#pragma once

#include <map>

#include "engine/render/texture.h"
#include "tests/playtest/step_check.h"

// On every step while this lives, the camera must keep clear of the wall while it stands: at a wall it sees nothing
// else. `wall` is the target path of an object facing along the wall's normal, and `face` how far ahead of it the wall
// stands.
class ClearOfWall {
public:
    ClearOfWall(Device& device, std::string wall, float face = 0);

private:
    void check();

    Device& device_;
    std::string wall_;
    float face_;
    StepCheck watch_{device_, [this] { check(); }};
};

// On every step while this lives, the camera must keep a unit clear of every shape and every spark of the show while it
// is shown: nearer, one balloon or star fills the picture. `show` is the target path of the show's object. From the
// moment the show appears, while the camera moves in and while it swings round the show, each of the objects at the
// paths `centrepiece` must also lie whole in the picture, with no button over any part of it.
class ClearOfShow {
public:
    ClearOfShow(Device& device, std::string show, std::vector<std::string> centrepiece = {});

private:
    void check();
    void check_in_view();

    Device& device_;
    std::string show_;
    std::vector<std::string> centrepiece_;
    std::map<const Texture*, Pixels> pictures_;  // of the buttons, painted once
    int steps_ = 0;
    StepCheck watch_{device_, [this] { check(); }};
};
