#pragma once

#include <memory>
#include <mutex>
#include <vector>

// The textures or materials made since the host last asked. It gets them ready as a scene opens, so that one that first
// shows in the middle of a level does not make the game stutter.
template <class T>
class Newcomers {
public:
    static void add(const std::shared_ptr<T>& thing) {
        const std::lock_guard lock(mutex_);
        // With no host to ask, this keeps the list from growing for ever.
        if (list().size() == list().capacity())
            std::erase_if(list(), [](const auto& entry) { return entry.expired(); });
        list().push_back(thing);
    }

    static std::vector<std::shared_ptr<T>> take() {
        const std::lock_guard lock(mutex_);
        std::vector<std::shared_ptr<T>> alive;
        for (const auto& entry : list()) {
            if (auto thing = entry.lock()) alive.push_back(std::move(thing));
        }
        list().clear();
        return alive;
    }

private:
    static inline std::mutex mutex_;  // composing a portrait, on any thread, makes textures and materials

    static std::vector<std::weak_ptr<T>>& list() {
        static std::vector<std::weak_ptr<T>> list;
        return list;
    }
};
