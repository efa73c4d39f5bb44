/*
 * Runs a component's life and passes its routines and delayed calls to the Scheduler, with the
 * component as their owner. Changes of state meet in refresh_life(), which compares the wanted
 * state with the last one and calls the hooks only on a difference.
 */
#include "engine/core/component.h"

#include "engine/core/scheduler.h"
#include "engine/core/world.h"

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    refresh_life();
}

void Component::refresh_life() {
    if (!wired_) return;
    // Creation waits for the object to be active but not for the component to be enabled, so a
    // disabled one still gets on_created(), once.
    if (!created_ && object_->is_active()) {
        created_ = true;
        guarded(*object_, [&] { on_created(); });
    }
    bool live = created_ && enabled_ && object_->is_active();
    if (live == live_) return;
    // Recorded before the hook runs, so a hook that calls set_enabled() comes back here with the
    // current state and does not repeat itself.
    live_ = live;
    if (live && !started_) world().await_start(*this);
    guarded(*object_, [&] { live ? on_enabled() : on_disabled(); });
}

void Component::destroy() {
    // The flag makes a second destroy() harmless: the world is told once.
    if (!std::exchange(doomed_, true)) world().doom(*this);
}

void Component::start(Routine routine) { world().system<Scheduler>().start(*this, "", std::move(routine)); }

void Component::start(std::string_view name, Routine routine) {
    trace("message", name);
    world().system<Scheduler>().start(*this, name, std::move(routine));
}

void Component::start(std::string_view name, const Argument& argument) {
    trace("message", name);
    Messages message(*this, name, argument);
    // The component's own messages() picks the routine by name; if it takes none, the error below
    // is reported.
    messages(message);
    if (!message.received()) report_error(object_->name + ": nothing to start under the name " + std::string(name));
}

void Component::stop(std::string_view name) { world().system<Scheduler>().stop(*this, name); }
void Component::stop_all_routines() { world().system<Scheduler>().stop(*this, std::nullopt); }

void Component::call_later(std::string_view name, float delay, std::function<void()> call) {
    call_repeating(name, delay, 0, std::move(call));
}

void Component::call_repeating(std::string_view name, float delay, float period, std::function<void()> call) {
    world().system<Scheduler>().call_later(*this, name, delay, period, std::move(call));
}

void Component::cancel_calls(std::string_view name) { world().system<Scheduler>().cancel_calls(*this, name); }

void Messages::start(Routine routine) { world().system<Scheduler>().start(receiver_, name_, std::move(routine)); }

void report_failure(const Object& object, const std::exception& failure) {
    report_error(object.name + ": " + failure.what());
}
