#pragma once

#include <functional>
#include <utility>

void reset_at_every_launch(std::function<void()> reset);

// A process-wide value that is back at its first value whenever a new World is made, as it would be after a real
// launch. For statics only: `static inline PerLaunch<int> CATEGORY_INT{1};`. A static Ref needs none.
template <class T>
class PerLaunch {
public:
    explicit PerLaunch(T first = {}) : value_(first) {
        reset_at_every_launch([this, first] { value_ = first; });
    }
    PerLaunch(const PerLaunch&) = delete;

    PerLaunch& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }

private:
    T value_;
};
