#pragma once

#include "engine/tween/tween_component.h"
#include "games/cake/uses_sound.h"

// What the cake, cupcake and pancake managers share: side bars that take turns, and the end show.
class DecoratingManager : public Component, protected UsesSound {
public:
    Ref<Object> cameraGO, cameraParent, anchorCamera;
    Ref<TweenComponent> _tweenRotOfCamera;
    Ref<Object> previousStateBtn, forwardStateBtn;
    Ref<Object> character;
    float animSpeed = 0.4f;  // seconds for each leg of a side bar's slide

    void RestartLevel();

protected:
    // Where the end show puts the camera's pivot, and the camera under it.
    struct FinalView {
        Vec3 anchor, camera;
    };

    virtual std::vector<Ref<Object>> side_bars() const = 0;

    void put_bars_away();
    // Swaps whichever bar is on the screen for `go`: the body of every "SidebarAnimE".
    Routine swap_bars(Ref<Object> go);
    // Passes its resting place and comes back.
    Routine slide_in(Ref<Object> bar);
    void set_state_buttons(bool shown);
    Routine rise_to(FinalView view);

private:
    void slide_bars_out();
};
