/*
 * Keeps the line's far end on the pointer, pressed or not, and on a press leaves a splatter where
 * the cast from the shooter hits; without a hit nothing is made. Each splatter picks its own look
 * when it starts.
 */
#include "presentation/shooter.h"

#include "engine/engine.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

void Shooter::on_update() {
    const Vec2 aim = pointer_in_world(0);
    lineRenderer->set_point(1, Vec3(aim, 0));
    if (!pointer_pressed()) return;
    if (const auto hit = ray_cast_2d(object().position(), aim))
        instantiate(splatter).set_position(Vec3(*hit, 0)).set_rotation(kNoRotation);
}

void Splatter::on_start() {
    SpriteRenderer& spriteRenderer = object().require<SpriteRenderer>();
    spriteRenderer.sprite = sprites.at(random_int(0, sprites.size()));
    // Only the hue and brightness vary; the alpha of 1 keeps the tint opaque.
    spriteRenderer.color = Color{random_float(0, 1), random_float(0, 1), random_float(0, 1), 1};
    object().set_angles(Vec3(0, 0, random_int(0, 360)));
}
