/*
 * Bodies fall before triggers are reported, so the reports see where they land.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/collision_space.h"
#include "engine/physics/dynamics.h"

void step_physics() {
    if (frame_time() <= 0) return;
    world().system<Dynamics>().step(frame_time());
    world().system<CollisionSpace>().report_triggers();
}
