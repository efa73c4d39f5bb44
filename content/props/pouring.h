// What pouring looks like at both ends.
#pragma once

#include "content/art/model.h"
#include "content/props/kitchen/stream.h"

class ClipPlayer;

// A level in a vessel.
struct FillLevel {
    float y, radius;
};

// A hidden filling that, once shown, rises from one level to the other. `top` has radius 1.
Object& add_rising_fill(Object& vessel, std::string name, const Model& top, FillLevel from, FillLevel to,
                        float seconds);

// Contents that a component scales: they grow about the vessel's middle and, once the component has moved them off
// their origin, drain away toward the local point `lip`. Returns the object for the component.
Object& add_draining(Object& vessel, std::string name, const Model& contents, Vec3 lip);

// Gives a stream the clip "Take 0010", in which it thins and dries up.
ClipPlayer& add_drying_up(PouringStream& stream);
