/*
 * Wraps a recipe in a clip that can render itself later. The lambdas copy their arguments, since
 * they run after these functions have returned.
 */
#include "content/sound/effect_clip.h"

#include "content/sound/mastering.h"

namespace synth {
namespace {

// In LUFS. With the tunes under them these bring a whole level to about -18.
constexpr float kOneShotLoudness = -12;
constexpr float kLoopLoudness = -15;

}  // namespace

AudioClipPtr one_shot(const char* name, float seconds, Recipe recipe, float trim) {
    const auto render = [=] {
        Sound sound(seconds);
        recipe(sound);
        sound.fade(0.002f, 0.04f);
        // The gain is whatever is missing to the target: a peak of -20 with a trim of -3 is raised
        // by 5.
        return to_samples(sound, kOneShotLoudness + trim - loudest_moment(sound));
    };
    return std::make_shared<AudioClip>(AudioClip{name, seconds, render});
}

AudioClipPtr looped(const char* name, float lead_in, float period, Recipe recipe, float trim) {
    const auto render = [=] {
        Sound sound(lead_in + period);
        recipe(sound);
        // The end gets no fade, which would be heard as a dip at each repeat.
        close_loop(sound.fade(0.015f, 0), lead_in);
        return to_samples(sound, kLoopLoudness + trim - loudness(sound));
    };
    return std::make_shared<AudioClip>(AudioClip{name, lead_in + period, render, lead_in});
}

}  // namespace synth
