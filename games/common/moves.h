// Moves that every kitchen makes.
#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "engine/tween/tween.h"

// To a local position and local angles together.
inline void glide_and_turn(Object& object, Vec3 position, Vec3 angles, float time, Ease ease = Ease::Linear,
                           float delay = 0) {
    glide(object, position, time, ease, delay);
    turn(object, angles, time, ease, delay);
}

// To the local pose of a marker, such as a camera station.
inline void glide_to_station(Object& object, const Object& station, float time, Ease ease = Ease::Linear) {
    glide_and_turn(object, station.local_position(), station.local_angles(), time, ease);
}

// The same at once.
inline void cut_to_station(Object& object, const Object& station) {
    object.set_local_position(station.local_position()).set_local_angles(station.local_angles());
}

inline void set_all_active(const std::vector<Ref<Object>>& objects, bool shown) {
    for (Object& object : objects) object.set_active(shown);
}

// Hides every variant, then shows one.
inline void show_only(const std::vector<Ref<Object>>& variants, int index) {
    Object& chosen = variants.at(index);
    set_all_active(variants, false);
    chosen.show();
}

// A finished tool slides off to `away` as the next one shows, then reports, and a second later it hides.
inline Routine leave_for(Object& tool, Vec3 away, Ref<Object> next, float time, std::function<void()> report) {
    glide(tool, away, time);
    next->show();
    co_await seconds(time);
    report();
    co_await seconds(1);
    tool.hide();
}
