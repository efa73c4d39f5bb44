#pragma once

#include "engine/engine.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/image.h"

// Praises a finished recipe, piece by piece. Its scene must hold the candy sound controller and a Fade.
class DoneScreen : public Component {
public:
    Ref<Image> bg;
    Ref<Object> leftBar, recipe, topBar;
    std::vector<Ref<Object>> star;  // these and the two banners start small, and are popped to scale 1
    Ref<Image> fillBar;
    Ref<Object> recipeComplete, goodJob, finalText;
    Ref<ScaleTween> scaleEffectGoodJob;

    void DoneAppear() { start(DoneAppearE()); }
    void BackButton();
    void CrossButton() { debug_log("CrossButton"); }
    void messages(Messages& m) override { m.add("DoneAppear", &DoneScreen::DoneAppear); }

private:
    Routine DoneAppearE();
};
