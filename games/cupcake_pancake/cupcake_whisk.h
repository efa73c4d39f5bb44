#pragma once

#include "games/cake/whisk.h"

// Jumps to where the finger points and drifts back to its rest; it works the sugar in too.
class CupCake_BowlManualMixer : public Whisk {
public:
    Ref<Object> bowl;
    Ref<Object> sugarPowder;

private:
    void point_toward(Quat heading) override { bowlItemAnchor->set_rotation(heading); }
    void Mixing() override;
    Routine MixtureSendBackAnimE() override;
};
