/*
 * Registers scenes and carries out the changes asked of them. A request is checked by name at once
 * but waits in a queue until run_scene_changes, which runs at the end of a step or straight from
 * launch. Opening builds and wakes a new root, and closing retires one before freeing it.
 */
#include "engine/core/world.h"

void World::add_scene(std::string name, SceneBuilder builder) {
    catalogue_.push_back({std::move(name), std::move(builder)});
}

void World::launch() {
    load_scene(0);
    run_scene_changes();
}

void World::request(SceneChange change) {
    if (!scene_exists(change.name)) throw EngineError("there is no scene named \"" + change.name + "\"");
    scene_changes_.push_back(std::move(change));
}

void World::run_scene_changes() {
    // Takes the queue out first, so delayed requests and those made while a scene opens collect in
    // a new one.
    for (SceneChange& change : std::exchange(scene_changes_, {})) {
        if (change.steps_to_wait-- > 0) {
            scene_changes_.push_back(std::move(change));
        } else if (change.kind == SceneChange::Kind::Unload) {
            // Stops at index 2, so the kept and active roots are never unloaded. Going backwards
            // keeps the remaining indices valid after an erase.
            for (size_t i = roots_.size(); i-- > 2;) {
                if (roots_[i]->name == change.name) close(i);
            }
        } else if (change.kind == SceneChange::Kind::Additive) {
            open(change.name);
        } else {
            // Whatever else the old scene asked for goes with it.
            while (roots_.size() > 1) close(roots_.size() - 1);
            // Comes before open, so requests that the new scene makes while waking survive.
            scene_changes_.clear();
            clock.scene_opened = clock.game;
            // Only the kept root is left, so the new one lands at index 1, where active_root()
            // looks.
            open(change.name);
            break;
        }
    }
}

void World::open(const std::string& name) {
    trace("scene", name);
    Object& root = *roots_.emplace_back(std::make_unique<Object>(name));
    const SceneEntry& scene = *std::ranges::find(catalogue_, name, &SceneEntry::name);
    build_and_wake([&] { guarded(root, [&] { scene.build(root); }); });
    // A duplicate of a kept service destroys itself on waking, and must be gone before anything looks for one.
    run_destructions();
}

void World::close(size_t root_index) {
    retire(*roots_[root_index]);
    std::unique_ptr<Object> closed = std::move(roots_[root_index]);
    roots_.erase(roots_.begin() + root_index);
}
