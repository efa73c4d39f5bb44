#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"

class ViewBuilder;

// A component that shows something while it is enabled and its object is active.
class Renderer : public Component {
public:
    // Among see-through things a higher order is drawn later, whatever its distance.
    int order = 0;
    // Shows through whatever is in front of it. Meant for flat things: a mesh would show through itself.
    bool on_top = false;

    virtual void submit(ViewBuilder& view) = 0;
};
