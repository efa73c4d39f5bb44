/*
 * Turns models into renderers on scene objects, with a blob shadow for those that stand. The
 * functions build on one another: add_standing calls add_model, which calls attach.
 */
#include "content/art/attach.h"

MeshRenderer& attach(Object& object, const SharedModel& model) {
    // A model without parts makes at() throw, as there would be no first renderer to return.
    const SharedModel::Part& first = model.parts.at(0);
    MeshRenderer& renderer = object.add<MeshRenderer>(first.mesh, first.material);
    for (size_t i = 1; i < model.parts.size(); i++)
        object.add<MeshRenderer>(model.parts[i].mesh, model.parts[i].material);
    return renderer;
}

Object& add_model(Object& parent, std::string name, const Pose& pose, const SharedModel& model) {
    return attach(parent.add_child(std::move(name), pose), model).object();
}

Object& add_standing(Object& parent, std::string name, const Pose& pose, const Model& model) {
    Object& object = add_model(parent, std::move(name), pose, model);
    const Extent bounds = model.extent();
    BlobShadow& shadow = object.add<BlobShadow>();
    // The shorter reach each way, so that a handle does not stretch the blob.
    const Vec3 reach = glm::min(glm::abs(bounds.low), glm::abs(bounds.high));
    // A model from x = -.2 to .5 has a reach of .2, which gives a radius of .25.
    shadow.radius = Vec2(reach.x, reach.z) * 1.25f;
    shadow.foot = {0, bounds.low.y, 0};
    return object;
}
