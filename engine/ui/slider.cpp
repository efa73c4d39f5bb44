/*
 * Keeps a value in its range and mirrors it in the fill and the handle; drags go through
 * set_value, so listeners hear of them too.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"

float Slider::value() const { return std::clamp(value_, min_value, max_value); }

void Slider::set_value(float new_value) {
    const float before = value();
    value_ = std::clamp(new_value, min_value, max_value);
    if (value_ == before) return;
    show_value();
    on_value_changed.run(value_);
}

void Slider::pointer_drag() {
    if (!interactable || !fill) return;
    // Measured from the middle of the fill: 50 on a width of 200 gives 0.75.
    const float x = fill->object().to_local(Vec3(screen_to_canvas(pointer_position()), 0)).x;
    set_value(glm::mix(min_value, max_value, x / fill->size.x + 0.5f));
}

void Slider::show_value() {
    if (!fill) return;
    // An empty range shows nothing, which avoids dividing by zero.
    fill->fill_amount = max_value > min_value ? (value() - min_value) / (max_value - min_value) : 0;
    if (!handle) return;
    handle->set_local_position(fill->object().local_position() + Vec3((fill->fill_amount - 0.5f) * fill->size.x, 0, 0));
}
