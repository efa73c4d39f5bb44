/*
 * Small components hold an action and run it when they are enabled or when a step settles, and the
 * free functions attach them to objects. The staging functions nest objects so that a component's
 * fixed numbers produce the movement or size the scene wants.
 */
#include "content/props/staging.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace {

struct EveryStep : Component {
    explicit EveryStep(std::function<void()> to_run) : action(std::move(to_run)) {}
    // Makes the look right before its first step ends. The action can thus run twice in that step,
    // so it should set values rather than add to them.
    void on_enabled() override { action(); }
    void on_settled() override { action(); }

    std::function<void()> action;
};

struct When : Component {
    When(std::function<bool()> test, std::function<void()> to_run)
        : condition(std::move(test)), action(std::move(to_run)) {}
    void on_settled() override {
        if (!condition()) return;
        disable();
        action();
    }

    std::function<bool()> condition;
    std::function<void()> action;
};

struct WhenShown : Component {
    explicit WhenShown(std::function<void()> to_run) : action(std::move(to_run)) {}
    void on_enabled() override { action(); }

    std::function<void()> action;
};

}  // namespace

void when(Object& object, std::function<bool()> condition, std::function<void()> action) {
    object.add<When>(std::move(condition), std::move(action));
}

void when_shown(Object& object, std::function<void()> action) { object.add<WhenShown>(std::move(action)); }
void every_step(Object& object, std::function<void()> action) { object.add<EveryStep>(std::move(action)); }

Object& add_cue(Object& parent, std::string name, std::function<void()> action) {
    // Hidden before it gets the component, so that setting up the cue does not run the action.
    Object& cue = parent.add_child(std::move(name)).hide();
    when_shown(cue, std::move(action));
    return cue;
}

Staged stage_move(Object& parent, std::string name, Vec3 fixed, Vec3 from, Vec3 to) {
    Quat swing(glm::normalize(fixed), glm::normalize(to - from));
    float scale = glm::distance(from, to) / glm::length(fixed);
    // Turn and scale carry `fixed` onto the way to `to`: a `fixed` of (0, 0, 2) and a way of 3
    // along x give a scale of 1.5. The model undoes both. Neither length may be zero.
    Object& frame = parent.add_child(name + "Frame", {.at = from, .scale = Vec3(scale)}).set_local_rotation(swing);
    Object& mover = frame.add_child(std::move(name));
    return {mover, mover.add_child("Model", {.scale = Vec3(1 / scale)}).set_local_rotation(glm::conjugate(swing))};
}

Staged stage_growth(Object& parent, std::string name, Vec3 fixed, Vec3 at) {
    Object& mover = parent.add_child(std::move(name), {.at = at, .scale = Vec3(0)});
    // Divides axis by axis, so no part of `fixed` may be zero: a `fixed` of .5 gives the model a
    // scale of 2.
    return {mover, mover.add_child("Model", {.scale = 1.f / fixed})};
}

float narrowness(float wide) {
    constexpr float kNarrow = 4.f / 3;
    const Vec2 canvas = canvas_size();
    // For a `wide` of 16:9, a 16:10 canvas gives (1.778 - 1.6) / (1.778 - 1.333) = .4. `wide` has
    // to be above 4:3.
    return std::clamp((wide - canvas.x / canvas.y) / (wide - kNarrow), 0.f, 1.f);
}
