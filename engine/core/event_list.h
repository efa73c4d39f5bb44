#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

// The calls that a scene binds to a button, a slider or a tween.
template <class... Arguments>
class EventList {
public:
    void add(std::function<void(Arguments...)> call) { calls_.push_back(std::move(call)); }

    // `list.add(manager, &Manager::LoadGame, 3)`: the method gets the fixed values, or the event's own if none is
    // given.
    template <class T, class Method, class... Fixed>
    requires std::is_member_function_pointer_v<Method>
    void add(T& target, Method method, Fixed... fixed) {
        calls_.push_back([target = Ref<T>(target), method, fixed...]([[maybe_unused]] Arguments... arguments) {
            if constexpr (std::is_invocable_v<Method, T&, Fixed...>) {
                ((*target).*method)(fixed...);
            } else {
                ((*target).*method)(arguments...);
            }
        });
    }

    void run(Arguments... arguments) const {
        // A call may add to the list or clear it.
        for (const auto& call : std::vector(calls_)) call(arguments...);
    }
    void clear() { calls_.clear(); }
    int count() const { return static_cast<int>(calls_.size()); }

private:
    std::vector<std::function<void(Arguments...)>> calls_;
};
