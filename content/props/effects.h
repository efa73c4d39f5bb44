// Particle recipes. Each plays while its object is shown; lengths are world units.
#pragma once

#include "content/art/tint.h"
#include "engine/render/particle_system.h"

// Falls straight down from a mouth of that radius, however its object is tipped, and ends at the world height given.
ParticleRecipe falling_powder(float radius, float landing_height, Tint color = 0xFFFFFF);
ParticleRecipe falling_sprinkles(float radius, float landing_height);
ParticleRecipe rising_steam(float radius);    // from a pot of that radius
ParticleRecipe sizzling_fat(float radius);    // in a pan of that radius
ParticleRecipe frying_bubbles(float radius);  // on oil of that radius
ParticleRecipe twinkles(float radius);        // round a finished thing of that radius
ParticleRecipe sparkle_burst(float radius);   // once
ParticleRecipe firework(float radius, Tint color);
// A cone of mist that reaches about that far along `direction`, which turns with its object.
ParticleRecipe spray_mist(float reach, Vec3 direction, Tint color = 0xFFE27A);

ParticleSystem& add_particles(Object& parent, Vec3 position, ParticleRecipe recipe);
// Five fireworks that go off in turn across `width`, for as long as the object is shown.
Object& add_fireworks(Object& parent, Vec3 position, float width);
