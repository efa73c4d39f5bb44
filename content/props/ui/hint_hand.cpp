/*
 * Plays a looping gesture with a gloved hand, a touch ring and, where the finger travels, a dotted
 * trail. Each step on_settled decides whether the hand is wanted, fades the opacity, finds the end
 * points on the canvas and advances the gesture's clock. That clock goes through moment(), which
 * says how far along and how high the finger is, and way(), which turns this into a position for
 * the hand and the trail alike. The hint_ functions differ only in the gesture, points and reach
 * they pass on.
 */
#include "content/props/ui/hint_hand.h"

#include <algorithm>

#include "content/props/ui/hint_pictures.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

using Gesture = HintHand::Gesture;

namespace {

// Both the number of dot images each hand with a trail creates and the bound of the loop in
// lay_trail, so the two must stay equal.
constexpr int kMostDots = 14;
constexpr float kDotSpacing = 28;
constexpr float kFadeRate = 7;
constexpr float kWaitAfterTouch = 0.5f;
// How far the slanted glove reaches right of and below its fingertip when it is lifted, cuff and shadow included.
constexpr Vec2 kGloveReach{120, 128};
constexpr float kSlant = 32;
// A hold: the finger lands, stays down while its timer fills, the full timer flashes, and the finger lifts.
constexpr float kHoldLands = 0.3f, kHoldFull = 2.3f, kHoldFlashed = 2.55f, kHoldCycle = 2.85f;

// One set of pictures for all the hands of a launch.
struct HintPictures : System {
    TexturePtr hand = hand_picture();
    TexturePtr ring = touch_ring_picture();
    TexturePtr dot = trail_dot_picture();
    TexturePtr arrow = trail_arrow_picture();
    TexturePtr hold_track = hold_track_picture();
    TexturePtr hold_fill = hold_fill_picture();
};

// The fades registered through hide_hints_behind. The references don't keep an image alive, so
// readers must test each one.
struct Veils : System {
    std::vector<Ref<Image>> images;
};

bool is_screen_veiled() {
    return std::ranges::any_of(world().system<Veils>().images, [](const Ref<Image>& veil) {
        return veil && veil->is_live() && veil->fade_alpha() > 0.3f;
    });
}

float ramp(float from, float to, float time) { return glm::smoothstep(from, to, time); }

HintHand& add_hint(Object& layer, Gesture gesture, HintPoint from, std::optional<HintPoint> to = {}, Vec2 reach = {}) {
    return layer.add_child("Hint").add<HintHand>(gesture, from, to, reach);
}

}  // namespace

void hide_hints_behind(Image& veil) {
    auto& veils = world().system<Veils>().images;
    // Drops the fades that are gone, so the list doesn't grow as screens come and go. The same
    // veil added twice is merely tested twice.
    std::erase_if(veils, [](const Ref<Image>& image) { return !image; });
    veils.push_back(veil);
}

std::optional<Vec2> HintPoint::on_canvas() const {
    // A fixed world point has no object either, so the flag is what tells it from an object that
    // has gone.
    if (follows_object_ && !object_) return std::nullopt;
    const Vec3 point = follows_object_ ? object_->position() + offset_ : offset_;
    // A widget's position is in canvas units already and must not go through the camera.
    if (follows_object_ && is_on_canvas(*object_)) return Vec2(point);
    const Camera* camera = find_main_camera();
    if (!camera) return std::nullopt;
    const Vec3 on_screen = camera->world_to_screen(point);
    // A point behind the camera would still project to some place on the screen, and the hand
    // would point at nothing.
    if (on_screen.z <= 0) return std::nullopt;
    return screen_to_canvas(on_screen);
}

HintHand::HintHand(Gesture gesture, HintPoint from, std::optional<HintPoint> to, Vec2 reach)
    : gesture_(gesture), from_(std::move(from)), to_(std::move(to)), reach_(reach) {}

HintHand& HintHand::shown_while(std::function<bool()> condition) {
    condition_ = std::move(condition);
    return *this;
}

// Creates the pictures from back to front, with the hand on top. They hang under a child that is
// hidden on its own, so this component keeps running and can bring them back. The optional ones
// stay null for other gestures: `arrow_` marks a hand with a trail and `hold_fill_` one with a
// timer, and on_settled and pose_hand test just these.
void HintHand::on_created() {
    pictures_ = instantiate(
        [this](Object& parent) -> Object& {
            const HintPictures& set = world().system<HintPictures>();
            Object& pictures = parent.add_child("Pictures").hide();
            if (gesture_ != Gesture::Tap && gesture_ != Gesture::Hold) {
                for (int i = 0; i < kMostDots; ++i) dots_.push_back(add_image(pictures, "Dot", set.dot));
                arrow_ = add_image(pictures, "Arrow", set.arrow);
            }
            if (gesture_ == Gesture::Hold) {
                hold_track_ = add_image(pictures, "HoldTrack", set.hold_track);
                hold_fill_ = add_image(pictures, "HoldFill", set.hold_fill);
                hold_fill_->fill = Image::Fill::Clockwise;
            }
            ring_ = add_image(pictures, "Ring", set.ring);
            hand_ = add_image(pictures, "Hand", set.hand);
            return pictures;
        },
        object());
}

