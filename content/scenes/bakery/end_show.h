#pragma once

#include "content/scenes/bakery/bakery.h"

// Both start hidden, for the manager to show.
struct EndShow {
    Object& fireworks;
    Object& popup;
};

// The chef who walks in behind the party table, fireworks, the camera's swing and the popup. It wires the manager's
// `character` and `_tweenRotOfCamera`. `centre` is the dish's place on the cloth, and `height` that of the dish.
EndShow add_end_show(const Bakery& bakery, DecoratingManager& manager, Vec3 centre, float height);
