#pragma once

#include "engine/core/object.h"

namespace susuage {

// Covers a tenth of the way to a place in every step.
class Move : public Component {
public:
    Vec3 pos{0};  // in the world
    bool canMove = false;

private:
    void on_update() override {
        if (canMove) object().set_position(approach(object().position(), pos, 0.1f));
    }
};

}  // namespace susuage
