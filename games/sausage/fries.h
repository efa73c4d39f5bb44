#pragma once

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace susuage {

class FriesPortion;

// The fry basket, which dips into the oil while a finger holds it.
class Sausage_FriesPan : public Component {
public:
    bool canMove = false;
    float stationaryY = 0, forcedY = 0;  // local
    Ref<FriesPortion> _friesPortion;

    void CanStartIntract() { canMove = true; }
    void Reset();
    void Done();

private:
    void on_press() override;
    void on_release() override;
};

// Browns the fries and fills a bar on every step in which the basket is down, and reports once.
class FriesPortion : public Component {
public:
    Ref<Object> fries;
    Ref<Sausage_FriesPan> _friesPan;
    MaterialPtr matCookedFries;
    bool canLerpColor = false;  // the basket is held
    float alpha = 0;
    Ref<Object> manager;
    std::string methodToCall;
    Ref<Object> barGO;
    Ref<Image> fillBar;

    void CanIntract() { start(CanIntractE()); }
    void FriesMade();
    void DoneFries() { glide(barGO, {0, 400, 0}, 0.3f); }
    void Reset() { fillBar->fill_amount = alpha = 0; }

private:
    void on_start() override { matCookedFries->color = {1, 1, 1, 0}; }
    void on_update() override;
    Routine CanIntractE();

    bool isDone = false;
};

}  // namespace susuage
