/*
 * Runs routines and delayed calls on behalf of components, each held back by a deadline in real or
 * game time. A routine runs at once up to its first wait, and run_due resumes it from then on.
 * Stopping and cancelling only set a flag; run_due erases ended entries after both loops, so a
 * routine or call may end itself or others while the lists are being walked.
 */
#include "engine/core/scheduler.h"

Scheduler::Deadline Scheduler::Deadline::after(Wait wait) {
    return {(wait.real ? real_time() : game_time()) + wait.time, wait.real, world().clock.steps};
}

bool Scheduler::Deadline::has_come() const {
    // The step count must have moved on as well, so a wait of zero lasts until a later step and an
    // entry added during run_due is not run by the same pass.
    return world().clock.steps > set_at_step && (real ? real_time() : game_time()) >= time - kTimeSlack;
}

// Compares counts instead of asking whether the host is active, so hiding and showing it between
// two steps still ends the routine.
bool Scheduler::Running::is_over() const { return ended || !host || host->object().times_hidden() != times_hidden; }

void Scheduler::Running::resume() {
    const Wait* wait = nullptr;
    guarded(host->object(), [&] { wait = routine.resume(); });
    if (wait) {
        deadline = Deadline::after(*wait);
    } else {
        ended = true;
    }
}

void Scheduler::start(Component& host, std::string_view name, Routine routine) {
    if (!host.object().is_active()) return debug_log(host.object().name + " is hidden and starts no routine");
    routines_.push_back({host, std::string(name), std::move(routine), host.object().times_hidden()});
    routines_.back().resume();
}

void Scheduler::stop(const Component& host, std::optional<std::string_view> name) {
    for (Running& running : routines_) {
        if (running.host.is(host) && (!name || running.name == *name)) running.ended = true;
    }
}

void Scheduler::call_later(Component& host, std::string_view name, float delay, float period,
                           std::function<void()> call) {
    calls_.push_back({host, std::string(name), std::move(call), Deadline::after(seconds(delay)), period});
}

void Scheduler::cancel_calls(const Component& host, std::string_view name) {
    for (Call& call : calls_) {
        if (call.host.is(host) && call.name == name) call.ended = true;
    }
}

void Scheduler::run_due() {
    for (Running& running : routines_) {
        if (!running.is_over() && running.deadline.has_come()) running.resume();
    }
    for (Call& call : calls_) {
        if (call.ended || !call.host || !call.deadline.has_come()) continue;
        // Decided before the call runs; setting it afterwards would undo a cancel_calls made from
        // inside the call.
        call.ended = call.period <= 0;
        // Counts from the old deadline, so lateness does not add up: a call due at 2.0 with a
        // period of 0.5 that runs at 2.01 is next due at 2.5.
        call.deadline.time += call.period;
        guarded(call.host->object(), call.call);
    }
    routines_.remove_if([](const Running& running) { return running.is_over(); });
    calls_.remove_if([](const Call& call) { return call.ended || !call.host; });
}
