#pragma once

#include "engine/engine.h"

namespace susuage {

// The pieces of a sausage, each with a rigid body, in the order in which they come off.
class Sausage_SlicedSausage : public Component {
public:
    std::vector<Ref<Object>> slicedPieces;
    int i = 0;
    Vec3 myForceMin{0}, myForceMax{0};

    // Pushes the next piece away.
    void Sliced();
};

// Chops once for each tap. The tap after the last chop reports.
class Sausage_KnifeSausageSlice : public Component {
public:
    float yInitialPos = 0, ySlicedPos = 0;  // all local
    float xIncrement = 0, xCurrent = 0;
    bool canMove = false;
    Ref<Object> manager;
    int totalCount = 0;
    int count = 0;
    Ref<Sausage_SlicedSausage> _slicedSausage;

    void CanIntract() { canMove = true; }
    void SlicedDone();
    void messages(Messages& m) override { m.add("CanIntract", &Sausage_KnifeSausageSlice::CanIntract); }

private:
    void on_press() override;
    Routine DelayE();
};

class Sausage_SlicePortion : public Component {
public:
    Ref<Sausage_KnifeSausageSlice> _knifeSausageSlice;
    Ref<Object> _manager;
    std::string methodToCall;

    void CanIntract() { _knifeSausageSlice->CanIntract(); }
    void SlicedDone() { _manager->send(methodToCall); }
    void messages(Messages& m) override { m.add("SlicedDone", &Sausage_SlicePortion::SlicedDone); }
};

}  // namespace susuage
