#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/diagnostics.h"
#include "engine/core/routine.h"

class Component;
class Object;
class Texture;

using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, std::shared_ptr<Texture>>;

// One message on its way through a component, which lists what it answers to:
//
//     void messages(Messages& m) override { m.add("NextEgg", &Cake_Egg::NextEgg); }
//
// A receiver takes no argument or one. One that returns a Routine is started under the message's name.
class Messages {
public:
    Messages(Component& receiver, std::string_view name, const Argument& argument)
        : receiver_(receiver), name_(name), argument_(argument) {}

    template <class T, class Result, class... Parameter>
    void add(std::string_view name, Result (T::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        if (!claim(name)) return;
        T& self = static_cast<T&>(receiver_);
        if constexpr (std::is_same_v<Result, Routine>) {
            start((self.*method)(argument<std::remove_cvref_t<Parameter>>()...));
        } else {
            (self.*method)(argument<std::remove_cvref_t<Parameter>>()...);
        }
    }

    template <std::invocable Action>
    void add(std::string_view name, Action action) {
        if (claim(name)) action();
    }

    bool received() const { return received_; }

private:
    // The first entry for a name wins, so a subclass lists its own before those of its base.
    bool claim(std::string_view name) {
        if (received_ || name != name_) return false;
        return received_ = true;
    }

    template <class T>
    const T& argument() const {
        if (const T* value = std::get_if<T>(&argument_)) return *value;
        throw EngineError("the message " + std::string(name_) + " came without the argument it needs");
    }

    void start(Routine routine);

    Component& receiver_;
    std::string_view name_;
    const Argument& argument_;
    bool received_ = false;
};
