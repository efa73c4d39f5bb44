/*
 * Runs a Fade and the Image on the same object through simulated time and checks how much of the
 * screen is covered. Both cases set delayFadeInStart before the first step, so the opening clear
 * has yet to happen when they begin.
 */
#include "shell/fade.h"

#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

namespace {

class FadeTest : public EngineTest {
protected:
    float cover() const { return image.is_enabled() ? image.fade_alpha() : 0; }

    Image& image = add_object().add<Image>();
    Fade& fade = image.object().add<Fade>();
};

TEST_F(FadeTest, ClearsOnRealTimeAndSwitchesOffOnGameTime) {
    fade.delayFadeInStart = true;
    run(1);
    EXPECT_EQ(cover(), 1);
    step();
    // The cover still halves in a second with game time stopped, but the image must stay enabled
    // until the scale is back at 1.
    set_time_scale(0);
    run(1);
    EXPECT_NEAR(cover(), 0.5f, 0.01f);
    run(2);
    EXPECT_TRUE(image.is_enabled());
    set_time_scale(1);
    run(2);
    EXPECT_FALSE(image.is_enabled());

    fade.FadeInFadeOut();
    run(1.2f);
    EXPECT_EQ(cover(), 1);
    run(1);
    EXPECT_FALSE(image.is_enabled());
}

TEST_F(FadeTest, NoEarlierClearingBaresTheScreenDuringAFadeIn) {
    fade.delayFadeInStart = true;
    step();
    fade.FadeIn();
    run(3);
    EXPECT_EQ(cover(), 1) << "the opening clear, put off";
    for (const char* clearing : {"ScreenLoad", "FadeOut", "FadeOutFast", "FadeInFadeOut"}) {
        fade.object().send(clearing);
        run(0.2f);
        fade.FadeInFast();
        run(3);
        EXPECT_EQ(cover(), 1) << clearing;
    }
}

}  // namespace
