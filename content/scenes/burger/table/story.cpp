/*
 * Puts the girl and her speech bubble on the canvas and gives the teller the two sentences she
 * says. The teller works on the bubble's text, and a sound runs for as long as its textAnimBool is
 * set. The manager receives the story, the girl and the bubble as separate objects, so it can
 * handle each apart.
 */
#include "games/burger/story.h"

#include "content/props/chef.h"
#include "content/props/dishes/dishes.h"
#include "content/props/ui/banner.h"
#include "content/props/ui/motion.h"
#include "content/scenes/burger/table/table.h"
#include "content/sound/effects.h"

namespace Burger {

void add_story(const Stage& stage, BurgerMakingMANAGER& manager) {
    Object& story = stage.ui.canvas.add_child("Story");
    Object& girl = story.add_child("Presenter", {{-250, -77, 0}});
    // The sway is put on the child picture, which leaves the position of the presenter object, the
    // one the manager holds, untouched by it.
    sway(add_image(girl, "Picture", chef_picture(ChefLook::Mina, 512), {0, -28}, Vec2(500)).object(),
         {.travel = {0, 5}, .degrees = 1.5f, .period = 1.6f});

    const SpeechBubble bubble = add_speech_bubble(story, "Bubble", {-120, 90}, {400, 140});
    // For those who cannot read what she is after.
    sway(add_image(bubble.body, "Wish", dish_picture(Dish::Burger), {172, -62}, Vec2(130)).object(), {.degrees = 6});

    auto& teller = story.add<StoryTovin>();
    teller.storyText = {"Hello! I'm Mina, and my tummy is rumbling!", "Let's make a big, juicy burger together!"};
    teller.wordsPerSecond = 3;
    teller.textGO = bubble.text;
    teller.manager = manager.object();
    sound_while(story, effects::side_bar_pick, [&teller] { return teller.textAnimBool; });

    manager.storyParent = story;
    manager.storyGirl = girl;
    manager.speechBubble = bubble.object;
}

}  // namespace Burger
