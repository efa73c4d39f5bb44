/*
 * Drives nested coroutines: the innermost routine runs first and its wait is passed outwards; once
 * it ends it is freed and the outer one resumes.
 */
#include "engine/core/routine.h"

namespace {

const Wait* run(Routine::Handle handle) {
    Routine::promise_type& state = handle.promise();
    // A routine whose owner is gone counts as ended.
    while (!state.owner || *state.owner) {
        if (state.inner) {
            if (const Wait* wait = run(state.inner)) return wait;
            std::exchange(state.inner, nullptr).destroy();
        }
        handle.resume();
        if (state.failure) std::rethrow_exception(state.failure);
        if (handle.done()) break;
        // A newly awaited routine starts on the next turn of the loop, within the same step.
        if (!state.inner) return &state.wait;
    }
    return nullptr;
}

}  // namespace

const Wait* Routine::resume() { return run(handle_); }
