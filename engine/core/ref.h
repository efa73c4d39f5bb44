#pragma once

#include <concepts>
#include <memory>

// Something that a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const std::shared_ptr<bool>& life() const { return alive_; }

protected:
    ~Tracked() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void throw_empty_reference();

// A reference to an object or a component that reads as empty once its target is gone. Using an empty one is an
// engine error. It converts to T&, so it can be passed wherever the thing itself can.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), alive_(target.life()) {}
    Ref(T* target) : target_(target), alive_(target ? target->life() : nullptr) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const {
        if (!get()) throw_empty_reference();
        return *target_;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }
    bool is(const T& other) const { return get() == &other; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};
