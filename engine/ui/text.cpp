/*
 * Sets the words as a picture at the first draw after they change and reuses it until the next
 * change, so size fits new words only after that draw.
 */
#include "engine/ui/text.h"

void Text::draw(WidgetSurface& surface) {
    if (text.empty() || !typesetter) return;
    if (text != set_text_) {
        picture_ = typesetter(text);
        set_text_ = text;
        size = picture_->size();
    }
    surface.rect(picture_, faded_color(), -size / 2.f, size / 2.f);
}

Text& add_text(Object& parent, std::string name, std::string words, Typesetter typesetter, Vec2 at) {
    Text& text = parent.add_child(std::move(name), {.at = Vec3(at, 0)}).add<Text>();
    text.text = std::move(words);
    text.typesetter = std::move(typesetter);
    return text;
}