void HintHand::on_enabled() {
    // A hint that is shown again fades in afresh and starts its gesture from the beginning.
    opacity_ = time_ = 0;
    pictures_->hide();
}

void HintHand::on_settled() {
    // While a finger is down the wait is kept at half a second. Once it lifts, the wait runs down
    // in real time and may go on below zero.
    wait_ = pointer_held() ? kWaitAfterTouch : wait_ - real_frame_time();
    // The condition comes last and is skipped when an earlier test fails, so it can't be counted
    // on to run in every step.
    const bool wanted = wait_ <= 0 && !from_.is_hidden() && !is_screen_veiled() && (!condition_ || condition_());
    // At a rate of 7 a full fade takes 1/7 of a second, about 0.14.
    opacity_ = std::clamp(opacity_ + (wanted ? kFadeRate : -kFadeRate) * real_frame_time(), 0.f, 1.f);

    const std::optional<Demonstration> shown = demonstration();
    // Reached when the fade has run out and also when an end point can't be found. In the second
    // case the hand vanishes at once, and either way the next showing starts at time 0.
    if (!shown) opacity_ = time_ = 0;
    if (pictures_->is_shown() != is_showing()) pictures_->set_active(is_showing());
    if (!shown) return;
    time_ += frame_time();
    pose_hand(shown->from, shown->to);
    if (arrow_) lay_trail(shown->from, shown->to);
}

std::optional<HintHand::Demonstration> HintHand::demonstration() const {
    const std::optional<Vec2> from = opacity_ > 0 ? from_.on_canvas() : std::nullopt;
    // Without a second point the end is the start plus the reach: a swipe from (100, 50) by (200,
    // 0) ends at (300, 50). If there is a second point but it can't be found, nothing is shown.
    const std::optional<Vec2> to = !from ? from : to_ ? to_->on_canvas() : *from + reach_;
    if (!to) return std::nullopt;
    return Demonstration{gesture_, *from, *to, reach_};
}

// In each lift below, the second ramp starts only after the first has ended, so the sum stays
// between 0 and 1.
HintHand::Moment HintHand::moment() const {
    switch (gesture_) {
        case Gesture::Tap: {
            const float t = std::fmod(time_, 0.95f);
            // The finger comes down from 0.1 to 0.3, rests until 0.45 and is up again at 0.75.
            // Here `along` isn't movement but the spread of the ring, which starts as the finger
            // lands.
            return {.along = ramp(0.3f, 0.9f, t), .lift = 1 - ramp(0.1f, 0.3f, t) + ramp(0.45f, 0.75f, t)};
        }
        case Gesture::Hold: {
            const float t = std::fmod(time_, kHoldCycle);
            // Linear, unlike the ramps, because it fills a timer: at 1.3 s it is (1.3 - 0.3) / 2 =
            // 0.5.
            return {.along = std::clamp((t - kHoldLands) / (kHoldFull - kHoldLands), 0.f, 1.f),
                    .lift = 1 - ramp(0, kHoldLands, t) + ramp(kHoldFlashed, kHoldCycle, t)};
        }
        case Gesture::Drag: {
            const float t = std::fmod(time_, 2.f);
            // The finger travels only between 0.4 and 1.45, while it is down. The opacity is 0 at
            // both ends of the cycle, which hides the jump back to the start.
            return {.along = ramp(0.4f, 1.45f, t),
                    .lift = 1 - ramp(0.05f, 0.3f, t) + ramp(1.6f, 1.85f, t),
                    .opacity = ramp(0, 0.12f, t) - ramp(1.8f, 2, t)};
        }
        case Gesture::Stir: return {.along = glm::fract(time_ / 1.5f)};
        case Gesture::Shake: return {.along = 0.5f + 0.5f * std::sin(time_ * kTau)};
    }
    return {};
}

Vec2 HintHand::way(float along, Vec2 from, Vec2 to) const {
    switch (gesture_) {
        case Gesture::Drag: return glm::mix(from, to, along);
        // Starts at the top and goes clockwise, as y points up: a quarter of the way round is the
        // rightmost point.
        case Gesture::Stir: return from + reach_ * Vec2(std::sin(along * kTau), std::cos(along * kTau));
        case Gesture::Shake: return from + reach_ * (2 * along - 1);
        default: return from;
    }
}

