#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"

// The knob of a stove or the switch of a machine: one press turns it on and, once that is allowed, another off.
class TwoPressSwitch : public Component {
public:
    TexturePtr texButtonOff, texButtonOn;
    MaterialPtr mat;
    bool canIgniteOn = true;
    bool canIgniteOff = false;

protected:
    enum class Press { On, Off, Ignored };

    // Spends the flag that allows this press, and shows the matching look.
    Press take_press() {
        bool on = std::exchange(canIgniteOn, false);
        if (!on && !std::exchange(canIgniteOff, false)) return Press::Ignored;
        show_look(on);
        return on ? Press::On : Press::Off;
    }

    void show_look(bool on) {
        if (!mat) throw_empty_reference();
        mat->set_texture("_MainTex", on ? texButtonOn : texButtonOff);
    }
};
