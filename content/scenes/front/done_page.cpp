/*
 * Assembles the praise page and hands its parts to a `DoneScreen`, which brings them on. The page
 * object itself stays active while its parts start hidden or at scale 0, so nothing shows before
 * `DoneAppear`. The recipe panel holds the dish, the score bar and the stars, and the finale holds
 * the confetti and the button that leads on.
 */
#include "content/scenes/front/done_page.h"

#include "content/props/chef.h"
#include "content/props/ui/bars.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/pictures.h"
#include "content/props/ui/popups.h"
#include "content/props/ui/scenery.h"
#include "engine/ui/canvas.h"

using namespace palette;

namespace {

constexpr float kPageX = 60;  // leaves the left to the chef

// Hides the object before it gets its `PopIn`, so the part isn't seen until the screen shows it.
Object& popping(Object& object) { return object.hide().add<PopIn>().object(); }

void add_recipe(DoneScreen& done, TexturePtr picture) {
    done.recipe = popping(add_image(done.object(), "Recipe", panel_picture({470, 370}, kPink), {kPageX, 10}).object());
    sway(add_image(done.recipe, "Dish", std::move(picture), {0, 56}, Vec2(230)).object(), {.degrees = 4, .period = 3});
    done.fillBar = add_bar_at(done.recipe, "Score", {8, -132}, {.icon = Icon::Heart}).fill;
    done.fillBar->fill_amount = 0.4f;  // the least that is added is 0.6, and every child's bar ends full
    for (float x : {-96.f, 0.f, 96.f}) {
        Image& star = add_image(done.recipe, "Star", gold_star_picture(x == 0 ? 36 : 30), {x, -66});
        // Stars are stored from left to right and start at scale 0 without being hidden, so
        // growing them is enough to show them.
        done.star.push_back(star.object().set_local_scale(0));
    }
}

}  // namespace

DoneScreen& add_done_page(Object& canvas, Object& hints, std::string title, TexturePtr picture) {
    Object& page = canvas.add_child("DonePage");
    DoneScreen& done = page.add<DoneScreen>();
    done.bg = add_image(page, "Ground", sunburst_picture(canvas_size(), kLilac));
    // Once shown, the ground also catches touches, which keeps them from whatever lies beneath the
    // page.
    done.bg->covers_screen = done.bg->takes_touches = true;
    done.bg->object().hide();
    done.finalText = page.add_child("Finale").hide();
    add_confetti(done.finalText);
    Button& onward = add_round_button(add_anchor(done.finalText, Anchor::kBottomRight, {-76, 76}), "Onward", Icon::Next,
                                      {}, {.diameter = 120, .tone = kGreen});
    onward.on_click.add(done, &DoneScreen::BackButton);
    onward.on_click.add(hint_tap(hints, {onward.object(), {-38, 34, 0}}).object(), &Object::hide);

    add_recipe(done, std::move(picture));
    done.leftBar = popping(add_image(page, "Chef", chef_picture(ChefLook::Granny), {-290, -180}).object());
    done.topBar = popping(add_ribbon(page, std::move(title), {kPageX, 262}, {380, 76}, kBlue));
    done.recipeComplete =
        add_ribbon(page, "Recipe complete", {kPageX, 192}, {310, 54}, kMint).set_local_scale(0).hide();
    // Hidden and at scale 0, so both have to be undone before it is seen.
    done.goodJob = page.add_child("GoodJob", {.at = {kPageX, -244, 0}, .scale = Vec3(0)}).hide();
    // The beat is on the ribbon and the opening scale on its parent, so the two multiply and
    // neither overwrites the other. It stays disabled until the screen starts it.
    done.scaleEffectGoodJob = add_ribbon(done.goodJob, "Good job!", {}, {320, 92}, kOrange).add<ScaleTween>();
    ScaleTween& beat = done.scaleEffectGoodJob;
    beat.from = Vec3(1);
    beat.to = Vec3(1.08f);
    beat.duration = 0.5f;
    beat.ease = Ease::InOutSine;
    beat.loop = Loop::PingPong;
    beat.disable();
    return done;
}
