// Vegetables, whole and cut. Everything lies on y = 0, centred.
#pragma once

#include "content/art/model.h"

Model tomato(float width);
Model tomato_slice(float width);
Model cucumber_slice(float width);
Model carrot_slice(float width);
Model lettuce_leaf(float width);  // round and frilly, 0.08 of its width high
Model onion_ring(float width);
Model pepper_ring(float width, Tint color = 0x52C940);
Model olive_slice(float width);
Model mushroom_slice(float width);
Model herb_leaf(float length);
Model broccoli(float height);
