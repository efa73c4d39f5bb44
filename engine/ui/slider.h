#pragma once

#include "engine/core/event_list.h"
#include "engine/ui/image.h"

// A value within a range. It needs no picture, and a finger moves it only through an image that takes touches.
class Slider : public TouchReceiver {
public:
    float min_value = 0, max_value = 1;
    bool interactable = true;
    Ref<Image> fill;     // shows the value as its fill amount, and is the track along which a finger drags
    Ref<Object> handle;  // rides on the end of the fill; a sibling of the fill's object
    EventList<float> on_value_changed;

    float value() const;
    // Keeps the value within the range, and tells `on_value_changed` only if that changed it.
    void set_value(float value);

    void pointer_down() override { pointer_drag(); }
    void pointer_drag() override;

private:
    void on_created() override { show_value(); }
    void show_value();

    float value_ = 0;
};
