// Small steps that the donut and bread components share.
#pragma once

#include "engine/engine.h"
#include "engine/render/material.h"
#include "games/common/moves.h"
#include "shell/fade.h"
#include "shell/sound/donut_sound_controller.h"

inline Donut::SoundController& donut_sounds() { return Donut::SoundController::_instance; }

// Darkens the screen and moves the camera behind it. The step that uses it clears the fade.
inline Routine CamSwitchWithFade(Ref<Object> camera, Ref<Object> station) {
    Fade::_instance->FadeInFast();
    co_await seconds(0.5f);
    cut_to_station(camera, station);
}

inline void clear_fade() { Fade::_instance->FadeOutFast(); }

// The pointer in screen pixels, as a lever records it at its press and at each drag frame.
inline Vec3 lever_pointer() { return Vec3(pointer_position(), 0); }

// Notes the pointer in `now`, and gives how many pixels it is above `pressed_at`.
inline float lever_travel(Vec3 pressed_at, Vec3& now) {
    now = lever_pointer();
    return now.y - pressed_at.y;
}

// How much of a baked layer shows, from 0 to 1.
inline void set_browning(const MaterialPtr& layer, float amount) {
    if (!layer) throw_empty_reference();
    layer->set_color("_Color", {1, 1, 1, amount});
}

// Reports its progress every 0.1 s. Hundredths sum to just under 1 in single precision, so there are 101 reports.
inline Routine run_cooking_timer(std::function<void(float progress)> tick) {
    for (float progress = 0; progress < 1;) {
        co_await seconds(0.1f);
        tick(progress += 0.01f);
    }
}

inline void glide_along(Object& object, Axis axis, float local_value, float time) {
    move_to(object, axis, local_value, {.time = time, .ease = Ease::Linear, .local = true});
}

// The local x of a cooking timer, in and out of the picture.
inline constexpr float kTimerShownX = 100, kTimerHiddenX = 550;
inline constexpr Vec3 kSideBarShown{0, 100, 0}, kSideBarHidden{0, -300, 0};

inline void send_to_all(const std::vector<Ref<Object>>& objects, std::string_view message) {
    for (Object& object : objects) object.send(message);
}

inline void send_to_children(const Object& parent, std::string_view message) {
    for (const auto& child : parent.children()) child->send(message);
}
