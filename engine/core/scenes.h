// Opening scenes, searching them and copying templates into them.
#pragma once

#include "engine/core/object.h"

// Places props and sets component fields under the scene's root. No component wakes before it returns.
using SceneBuilder = std::function<void(Object& root)>;

// Every load takes effect at the end of the step; an unknown scene is an engine error.
void load_scene(std::string_view name);
void load_scene(int build_index);
void load_scene_async(std::string_view name);  // lets one more step pass
void load_scene_additive(std::string_view name);
void unload_scene(std::string_view name);
bool scene_exists(std::string_view name);
bool is_scene_loaded(std::string_view name);
// The scene that the last single load opened.
const std::string& active_scene_name();

// Builds one copy of something under `parent` and returns its top object.
using Template = std::function<Object&(Object& parent)>;

// Makes a copy at the top of the active scene, or under `parent`, and wakes it.
Object& instantiate(const Template& original);
Object& instantiate(const Template& original, Object& parent);

// Searches see active objects only: first those kept across loads, then each loaded scene.
Object* find_object_if(const std::function<bool(Object&)>& matches);
Object* find_object(std::string_view name);

template <class T>
T* find_first() {
    Object* found = find_object_if([](Object& object) { return object.get<T>() != nullptr; });
    return found ? found->get<T>() : nullptr;
}

template <class T>
std::vector<T*> find_all() {
    std::vector<T*> all;
    find_object_if([&](Object& object) {
        for (const auto& component : object.components()) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return false;
    });
    return all;
}
