/*
 * Walks the object trees under the live canvases from back to front, and uses that one walk both
 * to collect quads for drawing and to find the widget under a point. Hit testing keeps the last
 * match in drawing order, so whatever is seen in front is also what gets touched. Transform, tint
 * and clip rectangle travel down by value, which keeps a pressed button or a clip from affecting
 * its siblings. A press picks a receiving object, which is remembered until the release.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/core/world.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"

namespace {

// On a screen 1280 pixels high this is 2. The same factor serves both axes, so a wider screen has
// more canvas units across and nothing is stretched.
float pixels_per_unit() { return screen_height() / kCanvasHeight; }
// On a whole pixel, like the anchors, so that pictures at rest are not blurred.
Vec2 screen_centre() { return glm::floor(screen_size() / 2.f); }

// All four corners are mapped because on a turned object any of them may be the outermost: a
// square of 100 units turned by 45 degrees has bounds about 141 units wide. The inverted infinite
// start lets the first corner set both ends.
ScreenRect bounds_on_screen(const Object& object, Vec2 size) {
    ScreenRect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 point = canvas_to_screen(object.to_world(Vec3(corner * size / 2.f, 0)));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

// What an object hands down to the widgets on it and below it.
struct Surroundings {
    Mat4 to_screen;  // from the canvas, with the squeeze of a pressed button
    Color tint{1};
    std::optional<ScissorRect> scissor;
};

using Visitor = std::function<void(Widget&, const Surroundings&)>;

// Runs before the object's own widgets are visited, so its button and clip hold for the object
// itself as well as for its descendants.
void narrow(Surroundings& around, const Object& object) {
    if (const Button* button = object.get<Button>()) {
        const Vec3 centre = object.position();
        // Scales about the button's centre: the centre is moved to the origin, scaled there and
        // moved back. Without the two translations the button would slide towards the middle of
        // the canvas as it shrinks.
        const Mat4 squeezed = glm::scale(glm::translate(around.to_screen, centre), Vec3(button->drawn_scale()));
        around.to_screen = glm::translate(squeezed, -centre);
        around.tint *= button->drawn_tint();
    }
    if (const ClipRect* clip = object.get<ClipRect>(); clip && clip->is_enabled()) {
        const ScreenRect bounds = bounds_on_screen(object, clip->size);
        const ScissorRect outer = around.scissor.value_or(ScissorRect{bounds.min, bounds.max});
        const Vec2 low = glm::max(outer.min, bounds.min);
        // Clips that do not meet leave an empty rectangle, not an inverted one: 0 to 100 cut by
        // 150 to 200 gives 150 to 150. The clamp in widget_at relies on min not exceeding max.
        around.scissor = {low, glm::max(low, glm::min(outer.max, bounds.max))};
    }
}

void visit_tree(const Object& object, Surroundings around, const Visitor& visit) {
    narrow(around, object);
    for (const auto& component : object.components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->is_live()) visit(*widget, around);
    }
    for (const auto& child : object.children()) {
        // A nested canvas is skipped because visit_widgets visits it as a root of its own, with
        // its own order; descending here would draw it twice.
        if (child->is_active() && !child->get<Canvas>()) visit_tree(*child, around, visit);
    }
}

// Takes the point into the widget's own axes, so turned and scaled widgets are hit correctly: at
// scale 2 and size 100, a point 80 units from the centre becomes 40 and is inside. One flattened
// to no area has no inverse and cannot be hit. The squeeze of a pressed button is left out, so its
// touch area does not shrink.
bool contains(const Widget& widget, Vec2 screen_point) {
    if (widget.covers_screen) return true;
    const Mat4& matrix = widget.object().matrix();
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    if (std::abs(glm::determinant(axes)) < 1e-8f) return false;
    const Vec2 local = glm::inverse(axes) * (screen_to_canvas(screen_point) - Vec2(matrix[3]));
    return glm::all(glm::lessThanEqual(glm::abs(local), widget.size / 2.f));
}

class Canvases : public System, public WidgetLayer {
public:
    void add(Canvas& canvas) {
        world().widgets = this;
        // Dead references are dropped only when a canvas is added, so the walk still has to test
        // each one.
        std::erase_if(canvases_, [](const Ref<Canvas>& known) { return !known; });
        canvases_.push_back(canvas);
    }

    // From the back to the front.
    void visit_widgets(const Visitor& visit) const {
        std::vector<const Canvas*> shown;
        for (const Ref<Canvas>& canvas : canvases_) {
            if (canvas && canvas->is_live()) shown.push_back(canvas.get());
        }
        std::ranges::stable_sort(shown, {}, &Canvas::order);
        const Mat4 centred = glm::translate(Mat4(1), Vec3(screen_centre(), 0));
        for (const Canvas* canvas : shown) {
            // The same mapping as canvas_to_screen, in matrix form. The two must agree, or touches
            // would miss what is drawn.
            visit_tree(canvas->object(), {glm::scale(centred, Vec3(pixels_per_unit()))}, visit);
        }
    }

    bool shields(Vec2 point) const override { return widget_at(point) != nullptr; }

    void handle_pointer() override {
        if (pointer_pressed()) {
            pressed_ = widget_receiver_at(pointer_position());
            tell(pressed_, &TouchReceiver::pointer_down);
        } else if (pressed_ && pointer_held()) {
            tell(pressed_, &TouchReceiver::pointer_drag);
        } else if (pressed_) {
            // Receivers are compared, not widgets: letting go over another picture of the same
            // button still counts as inside.
            const bool inside = widget_receiver_at(pointer_position()) == pressed_.get();
            // pressed_ is emptied before the callback runs, so one press gets at most one release.
            tell(std::exchange(pressed_, nullptr), [=](TouchReceiver& receiver) { receiver.pointer_up(inside); });
        }
    }

private:
    static void tell(Ref<Object> object, const std::function<void(TouchReceiver&)>& event) {
        // By index: a callback may add components.
        for (size_t i = 0; object && i < object->components().size(); ++i) {
            auto* receiver = dynamic_cast<TouchReceiver*>(object->components()[i].get());
            if (receiver && receiver->is_enabled()) guarded(*object, [&] { event(*receiver); });
        }
    }

    std::vector<Ref<Canvas>> canvases_;
    Ref<Object> pressed_;
};

}  // namespace

Vec2 canvas_size() { return screen_size() / pixels_per_unit(); }
Vec2 canvas_to_screen(Vec2 point) { return point * pixels_per_unit() + screen_centre(); }
Vec2 screen_to_canvas(Vec2 point) { return (point - screen_centre()) / pixels_per_unit(); }

void Canvas::on_created() { world().system<Canvases>().add(*this); }

void Anchor::pin() {
    // Maps -1 to 1 onto the whole screen in pixels, so 0 on a width of 1080 gives 540. The offset
    // is in canvas units and is therefore added after the conversion.
    const Vec3 position(screen_to_canvas(glm::floor((place + 1.f) / 2.f * screen_size())) + offset, 0);
    if (position != object().local_position()) object().set_local_position(position);
}

Object& add_canvas(Object& parent, std::string name, int order) {
    Object& object = parent.add_child(std::move(name));
    object.add<Canvas>().order = order;
    return object;
}

Object& add_anchor(Object& canvas, Vec2 place, Vec2 offset) {
    Anchor& anchor = canvas.add_child("Anchor").add<Anchor>();
    anchor.place = place;
    anchor.offset = offset;
    // Pinned at once, so that callers can use its position before the first on_settled.
    anchor.pin();
    return anchor.object();
}

bool is_on_canvas(const Object& object) {
    return object.get<Canvas>() || (object.parent() && is_on_canvas(*object.parent()));
}

void collect_overlay(std::vector<OverlayQuad>& quads) {
    world().system<Canvases>().visit_widgets([&](Widget& widget, const Surroundings& around) {
        WidgetSurface surface(quads, around.to_screen * widget.object().matrix(), around.tint, around.scissor);
        widget.draw(surface);
    });
}

Widget* widget_at(Vec2 point) {
    Widget* frontmost = nullptr;
    world().system<Canvases>().visit_widgets([&](Widget& widget, const Surroundings& around) {
        // Clamping leaves a point unchanged only if it lies within the clip, edges included.
        const bool clipped = around.scissor && point != glm::clamp(point, around.scissor->min, around.scissor->max);
        if (widget.takes_touches && !clipped && contains(widget, point)) frontmost = &widget;
    });
    return frontmost;
}

Object* widget_receiver_at(Vec2 screen_point) {
    const Widget* widget = widget_at(screen_point);
    Object* object = widget ? &widget->object() : nullptr;
    while (object && !object->get<TouchReceiver>()) object = object->parent();
    return object;
}

bool is_pointer_over_widget() { return widget_at(pointer_position()) != nullptr; }

std::optional<ScreenRect> widget_screen_rect(const Object& object) {
    const Widget* widget = object.get<Widget>();
    if (!widget) return std::nullopt;
    return widget->covers_screen ? ScreenRect{{0, 0}, screen_size()} : bounds_on_screen(object, widget->size);
}
