#pragma once

#include "engine/render/mesh_renderer.h"
#include "games/cake/batter_bowl.h"
#include "games/common/stirring.h"

// A whisk in the mixing bowl. Each step of circling counts as a move; the batter passes through three colour layers,
// and after 201 moves the whisk lifts out.
class Whisk : public Component, protected UsesSound {
public:
    Ref<Object> bowlItemAnchor;  // the pivot that carries it
    Vec3 actualPos{0};
    Ref<Object> bowlChocolate, egg1, egg2;  // the first press swaps these for `eggBeatPlane`
    Ref<Object> bowlPowder;
    Ref<Object> eggBeatPlane;  // its renderer's materials 1 to 3 are the layers
    Ref<Object> cakeMixtureForTransfer;
    bool isDone = false;
    int mixCount = 0;
    // Each closes a stage: `check4` the first layer, `check3` the second, `check2` the third, `check1` the whisking.
    bool check1 = false, check2 = false, check3 = false, check4 = false;

protected:
    // The finger has moved and now points that way.
    virtual void point_toward(Quat heading) = 0;
    virtual void Mixing();
    virtual Routine MixtureSendBackAnimE() = 0;

    static void shrink_heap(Object& heap);
    Routine lift_out();
    // Leaves the finished batter in the bowl.
    Routine leave_batter();

    Quat bowlItemAnchorTargetRotation = kNoRotation;

private:
    void on_start() override;
    void on_press() override;
    void on_release() override;
    void on_update() override;
    // One move of the band whose last move is `last_move`: its layer fades in by a fiftieth, and the move after the
    // band only closes it.
    void fade_in_layer(int layer, int last_move, bool& closed);

    Vec3 mouseDownRefPoint{0};  // just below the press
    bool canMove = false;
    Vec2 currentPos{0}, previousPos{0};
    Ref<MeshRenderer> eggBeatPlaneRenderer;
    bool isFirstClick = true;
};

class Cake_BowlManualMixer : public Whisk {
public:
    Ref<Cake_Bowl> _cakeBowl;

private:
    void point_toward(Quat heading) override { bowlItemAnchorTargetRotation = heading; }
    Routine MixtureSendBackAnimE() override;
};