void HintHand::pose_hand(Vec2 from, Vec2 to) {
    const Moment now = moment();
    const Vec2 tip = way(now.along, from, to);
    // The wrist trails below the fingertip and to its right, unless it would leave the screen there.
    const Vec2 edge = canvas_size() / 2.f - kGloveReach;
    // On a canvas of 1280 by 720 the edge is (520, 232), so a gesture that reaches x 540 mirrors
    // the glove to the left. It looks at the end points, not the moving tip, so that the glove
    // doesn't flip halfway through a gesture.
    const Vec2 flip(std::max(from.x, to.x) > edge.x ? -1 : 1, std::min(from.y, to.y) < -edge.y ? -1 : 1);
    // A held finger keeps pressing: the glove squeezes a little, in time with the timer.
    const float press = gesture_ == Gesture::Hold ? 0.03f * (1 - now.lift) * std::sin(time_ * kTau * 2) : 0;
    // A lifted hand is drawn back towards its wrist and grows from 0.92 to 1.08. Mirroring one
    // axis reverses the slant, and mirroring both restores it, hence the product of the flips.
    hand_->object().set_pose({.at = Vec3(tip + Vec2(12, -16) * flip * now.lift, 0),
                              .angles = {0, 0, kSlant * flip.x * flip.y},
                              .scale = Vec3(flip * (0.92f + 0.16f * now.lift - press), 1)});
    hand_->color.a = opacity_ * now.opacity;

    const bool ripples = gesture_ == Gesture::Tap;
    ring_->object().set_pose({.at = Vec3(tip, 0), .scale = Vec3(ripples ? 0.6f + 0.7f * now.along : 0.9f)});
    // A tap's ring is invisible until the finger lands, then fades as it spreads: halfway it has
    // 0.75 of the opacity. For other gestures it simply follows the finger's contact.
    ring_->color.a = opacity_ * (ripples ? (now.along > 0) * (1 - now.along * now.along) : 1 - now.lift);
    if (hold_fill_) pose_hold_timer(tip, now);
}

void HintHand::pose_hold_timer(Vec2 tip, const Moment& now) {
    // The flash stays at 1 from 2.55 to the end of the cycle, so track and fill remain invisible
    // while the finger lifts, and the fill's drop back to 0 isn't seen.
    const float t = std::fmod(time_, kHoldCycle), flash = ramp(kHoldFull, kHoldFlashed, t);
    const float down = 1 - now.lift;
    hold_track_->object().set_pose({.at = Vec3(tip, 0), .scale = Vec3(0.9f + 0.1f * down)});
    hold_track_->color.a = opacity_ * (0.35f + 0.65f * down) * (1 - flash);
    hold_fill_->object().set_pose({.at = Vec3(tip, 0), .scale = Vec3(1 + 0.3f * flash)});
    hold_fill_->color.a = opacity_ * (1 - flash);
    hold_fill_->fill_amount = now.along;
}

void HintHand::lay_trail(Vec2 from, Vec2 to) {
    // Takes eight times the chord of the first eighth. That is exact for a straight way and close
    // for a loop: a stir of radii 70 and 49 gives about 412, hence 14 dots.
    const float length = glm::distance(way(0, from, to), way(0.125f, from, to)) * 8;
    // At least one, since the count divides below and the two ends may coincide.
    const int count = std::clamp(int(length / kDotSpacing), 1, kMostDots);
    for (int i = 0; i < kMostDots; ++i) {
        // The last visible dot stops one step short of the end, where the arrow goes. Dots beyond
        // the count are placed too, but with no opacity.
        dots_[i]->object().set_local_position(Vec3(way(float(i) / count, from, to), 0));
        dots_[i]->color.a = i < count ? opacity_ * 0.9f : 0;
    }
    // The last fiftieth of the way gives the direction, so on a stir the arrow follows the curve
    // where the loop closes.
    const Vec2 end = way(1, from, to), heading = end - way(0.98f, from, to);
    arrow_->object().set_pose({.at = Vec3(end, 0), .angles = {0, 0, glm::degrees(std::atan2(heading.y, heading.x))}});
    arrow_->color.a = opacity_;
}

HintHand& hint_tap(Object& layer, HintPoint at) { return add_hint(layer, Gesture::Tap, at); }

HintHand& hint_hold(Object& layer, HintPoint at) { return add_hint(layer, Gesture::Hold, at); }

HintHand& hint_drag(Object& layer, HintPoint from, HintPoint to) { return add_hint(layer, Gesture::Drag, from, to); }

HintHand& hint_swipe(Object& layer, HintPoint from, Vec2 travel) {
    // With no second point, the end keeps its distance from the start even when the start moves.
    return add_hint(layer, Gesture::Drag, from, {}, travel);
}

HintHand& hint_stir(Object& layer, HintPoint centre, float radius) {
    return add_hint(layer, Gesture::Stir, centre, {}, {radius, radius * 0.7f});
}

HintHand& hint_shake(Object& layer, HintPoint at, Vec2 reach) { return add_hint(layer, Gesture::Shake, at, {}, reach); }
