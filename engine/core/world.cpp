/*
 * Holds the one current World and drives each step in a fixed order: waking, clock and touches,
 * physics, input events, first starts, the per-step callbacks with routines and tweens between
 * them, then destruction and scene changes. A started component is entered in three lists, one per
 * callback, and stays until it dies or reports itself idle. Destruction is put off to the end of
 * the step, so the passes before it can work on objects that are already doomed.
 */
#include "engine/core/world.h"

#include "engine/core/per_launch.h"
#include "engine/core/scheduler.h"
#include "engine/input/collider_touches.h"
#include "engine/input/touch_screen.h"
#include "engine/physics/simulation.h"
#include "engine/tween/tween_runner.h"

namespace {

World* current = nullptr;

// The static inside the function is built on first use, so resets can be registered while other
// globals are still being initialised.
std::vector<std::function<void()>>& launch_resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

World& world() {
    if (!current) throw EngineError("the game has not been launched");
    return *current;
}

bool has_world() { return current != nullptr; }
void reset_at_every_launch(std::function<void()> reset) { launch_resets().push_back(std::move(reset)); }
int random_int(int low, int high) { return world().random.integer(low, high); }
float random_float(float low, float high) { return world().random.real(low, high); }

World::World(glm::ivec2 device_screen, std::uint64_t seed) : display{device_screen, device_screen}, random(seed) {
    // Set before the resets run, so that they can already call world(). The roots do not exist yet
    // at that point.
    current = this;
    for (auto& reset : launch_resets()) reset();
    // The order matters, since kept_root() and active_root() read indices 0 and 1. The second root
    // stands in until a single load replaces it.
    roots_.push_back(std::make_unique<Object>("(kept)"));
    roots_.push_back(std::make_unique<Object>("(no scene)"));
}

World::~World() {
    // find_all passes over inactive objects, so their components get no on_app_quit.
    for (Component* component : find_all<Component>()) {
        if (component->created_) guarded(component->object(), [&] { component->on_app_quit(); });
    }
    // Retires the kept objects last, and every root before any is freed, so on_destroyed can still
    // reach objects of other scenes.
    for (size_t i = roots_.size(); i-- > 0;) retire(*roots_[i]);
    roots_.clear();
    // Systems go after the objects, whose callbacks still use them, as when a disabled collider
    // leaves its CollisionSpace. The current pointer is cleared last so that world() works until
    // then.
    systems_.clear();
    current = nullptr;
}

// A system type takes its slot once per process, not once per World, so a later World can have
// empty slots for types that it has not used.
size_t World::next_system_slot() {
    static size_t slots = 0;
    return slots++;
}

void World::step() {
    wake();
    clock.advance();
    system<TouchScreen>().advance();
    step_physics();
    system<ColliderTouches>().dispatch();
    if (widgets) widgets->handle_pointer();
    // Comes before the update pass, so a component gets its first on_update in the same step as
    // its on_start.
    run_starts();
    run_each(updating_, &Component::on_update);
    system<Scheduler>().run_due();
    system<TweenRunner>().advance();
    run_each(animating_, &Component::on_animate);
    run_each(settling_, &Component::on_settled);
    run_destructions();
    run_scene_changes();
    // Goes by index because after_step may create a system and so reallocate the vector.
    for (size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i]) systems_[i]->after_step();
    }
}

void World::set_app_paused(bool paused) {
    if (paused) system<TouchScreen>().release_all();
    for (Component* component : find_all<Component>()) {
        if (component->created_) guarded(component->object(), [&] { component->on_app_paused(paused); });
    }
}

void World::build_and_wake(const std::function<void()>& build) {
    // Marks where the new components begin: with 3 already waiting and 2 added by the build, only
    // indices 3 and 4 are woken, and the first 3 keep waiting.
    size_t first = unwired_.size();
    build();
    wake_from(first);
}

void World::wake_from(size_t first) {
    // Waking may add further components, which land past the same index again, so this repeats
    // until none are left. Each batch leaves unwired_ before its callbacks run, so additions
    // cannot disturb the loop over it.
    while (unwired_.size() > first) {
        std::vector<Ref<Component>> batch(unwired_.begin() + first, unwired_.end());
        unwired_.resize(first);
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        for (Component& component : batch) component.wired_ = true;
        for (Component& component : batch) component.refresh_life();
    }
}

void World::run_starts() {
    // Goes by index because on_start may lead to new entries, which are then started in this same
    // pass. Entries that are not live are dropped with the rest and must be queued again.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        for (auto* list : {&updating_, &animating_, &settling_}) list->push_back(component);
        guarded(component->object(), [&] { component->on_start(); });
    }
    unstarted_.clear();
}

void World::run_each(std::vector<Ref<Component>>& list, void (Component::*callback)()) {
    // The callback runs inside the erase test, which also removes dead entries and those that set
    // idle_. Exchanging the flag clears it, so being idle in one list does not carry over to the
    // next. The list must not change meanwhile; run_starts adds to it earlier in the step.
    std::erase_if(list, [&](const Ref<Component>& entry) {
        Component* component = entry.get();
        if (!component) return true;
        if (component->live_) guarded(component->object(), [&] { (component->*callback)(); });
        return std::exchange(component->idle_, false);
    });
}

void World::run_destructions() {
    // Repeats because on_destroyed may doom more. Each list is emptied before it is walked, so
    // additions go into a fresh one.
    while (!doomed_components_.empty() || !doomed_objects_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomed_components_, {})) {
            if (!component) continue;
            retire(*component);
            // Erased only after retiring, so on_destroyed still finds the component among those of
            // its object.
            std::erase_if(component->object().components_, [&](auto& other) { return component.is(*other); });
        }
        for (const Ref<Object>& object : std::exchange(doomed_objects_, {})) {
            if (!object || !object->parent()) continue;
            retire(*object);
            object->leave_parent();
        }
    }
}

void World::retire(Component& component) {
    component.disable();
    component.wired_ = false;
    // Clearing created_ here keeps on_destroyed from being sent again on a second retire, and from
    // reaching a component that was never created.
    if (std::exchange(component.created_, false)) guarded(component.object(), [&] { component.on_destroyed(); });
}

// Ends the life of a whole subtree, parents before children, without freeing anything; the caller
// drops ownership afterwards.
void World::retire(Object& object) {
    object.hide();
    for (size_t i = 0; i < object.components_.size(); ++i) retire(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) retire(*object.children_[i]);
}
