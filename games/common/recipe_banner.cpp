/*
 * Runs one recipe line at a time through the named routine "TextE", which waits, slides the text
 * in, holds it and slides it out.
 */
#include "games/common/recipe_banner.h"

#include "engine/tween/tween.h"

namespace {

constexpr float kOffScreen = -1100;
constexpr float kSlideTime = 0.5f;

}  // namespace

Routine RecipeBanner::RecipeTextE(std::string text, float initialDelay, float stayTime) {
    // A slide left over from the old line would go on moving the text under the new one, so the
    // tweens are stopped as well as the routine.
    stop_tweens(textRecipe->object());
    stop("TextE");
    start("TextE", TextE(std::move(text), initialDelay, stayTime));
    co_return;
}

Routine RecipeBanner::TextE(std::string text, float initialDelay, float stayTime) {
    textRecipe->text.clear();
    co_await seconds(initialDelay);
    textRecipe->object().set_local_position({kOffScreen, 0, 0});
    textRecipe->text = text;
    glide(textRecipe->object(), {0, shown_height_, 0}, kSlideTime, Ease::InOutBack);
    // The wait covers the slide too: with a `stayTime` of 2, the line rests for 2 s and starts to
    // leave after 2.5 s.
    co_await seconds(kSlideTime + stayTime);
    glide(textRecipe->object(), {kOffScreen, shown_height_, 0}, kSlideTime, Ease::InOutBack);
    co_await seconds(kSlideTime);
    textRecipe->text.clear();
}
