#pragma once

#include <functional>
#include <string_view>

#include "engine/core/messages.h"

// One behaviour of an object. Public fields are scene data: the scene sets them after `add`, before `on_created`.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    void enable() { set_enabled(true); }
    void disable() { set_enabled(false); }
    // Enabled, on an active object: between `on_enabled` and `on_disabled`.
    bool is_live() const { return live_; }
    // Removes this component alone, at the end of the step.
    void destroy();

    // Runs a routine to its first wait, hosted by this component: it ends when this object is hidden or destroyed.
    void start(Routine routine);
    // The same under a name, by which `stop` can end it.
    void start(std::string_view name, Routine routine);
    // Starts or calls what `messages` lists under that name, on this component alone.
    void start(std::string_view name, const Argument& argument = {});
    void stop(std::string_view name);
    void stop_all_routines();

    // Delayed calls run on game time, fire on a hidden object too, and die with the component.
    void call_later(std::string_view name, float delay, std::function<void()> call);
    void call_repeating(std::string_view name, float delay, float period, std::function<void()> call);
    void cancel_calls(std::string_view name);

    // The messages that this component answers to.
    virtual void messages(Messages&) {}

    // Called by the engine. An override may have any access.
    virtual void on_created() {}  // when the object is first active, even on a disabled component
    virtual void on_enabled() {}
    virtual void on_start() {}  // once, before the first update
    virtual void on_disabled() {}
    virtual void on_destroyed() {}
    virtual void on_app_paused(bool /*paused*/) {}
    virtual void on_app_quit() {}
    // Touches on the object's collider, and triggers, reach disabled components too.
    virtual void on_press() {}
    virtual void on_drag() {}
    virtual void on_release() {}
    virtual void on_trigger_enter(Object& /*other*/) {}
    virtual void on_trigger_exit(Object& /*other*/) {}
    // The object's world pose changed since `matrix()` was last read. It must only take note.
    virtual void on_moved() {}

private:
    friend class Object;
    friend class World;

    // Every step while live, in this order. A default takes the component off that list, so idle ones cost nothing.
    virtual void on_update() { idle_ = true; }
    virtual void on_animate() { idle_ = true; }  // with the tweens, after the routines
    virtual void on_settled() { idle_ = true; }  // when everything has moved: for things that follow others

    void refresh_life();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool wired_ = false;  // its scene data is in place
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool idle_ = false;
};

// Runs a callback of `object`; whatever it throws is reported with the object's name and goes no further.
void report_failure(const Object& object, const std::exception& failure);
template <class Callback>
void guarded(const Object& object, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        report_failure(object, failure);
    }
}
