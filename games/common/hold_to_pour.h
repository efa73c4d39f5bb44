#pragma once

#include "engine/core/object.h"
#include "engine/ui/image.h"

// A jug, bag or bottle that tips and pours while a finger holds it, fills a bar, and then hands on to the next tool.
// A subclass says when it is armed, how long the pour takes to begin, and how the tool leaves.
class HoldToPour : public Component {
public:
    bool canIntract = false;  // a press pours
    Vec3 initialPos{0};       // where it pours
    Vec3 rotateValue{0};      // its tilt while pouring
    Vec3 moveAwayPos{0};
    Ref<Object> particle;  // the stream
    float fillAmount = 0;
    float addAmount = 0.01f;      // for each step of pouring
    Ref<Object> bowlItemToScale;  // grows with the amount poured
    Ref<Object> barGO;
    Ref<Image> fill;
    Ref<Object> methodGO;  // the next tool, and the message that starts it
    std::string methodToCall;
    Ref<Object> soundGO;
    std::string soundOnMethod, soundOffMethod, soundDoneMethod;

protected:
    static constexpr float kMoveTime = 0.5f;

    // Brings the tool to its pouring place and the empty bar onto the screen.
    void get_ready();
    // Tips it and starts the pour; a press does this and then starts the pouring sound.
    void tip();
    // Pours on every step for as long as the finger stays down; the end of every `ParticleEmitE`.
    Routine pour_while_held();
    // Sends the bar away and stands the tool upright; how most `ToolEndedE`s begin.
    Routine stop_pouring();
    // Slides off to `moveAwayPos` as the next tool shows, hands on and hides; how every `ToolEndedE` ends.
    Routine leave(float time = kMoveTime);
    // Tells the sound controller, and then the next tool, that this one is done.
    virtual void hand_on();

    virtual Routine ParticleEmitE() = 0;
    virtual Routine ToolEndedE() = 0;
    virtual void show_progress();

    void on_press() override;
    void on_release() override;

    bool isMouseDown = false;
};
