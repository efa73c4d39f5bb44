// The hand that shows a child what to do. It takes no touches and steps aside while a finger is down.
//
//     egg.hintGO = hint_tap(ui.hints, egg.object()).hidden();
//     hint_drag(ui.hints, spoon.object(), {bowl, {0, 0.2f, 0}}).shown_while([&spoon] { return spoon.canUse; });
#pragma once

#include "engine/ui/image.h"

// A place that is found afresh on the screen in every step.
class HintPoint {
public:
    // An object in the world, with an offset in world units, or a widget, with one in canvas units.
    HintPoint(Object& object, Vec3 offset = {}) : object_(object), offset_(offset), follows_object_(true) {}
    HintPoint(const Ref<Object>& object, Vec3 offset = {}) : HintPoint(*object, offset) {}
    HintPoint(Vec3 world_point) : offset_(world_point) {}

    // Nothing while it is behind the camera or its object is gone.
    std::optional<Vec2> on_canvas() const;
    bool is_hidden() const { return follows_object_ && !(object_ && object_->is_active()); }

private:
    Ref<Object> object_;
    Vec3 offset_;
    bool follows_object_ = false;
};

// Shows while its object is active, the thing it starts on is active, and its condition, if it has one, holds.
class HintHand : public Component {
public:
    enum class Gesture { Tap, Hold, Drag, Stir, Shake };

    HintHand(Gesture gesture, HintPoint from, std::optional<HintPoint> to, Vec2 reach);

    HintHand& shown_while(std::function<bool()> condition);
    // For a component's hint field, when the component is the one to show it.
    Object& hidden() { return object().hide(); }

    bool is_showing() const { return opacity_ > 0; }

    // What a child sees it do, in canvas units.
    struct Demonstration {
        Gesture gesture;
        Vec2 from, to, reach;
    };
    std::optional<Demonstration> demonstration() const;

private:
    struct Moment {
        float along = 0;  // the way, 0 to 1
        float lift = 0;   // 0 on the glass, 1 above it
        float opacity = 1;
    };

    void on_created() override;
    void on_enabled() override;
    void on_settled() override;
    Moment moment() const;
    Vec2 way(float along, Vec2 from, Vec2 to) const;
    void pose_hand(Vec2 from, Vec2 to);
    void pose_hold_timer(Vec2 tip, const Moment& now);
    void lay_trail(Vec2 from, Vec2 to);

    Gesture gesture_;
    HintPoint from_;
    std::optional<HintPoint> to_;
    Vec2 reach_;  // in canvas units: a swipe's travel, a stir's radii, half a shake
    std::function<bool()> condition_;

    Ref<Object> pictures_;
    Ref<Image> hand_, ring_, arrow_;
    Ref<Image> hold_track_, hold_fill_;  // a hold's timer round the fingertip
    std::vector<Ref<Image>> dots_;
    float time_ = 0;
    float opacity_ = 0;
    float wait_ = 0;
};

// `layer` is the interface's hint canvas. Distances on the screen are in canvas units, y up.
HintHand& hint_tap(Object& layer, HintPoint at);
HintHand& hint_hold(Object& layer, HintPoint at);
HintHand& hint_drag(Object& layer, HintPoint from, HintPoint to);
HintHand& hint_swipe(Object& layer, HintPoint from, Vec2 travel);
HintHand& hint_stir(Object& layer, HintPoint centre, float radius = 70);
// To and fro: shaking, rubbing, rolling, painting.
HintHand& hint_shake(Object& layer, HintPoint at, Vec2 reach = {60, 0});

// No hand begins its gesture while this fade darkens the screen.
void hide_hints_behind(Image& veil);
