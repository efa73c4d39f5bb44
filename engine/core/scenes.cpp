/*
 * Turns free functions into work for the current World. Loads and unloads become queued scene
 * changes, lookups read its catalogue and roots, and searches walk the objects below each root.
 * Copying a template goes through build_and_wake, so the copy has been woken by the time the
 * caller receives it.
 */
#include "engine/core/scenes.h"

#include "engine/core/world.h"

namespace {

using Kind = World::SceneChange::Kind;

// Goes depth first and tests a parent before its children. An inactive or doomed child hides its
// whole subtree from the search. The object passed in is not tested itself, so find_object never
// returns a scene root.
Object* search(Object& object, const std::function<bool(Object&)>& matches) {
    for (const auto& child : object.children()) {
        if (!child->is_active() || child->is_doomed()) continue;
        if (matches(*child)) return child.get();
        if (Object* found = search(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

void load_scene(std::string_view name) { world().request({Kind::Single, std::string(name)}); }
// The 1 is steps_to_wait: the request is put back in the queue once and carried out at the end of
// the following step.
void load_scene_async(std::string_view name) { world().request({Kind::Single, std::string(name), 1}); }
void load_scene_additive(std::string_view name) { world().request({Kind::Additive, std::string(name)}); }
void unload_scene(std::string_view name) { world().request({Kind::Unload, std::string(name)}); }

void load_scene(int build_index) {
    const auto& catalogue = world().catalogue();
    if (build_index < 0 || build_index >= static_cast<int>(catalogue.size())) {
        throw EngineError("there is no scene at build index " + std::to_string(build_index));
    }
    load_scene(catalogue[build_index].name);
}

bool scene_exists(std::string_view name) {
    return std::ranges::any_of(world().catalogue(), [&](const auto& scene) { return scene.name == name; });
}

bool is_scene_loaded(std::string_view name) {
    // A scene counts once its root exists, so a load that is only queued still gives false.
    return std::ranges::any_of(world().roots(), [&](const auto& root) { return root->name == name; });
}

const std::string& active_scene_name() { return world().active_root().name; }

Object& instantiate(const Template& original) { return instantiate(original, world().active_root()); }

Object& instantiate(const Template& original, Object& parent) {
    if (!original) throw EngineError("an empty template was copied");
    Object* copy = nullptr;
    world().build_and_wake([&] { copy = &original(parent); });
    return *copy;
}

Object* find_object_if(const std::function<bool(Object&)>& matches) {
    for (const auto& root : world().roots()) {
        if (Object* found = search(*root, matches)) return found;
    }
    return nullptr;
}

Object* find_object(std::string_view name) {
    return find_object_if([&](Object& object) { return object.name == name; });
}
