// What the finished donuts are dressed and packed in.
#pragma once

#include "content/art/model.h"

inline constexpr int kFlavours = 8, kToppings = 5, kBoxes = 6;

// Seen from above, for `donut_glaze_shape`.
TexturePtr glaze_picture(int flavour);
// Where it lies on a glazed donut 1 wide.
Model topping_on_donut(int topping);
// A few large pieces, for the side bar.
Model topping_sample(int topping);

// Three donuts lie in a row in it.
inline constexpr Vec3 kDonutBox{4.1f, .5f, 1.55f};
inline constexpr Vec3 kDonutBoxHinge{0, kDonutBox.y, kDonutBox.z / 2};
inline constexpr float kDonutBoxFloor = .2f, kDonutBoxOpen = 108;  // the lid's angle about x

Model donut_box(int design);
Model donut_box_lid(int design);  // shut, with its hinge at the origin
