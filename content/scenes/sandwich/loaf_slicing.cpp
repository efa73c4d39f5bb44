#include "content/art/attach.h"
#include "content/props/effects.h"
#include "content/props/food/bakes.h"
#include "content/props/food/savouries.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/sandwich/steps.h"
#include "content/sound/effects.h"
#include "engine/ui/canvas.h"

namespace {

using Knife = susuage::Sausage_KnifeLoafSlice;

constexpr float kCutHeight = .128f;
// The knife's and the top half's frames, which turn their fixed moves into ones that suit the loaf.
constexpr float kKnifeScale = .2f, kKnifeStartX = 4.6f;
// In canvas units: the hand's swipe, and how far from the picture's left edge it stops.
constexpr float kHintSwipe = 400, kHintMargin = 45;
constexpr float kTopScale = 10;

// Crumbs and the rasp of the blade, for as long as it advances.
void add_sawing(const Diner& diner, Object& knife, Object& blade) {
    ParticleRecipe recipe = sizzling_fat(.3f);
    recipe.rate = 70;
    recipe.area.x = .1f;
    recipe.colors = {kCrumb, kCrust};
    ParticleSystem& crumbs = add_particles(blade, {0, .04f, -.1f}, recipe);
    AudioSource& rasp = diner.add_effect(effects::sieve);
    every_step(diner.stage, [&, last_x = kKnifeStartX, moved_at = -1.0]() mutable {
        const float x = knife.local_position().x;
        if (std::exchange(last_x, x) != x && x > Knife::kCutThroughX) moved_at = game_time();
        crumbs.emission = game_time() - moved_at < .15;
        crumbs.emission ? keep_playing(rasp) : rasp.stop();
        // It lies on the board until it sets off, and lies down again beyond the loaf.
        const float lifted = ramp(0, .5f, kKnifeStartX - x) * ramp(-3.7f, -2.6f, x);
        const float height = glm::mix(.035f, kCutHeight, lifted) / kKnifeScale - knife.local_position().y;
        blade.set_local_position({0, height, .3f * std::sin((kKnifeStartX - x) * 4)});
    });
}

// The hand swipes to the left from wherever the knife has got to, and stops short of the picture's edge.
void add_knife_hint(const Diner& diner, Object& knife, const Knife& cutter) {
    const HintPoint grip{knife, {0, .05f, -.3f}};
    Object& end = diner.ui.hints.add_child("KnifeHintEnd");
    every_step(end, [grip, &end] {
        const std::optional<Vec2> from = grip.on_canvas();
        const float edge = kHintMargin - canvas_size().x / 2;
        if (from) end.set_position({std::max(from->x - kHintSwipe, edge), from->y, 0});
    });
    hint_drag(diner.ui.hints, grip, end).shown_while([&cutter] { return cutter.canMove; });
}

}  // namespace

void add_loaf_slicing(const Diner& diner, SandwichManager& manager) {
    Object& set = diner.stage.add_child("LoafSet", {kBoardPlace});
    manager.bunKnifeSlicePortion = set;
    add_standing(set, "Loaf", {kLoafPlace}, long_bun_bottom(1));

    const Vec3 top_origin = kLoafTopAside - Knife::kLoafOpened * kTopScale;
    Object& top_frame = set.add_child("LoafTopFrame", {.at = top_origin, .scale = Vec3(kTopScale)});
    const Vec3 top_start = (kLoafPlace + kUp * (kCutHeight - .02f) - top_origin) / kTopScale;

    // The cut ends just beyond the loaf's left end.
    const Vec3 knife_origin = kLoafPlace + Vec3(-.52f - Knife::kCutThroughX * kKnifeScale, 0, 0);
    Object& frame = set.add_child("KnifeFrame", {.at = knife_origin, .scale = Vec3(kKnifeScale)});
    Object& object = frame.add_child("Knife", {{kKnifeStartX, 0, 0}});
    object.add<BoxCollider>(Vec3(.5f, .25f, 1.05f) / kKnifeScale, Vec3(0, .1f, -.05f) / kKnifeScale);
    Object& blade = add_model(object, "Blade", {.scale = Vec3(1 / kKnifeScale)},
                              Model().add(knife(1), at(0, 0, .42f).pitch(-90).scale(1.25f, 1, 1)));
    add_sawing(diner, object, blade);

    auto& cutter = object.add<Knife>();
    cutter.canMove = true;
    cutter.upperLoaf = add_model(top_frame, "LoafTop", {top_start}, long_bun_top(1 / kTopScale));
    cutter.manager = manager.object();
    add_knife_hint(diner, object, cutter);
}
