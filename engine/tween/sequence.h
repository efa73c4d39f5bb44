#pragma once

#include <deque>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

// Tweens, pauses and calls that run one after another on game time, whether or not their objects are shown:
//
//     play_sequence(*this).scale(button, Vec3(1.1f), 0.1f).wait(0.5f).then([this] { ... });
//
// Each tween reads its start value when its turn comes, and is skipped if its object has gone.
class Sequence {
public:
    explicit Sequence(Component& owner) : owner_(owner) {}

    Sequence& scale(Object& object, Vec3 to, float time, Ease ease = Ease::OutQuad);
    Sequence& move(Object& object, Vec3 local_position, float time, Ease ease = Ease::OutQuad);
    Sequence& move_x(Object& object, float local_x, float time, Ease ease = Ease::OutQuad);
    // Tweens a float field of a component, such as an image's fill.
    Sequence& value(Component& component, float& field, float to, float time, Ease ease = Ease::OutQuad);
    Sequence& wait(float time);
    Sequence& then(std::function<void()> call);

    void advance(float time);
    bool is_over() const { return items_.empty() || !owner_; }

private:
    struct Item {
        std::shared_ptr<const bool> target_alive;
        std::function<Vec3()> read;
        std::function<void(Vec3)> write;
        Vec3 to;
        float time;
        Ease ease;
    };

    Ref<Component> owner_;
    std::deque<Item> items_;
    Vec3 from_{0};
    bool begun_ = false;
    double elapsed_ = 0;
};

// An empty sequence that starts playing in this step and dies with its owner. Append to it at once.
Sequence& play_sequence(Component& owner);
