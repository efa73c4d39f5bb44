#pragma once

#include "engine/ui/widget.h"

class Image : public Widget {
public:
    enum class Fill { FromLeft, FromBottom, Clockwise };

    TexturePtr sprite;      // stretched to `size`; a plain colour without one
    float fill_amount = 1;  // the part that is shown; drawn as 0 below 0 and as 1 above 1
    Fill fill = Fill::FromLeft;
    // This much of each edge of the sprite is never stretched. Such an image fills by growing from the left, so that a
    // bar keeps its round end.
    Vec2 border{0};

    void draw(WidgetSurface& surface) override;

private:
    void draw_sliced(WidgetSurface& surface, float amount) const;
    void draw_sector(WidgetSurface& surface, float amount) const;
};

// A child that shows the sprite at its own size, or at the one given.
Image& add_image(Object& parent, std::string name, TexturePtr sprite, Vec2 at = {}, Vec2 size = {});
