// The dish itself, from its vegetables to the baked tray. Everything stands on y = 0, centred.
#pragma once

#include "content/art/model.h"

inline constexpr Vec3 kTraySize{.86f, .17f, .58f};

// One of each kind, cut to size.
std::vector<Model> vegetable_pieces();
Model baking_tray();
// Sausages, vegetables and fries, heaped as they lie in the tray.
Model tray_filling();
// What the oven adds to it: bubbling sauce below and melted cheese above.
Model tray_sauce();
Model tray_cheese();
// Laid on top once it is baked: two whole sausages and a sprig.
Model tray_garnish();
