/*
 * Gives an object a trigger box and moves the whole object to the untouchable layer, setting its
 * tag first if one is given.
 */
#include "content/props/drop_zone.h"

#include "engine/core/object.h"
#include "engine/physics/ray_cast.h"

BoxCollider& make_drop_zone(Object& object, Vec3 size, Vec3 centre) {
    object.layer = kUntouchableLayer;
    auto& zone = object.add<BoxCollider>(size, centre);
    zone.as_trigger();
    return zone;
}

BoxCollider& make_drop_zone(Object& object, const char* tag, Vec3 size, Vec3 centre) {
    object.tag = tag;
    return make_drop_zone(object, size, centre);
}
