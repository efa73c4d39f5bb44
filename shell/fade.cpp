/*
 * Covers and clears the screen by fading the alpha of one image. Covering switches the image on
 * and leaves it on; clearing fades it out and starts a routine that switches it off. The scene's
 * start clears it once, immediately or after delayAmount.
 */
#include "shell/fade.h"

#include "engine/ui/image.h"

void ScreenFade::messages(Messages& m) {
    m.add("ScreenLoad", &ScreenFade::ScreenLoad);
    m.add("FadeIn", &ScreenFade::FadeIn);
    m.add("FadeOut", &ScreenFade::FadeOut);
    m.add("FadeInFast", &ScreenFade::FadeInFast);
    m.add("FadeOutFast", &ScreenFade::FadeOutFast);
    m.add("FadeInFadeOut", &ScreenFade::FadeInFadeOut);
}

Image& ScreenFade::imgOfFade() const { return object().require<Image>(); }

void ScreenFade::on_start() {
    if (delayFadeInStart) {
        call_later("ScreenLoad", delayAmount, [this] { ScreenLoad(); });
    } else {
        ScreenLoad();
    }
}

void ScreenFade::cover(float time) {
    // Nothing left over from an earlier clearing may bare the screen in the middle of this.
    stop_all_routines();
    // A delayed ScreenLoad is a pending call and not a routine, so it needs its own cancelling.
    cancel_calls("ScreenLoad");
    imgOfFade().enable();
    imgOfFade().cross_fade_alpha(0, 0);
    imgOfFade().cross_fade_alpha(1, time);
}

// `switch_off` has to wait at least as long as `time`, or the image vanishes in the middle of its
// fade.
void ScreenFade::clear(float time, Routine switch_off) {
    imgOfFade().cross_fade_alpha(1, 0);
    imgOfFade().cross_fade_alpha(0, time);
    start(std::move(switch_off));
}

Routine ScreenFade::switch_off_after(float delay) {
    co_await seconds(delay);
    imgOfFade().disable();
}

void ScreenFade::FadeInFadeOut() {
    // Has to come first: cover() stops all routines, and would stop the one started below.
    FadeIn();
    start(FadeInThenFadeOutAnimE());
}

Routine ScreenFade::FadeInThenFadeOutAnimE() {
    // Covering takes 1 s, which leaves the screen fully covered for about 0.2 s.
    co_await seconds(1.2f);
    FadeOut();
}
