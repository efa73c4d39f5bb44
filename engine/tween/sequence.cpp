#include "engine/tween/sequence.h"

#include "engine/tween/tween_runner.h"

Sequence& play_sequence(Component& owner) { return world().system<TweenRunner>().add_sequence(owner); }

Sequence& Sequence::scale(Object& object, Vec3 to, float time, Ease ease) {
    items_.push_back({object.life(), [&object] { return object.local_scale(); },
                      [&object](Vec3 scale) { object.set_local_scale(scale); }, to, time, ease});
    return *this;
}

Sequence& Sequence::move(Object& object, Vec3 local_position, float time, Ease ease) {
    items_.push_back({object.life(), [&object] { return object.local_position(); },
                      [&object](Vec3 at) { object.set_local_position(at); }, local_position, time, ease});
    return *this;
}

Sequence& Sequence::move_x(Object& object, float local_x, float time, Ease ease) {
    move(object, Vec3(local_x), time, ease);
    items_.back().write = [&object](Vec3 at) {
        object.set_local_position({at.x, object.local_position().y, object.local_position().z});
    };
    return *this;
}

Sequence& Sequence::value(Component& component, float& field, float to, float time, Ease ease) {
    items_.push_back({component.life(), [&field] { return Vec3(field); }, [&field](Vec3 value) { field = value.x; },
                      Vec3(to), time, ease});
    return *this;
}

Sequence& Sequence::wait(float time) {
    items_.push_back({owner_->life(), [] { return Vec3(0); }, [](Vec3) {}, Vec3(0), time, Ease::Linear});
    return *this;
}

Sequence& Sequence::then(std::function<void()> call) {
    wait(0);
    items_.back().write = [call = std::move(call)](Vec3) { call(); };
    return *this;
}

void Sequence::advance(float time) {
    if (time <= 0) return;
    elapsed_ += time;
    while (!is_over()) {
        const Item& item = items_.front();
        bool finished = elapsed_ >= item.time - kTimeSlack;
        if (*item.target_alive) {
            if (!std::exchange(begun_, true)) from_ = item.read();
            Vec3 value = finished ? item.to : glm::mix(from_, item.to, eased(item.ease, elapsed_ / item.time));
            guarded(owner_->object(), [&] { item.write(value); });
        }
        if (!finished) return;
        elapsed_ -= item.time;
        begun_ = false;
        items_.pop_front();
    }
}
