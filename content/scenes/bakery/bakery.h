// The stage that the cake, the cupcakes and the pancake share. Its counter runs along z = 9; the decorating table is an
// island at z = 0.
#pragma once

#include "content/props/ui/interface.h"

class Camera;
class DecoratingManager;
class SoundController;

inline constexpr float kCounterTop = -0.335f;

struct CameraRig {
    Object& anchor;  // at the dish's place on the decorating table; the end show swings round it
    Object& parent;
    Object& mover;  // the `cameraGO` that the components send from station to station
    // Carries the camera. At the counter it stands raised and tipped, so that a child can see into the bowls; from the
    // decorating table on, the scene is free to put it back at its origin.
    Object& lens;
    Camera& camera;
};

struct Bakery {
    Object& root;
    Interface ui;
    SoundController& sounds;
    CameraRig rig;
};

// The sound, the interface, and the camera rig wired to the level's manager.
Bakery add_bakery(Object& root, DecoratingManager& manager);
// While the camera looks down at the counter near `along_counter` (an x), the lens stands `offset` (in its own axes)
// from its place: for a view that must lean or step back on some screens to keep its subject whole.
void lean_lens(const Bakery& bakery, float along_counter, Vec3 offset);
// While the camera looks from below the counter top and stands nearer the viewer than `before` (a z), the lens stands
// `offset` from its place: for the oven's view, which steps back to see the open door whole, and not for the baking
// view that goes up to the glass.
void lean_lens_low(const Bakery& bakery, float before, Vec3 offset);
// A marker from which the components send the camera to look at `subject`, from that far and that many degrees above.
Object& add_station(const Bakery& bakery, std::string name, Vec3 subject, float distance, float pitch);
