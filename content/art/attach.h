// Puts models into the scene.
#pragma once

#include "content/art/model.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"

// Gives the object one renderer for each part of the model, and returns the first.
MeshRenderer& attach(Object& object, const SharedModel& model);
// A new child that shows the model.
Object& add_model(Object& parent, std::string name, const Pose& pose, const SharedModel& model);
// The same with a shadow that stays on the level it stands on, and fades as it is lifted.
Object& add_standing(Object& parent, std::string name, const Pose& pose, const Model& model);
