/*
 * Moves pieces of the interface on real time. Sway and Confetti work out each pose afresh from the
 * clock, so a slow frame leaves no drift, while PopIn starts one tween each time it is enabled.
 */
#include "content/props/ui/motion.h"

#include "content/props/ui/pictures.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

class Confetti : public Component {
    void on_enabled() override {
        began_ = real_time();
        on_animate();
    }

    void on_animate() override {
        constexpr float kFall = kCanvasHeight + 60;
        const float time = real_time() - began_, width = canvas_size().x;
        // Nothing is stored for a piece: a fresh Random is relied on to repeat its sequence every
        // frame, which gives each piece the same place, phase, delay, speed and spin. An extra
        // draw for one piece would shift those of all the pieces after it.
        Random random;
        for (const auto& piece : object().children()) {
            const float x = random.real(-0.5f, 0.5f) * width, phase = random.real(0, kTau);
            // Held at 0 until the delay is over. With a delay of 1 and a speed of 150, a piece has
            // fallen 300 by time 3.
            const float fallen = std::max(0.f, (time - random.real(0, 3)) * random.real(110, 190));
            piece->set_pose({.at = {x + 24 * std::sin(time * 1.7f + phase), kFall / 2 - std::fmod(fallen, kFall), 0},
                             .angles = {0, 0, time * random.real(-160, 160)},
                             .scale = {std::cos(time * 4 + phase), 1, 1}});
        }
    }

    double began_ = 0;
};

}  // namespace

void Sway::on_created() { rest_ = {object().local_position(), object().local_angles(), object().local_scale()}; }

void Sway::on_animate() {
    // With period 2 and phase 0, time 0.5 is a quarter turn, so the swing is 1, its far end.
    const float swing = std::sin(glm::fract(real_time() / swing_.period + swing_.phase) * kTau);
    object().set_pose({.at = rest_.at + Vec3(swing_.travel * swing, 0),
                       .angles = rest_.angles + Vec3(0, 0, swing_.degrees * swing),
                       .scale = rest_.scale * (1 + swing_.swell * swing)});
}

void PopIn::on_enabled() {
    object().set_local_scale(0);
    scale_to(object(), size_, {.time = 0.4f, .delay = delay_, .ease = Ease::OutBack, .real_time = true});
}

void add_twinkle(Object& parent, Vec2 at, float radius) {
    sway(add_image(parent, "Twinkle", sparkle_picture(radius), at).object(),
         {.degrees = 10, .swell = 0.4f, .period = 1.4f + radius * 0.04f, .phase = at.x * 0.013f});
}

void add_confetti(Object& parent) {
    constexpr int kPieces = 42;
    const std::array shapes{
        widget_picture({12, 20}, [](Painter& p) { p.rounded_rect(-5, -9, 10, 18, 4).fill(palette::kWhite); }),
        widget_picture({24, 24}, [](Painter& p) { p.star(0, 0, 11).fill(palette::kWhite); }),
        widget_picture({22, 22}, [](Painter& p) { p.heart(0, 0, 9).fill(palette::kWhite); }),
    };
    Object& confetti = parent.add_child("Confetti");
    for (int i = 0; i < kPieces; ++i) {
        // Pieces 0 to 13 are strips, 14 to 27 stars and 28 to 41 hearts, all painted white so that
        // the colour can tint them.
        add_image(confetti, "Piece", shapes[i * shapes.size() / kPieces]).color = palette::kCandy[i % 6];
    }
    confetti.add<Confetti>();
}
