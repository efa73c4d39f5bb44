#pragma once

#include "engine/core/object.h"

// Carries an object with the finger, at the distance from the main camera that it had when it was taken hold of.
class FingerDrag {
public:
    void grab(const Object& object);
    // The world point under the finger.
    Vec3 point() const;

    // Where the object would be with the place that was pressed still under the finger.
    Vec3 held_point() const { return point() + offset_; }
    // Puts it there.
    void carry(Object& object) const { object.set_position(held_point()); }
    // The same, but never below that local height.
    void carry_above(Object& object, float local_floor) const;
    // The same again, and the object keeps its world z however the camera is pitched.
    void slide_above(Object& object, float local_floor) const;
    // Eases the object's origin toward the finger in x and y. It waits while the finger is at or below the floor.
    void lure_above(Object& object, float world_floor) const;

private:
    float distance_ = 0;
    Vec3 offset_{0};
};
