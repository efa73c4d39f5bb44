/*
 * Hands a switch's material and two textures to its component; a knob also gets a collider 1.5
 * times its radius.
 */
#include "content/props/wiring.h"

#include "engine/physics/collider.h"

void wire_faces(TwoPressSwitch& knob, const PowerSwitch& look) {
    knob.mat = look.material;
    knob.texButtonOn = look.on;
    knob.texButtonOff = look.off;
}

void wire_knob(TwoPressSwitch& knob, const PowerSwitch& look) {
    wire_faces(knob, look);
    look.object.add<SphereCollider>(look.radius * 1.5f);
}
