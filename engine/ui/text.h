#pragma once

#include "engine/ui/widget.h"

// Sets words as a picture, which is shown at its own size. It decides the font, the wrapping and any ground behind
// them.
using Typesetter = std::function<TexturePtr(const std::string& words)>;

class Text : public Widget {
public:
    std::string text;  // may change in every step: it is set only when it is drawn. Empty text shows nothing.
    Typesetter typesetter;

    void draw(WidgetSurface& surface) override;

private:
    std::string set_text_;
    TexturePtr picture_;
};

Text& add_text(Object& parent, std::string name, std::string words, Typesetter typesetter, Vec2 at = {});
