#pragma once

#include <optional>

#include "engine/ui/canvas.h"

// Something on the screen: a widget or a thing in the kitchen, looked for anew each time it is needed.
class Target {
public:
    // An active object's name, or "Ancestor/Name" where the name alone would not tell.
    Target(const char* path) : path_(path) {}
    Target(std::string path) : path_(std::move(path)) {}
    Target(Object& object) : path_(object.name), object_(object) {}
    // A place on the screen, from (0, 0) at the bottom left to (1, 1).
    static Target at(Vec2 share_of_screen);

    // The same, aimed that far from its middle: in world units, or in pixels.
    Target offset(Vec3 world) const;
    Target nudged(Vec2 pixels) const;

    const std::string& name() const { return path_; }
    Object* find() const;
    // Where its middle is, if that is inside the picture.
    std::optional<Vec2> place() const;
    // A point inside the picture where a press would reach it, as near its middle as can be.
    std::optional<Vec2> touch_point() const;
    // The bounds of its widget or its colliders; none for a mere place.
    std::optional<ScreenRect> extent() const;

private:
    std::optional<Vec2> middle() const;

    std::string path_;
    std::optional<Ref<Object>> object_;
    std::optional<Vec2> share_of_screen_;
    Vec3 offset_{0};
    Vec2 nudge_{0};
};
