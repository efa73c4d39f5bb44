#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

// A pause in a routine. It ends on the first later step at or after its time.
struct Wait {
    float time = 0;
    bool real = false;
};

inline Wait seconds(float time) { return {time, false}; }
inline Wait real_seconds(float time) { return {time, true}; }
inline Wait next_step() { return {}; }

// A step routine: a coroutine that does nothing until a component `start`s it. Take arguments by value.
// `co_await` a Wait to pause, or another Routine to run it to its end in place.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        // A member routine must not outlive its `this`, whoever hosts it.
        template <class First, class... Rest>
        promise_type(First& first, Rest&...) {
            // GCC 12 deduces a reference type for `this`.
            if constexpr (std::is_base_of_v<Tracked, std::remove_reference_t<First>>) owner = first.life();
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait pause) {
            wait = pause;
            return {};
        }
        std::suspend_always await_transform(Routine routine) {
            inner = std::exchange(routine.handle_, nullptr);
            return {};
        }
        ~promise_type() {
            if (inner) inner.destroy();
        }

        Wait wait;
        Handle inner;
        std::shared_ptr<const bool> owner;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Runs to the next wait and returns it; returns null at the end. Throws what the routine threw.
    const Wait* resume();

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};
