// The three meats, from raw to cooked. Everything lies on y = 0, centred.
#pragma once

#include "content/art/model.h"
#include "games/burger/patty_manager.h"

namespace Burger {

using Meat = Burger_PattyManager::PattyType;

Model raw_cut(Meat meat, float width);  // as it comes from the butcher
Model mince_heap(Meat meat, float radius);
Model mince_ball(Meat meat, float radius);
// What lies in the pan, a patty or the steak: 0.16 of its width high.
Model raw_patty(Meat meat, float width);
Model cooked_patty(Meat meat, float width);
// A sign on a stick, with the animal's face.
Model meat_sign(Meat meat, float height);

// A child that shows the model for beef or for chicken, whichever has been chosen when it appears.
Object& add_minced(Object& parent, const Burger_PattyManager& manager, const std::function<Model(Meat)>& model);
// The same for looks that are more than a model.
Object& add_by_meat(Object& parent, const Burger_PattyManager& manager,
                    const std::function<Object&(Object&, Meat)>& add);

}  // namespace Burger
