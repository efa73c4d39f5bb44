// The stove's station: two pots, the bowl and the box that fill them, and the switch.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "games/common/hold_to_pour.h"
#include "games/pizza/stove_switch.h"

// A melting pot. Its object is the trigger that the apples are dipped in.
class PotParent : public Component {
public:
    Ref<Object> meltedItem, itemToMelt;
    Ref<StoveBtn> stoveBtn;
    Ref<BoxCollider> boxCollider;
    Vec3 moveAwayPos{0};

    void StartMelting() { start(MeltingE()); }
    void MoveAway() { start(MoveAwayE()); }
    void EnableCollider() { boxCollider->enable(); }
    void DisableCollider() { boxCollider->disable(); }

private:
    Routine MeltingE();
    Routine MoveAwayE();
};

// The bowl of candy pieces, which one tap tips into the first pot.
class FirstMeltedItems : public Component {
public:
    static constexpr Vec3 kPiecesOverRim{-0.0097f, 0.0173f, 0};

    bool canIntract = false;
    Vec3 initialPos{0}, rotateValue{0}, moveAwayPos{0};
    Ref<Object> item;
    Ref<Object> potParent;
    Ref<PotParent> _potParent;
    Ref<StoveBtn> _stoveBtn;

    void CanIntract();

private:
    void on_start() override { CanIntract(); }
    void on_press() override;
    Routine TransferE();
};

// The box that fills the second pot. It is heard only once the pieces fall.
class CandyBox : public HoldToPour {
public:
    void CanIntract() { get_ready(); }

private:
    void on_start() override;
    void on_press() override;
    Routine ParticleEmitE() override;
    Routine ToolEndedE() override;
    void hand_on() override;
};

namespace candymaker {

// Armed anew for every press: on, which melts a pot, and off, which reports it. It is never heard.
class StoveBtn : public Component {
public:
    TexturePtr texButtonOff, texButtonOn;
    MaterialPtr mat;  // of the knob
    bool canIntract = false;
    Ref<PotParent> _firstPotParent, _secondPotParent;
    Ref<Object> hintGO, particleGO;
    bool isFirstDown = true;    // the next press is an on press
    bool isSecondDown = false;  // the next press is an off press
    Ref<Object> manager;

    void ResetBool();
    void CanIntract();
    void messages(Messages& m) override { m.add("CanIntract", &StoveBtn::CanIntract); }

private:
    void on_start() override { show_knob(texButtonOff); }
    void on_press() override;
    void show_knob(const TexturePtr& look);

    bool isFirstTime = true;  // until the first melt is switched off
};

}  // namespace candymaker
