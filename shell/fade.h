#pragma once

#include "engine/engine.h"

class Image;

// Drives the full-screen image on its own object, which the scene opens out of. The fades run on real time; once the
// image is clear it is switched off, on game time.
class ScreenFade : public Component {
public:
    bool delayFadeInStart = false;
    float delayAmount = 1;

    void ScreenLoad() { clear(2, DisableFadeImage()); }
    void FadeIn() { cover(1); }
    void FadeOut() { clear(1, FadeOutE()); }
    void FadeInFast() { cover(0.5f); }
    void FadeOutFast() { clear(0.5f, FadeOutFastE()); }
    void FadeInFadeOut();

    void messages(Messages& m) override;

protected:
    void on_start() override;

private:
    Image& imgOfFade() const;
    void cover(float time);
    void clear(float time, Routine switch_off);
    Routine switch_off_after(float delay);
    Routine DisableFadeImage() { return switch_off_after(2); }
    Routine FadeOutE() { return switch_off_after(1); }
    Routine FadeOutFastE() { return switch_off_after(0.5f); }
    Routine FadeInThenFadeOutAnimE();
};

class Fade : public ScreenFade {
public:
    static inline Ref<Fade> _instance;

private:
    void on_created() override { _instance = this; }
};

namespace susuage {

class Fade : public ScreenFade {
public:
    static inline Ref<Fade> _instance;  // set only when it starts

private:
    void on_start() override {
        _instance = this;
        ScreenFade::on_start();
    }
};

}  // namespace susuage
