#pragma once

#include "games/common/recipe_banner.h"
#include "games/sausage/fries.h"
#include "games/sausage/stove_button.h"

namespace susuage {

// What both sausage recipes have: the banner, the camera cuts, a pan on the stove, fries, and a popup at the end.
class SausageManager : public RecipeBanner {
public:
    Ref<Object> cameraGO;
    Ref<Object> cam_sausageFrypanPos, cam_friesPos;  // stations share the camera's parent
    Ref<Sausage_StoveBtn> _Sausage_StoveBtn;
    Ref<FriesPortion> _friesPortion;
    Ref<Object> friesDoneBtn;
    Ref<Object> finalDonePopup;

    // Despite its name, a plain cut after half a second.
    Routine CamSwitchWithFadeE(Ref<Object> station);
    void StoveIgnited();
    virtual void FriesMade();
    virtual void FriesMadeDoneButtonMethod();
    void GameplayEnd() { debug_log("GameplayEnd"); }
    void messages(Messages& m) override;

protected:
    void banner(std::string text, float delay, float stay) { start(RecipeTextE(std::move(text), delay, stay)); }
    // Switches the camera and waits until it is there.
    Routine camera_to(Ref<Object> station);
    Routine StartFriesPortionE();
    void show_final_popup();

private:
    bool camSwitching = false;
};

}  // namespace susuage
