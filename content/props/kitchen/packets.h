// What ingredients come in, each with a label. Everything stands on y = 0, centred, with its front to -z.
#pragma once

#include <string>

#include "content/art/model.h"

// The picture on a label, for those who cannot read it.
enum class Emblem { Wheat, Cubes, Drop, Star, Heart, Face, Tomato, Leaf };

struct Label {
    std::string words;
    Emblem emblem = Emblem::Heart;
    Tint color = 0xFF9A55;
};

TexturePtr label_picture(const Label& label);

// An open, striped sack with a heap of `contents` showing. Its mouth is at 0.8 of its height.
Model bag(float height, const Label& label, Tint stripes = 0xFFC94D, Tint contents = 0xFFFFFF);
Model flour_bag(float height);
Model sugar_bag(float height);

// Open, with its mouth at the top. The cap is apart so that it can come off: it belongs at 0.92 of the height.
Model bottle(float height, const Label& label, Tint contents);
Model bottle_cap(float bottle_height, Tint color);
// For sauces, with its nozzle at the top.
Model squeeze_bottle(float height, const Label& label, Tint color);

// A gabled carton, with a spout on the left of its roof.
Model carton(float height, const Label& label = {"Milk", Emblem::Drop, 0x4BAEF5});
Vec3 carton_spout(float height);

Model shaker(float height, const Label& label, Tint contents = 0xFFFFFF);
Model tin(float height, const Label& label, Tint contents = 0xFFFFFF);  // open: baking powder, cocoa, yeast
Model spray_can(float height, const Label& label);                      // its nozzle points to the left
