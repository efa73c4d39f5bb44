/*
 * Describes particle effects as recipes and attaches them to objects. The recipe functions only
 * fill in values; nothing is emitted until add_particles puts a system on a child object. Their
 * scale is the size the caller asks for, with the other sizes and speeds given for a scale of 1.
 * Three small pictures are painted on first use and shared from then on.
 */
#include "content/props/effects.h"

#include "content/art/painter.h"
#include "content/props/food/sweets.h"

namespace {

// Leaves out the last candy colour.
const std::vector<Color> kBrightColors(palette::kCandy.begin(), palette::kCandy.end() - 1);

TexturePtr glint() {
    static const TexturePtr picture = paint(64, 64, [](Painter& p) { p.sparkle(32, 32, 28); });
    return picture;
}

TexturePtr little_star() {
    static const TexturePtr picture =
        paint(48, 48, [](Painter& p) { p.star(24, 25, 19).stroke(0xFFFFFF, 6).fill(0xFFFFFF); });
    return picture;
}

// It has a shaded side, so that white powder shows against a white bowl.
TexturePtr grain() {
    static const TexturePtr picture = paint(32, 32, [](Painter& p) {
        p.circle(16, 16, 14).fill(radial({13, 12}, 7, 19, palette::kWhite, rgb(0xE8D8DC)));
    });
    return picture;
}

}  // namespace

// Aiming in the world keeps the powder falling straight down when its source is tilted. Grains
// vanish at landing_height, so they don't pass through the surface they land on.
ParticleRecipe falling_powder(float radius, float landing_height, Tint color) {
    return {.scale = radius,
            .rate = 420,
            .life = 2.2f,
            .area = Vec3(1, .1, 1),
            .direction = -kUp,
            .aims_in_world = true,
            .spread = 12,
            .speed = {1, 3},
            .gravity = 22,
            .kill_height = landing_height,
            .texture = grain(),
            .size = {.12f, .3f},
            .colors = {color}};
}

// Starts from the powder, so area, gravity and landing follow any change made there. The rate
// drops from 420 to 60.
ParticleRecipe falling_sprinkles(float radius, float landing_height) {
    ParticleRecipe recipe = falling_powder(radius, landing_height);
    recipe.rate = 60;
    recipe.mesh = share(sprinkle(1, {}).merged());
    // The mesh takes the place of the grain picture, so the picture is cleared.
    recipe.texture = nullptr;
    recipe.size = {.4f, .55f};
    recipe.angle = {0, 360};
    recipe.spin = {-400, 400};
    recipe.colors = kBrightColors;
    return recipe;
}

// Opacity starts and ends at 0, so puffs neither pop up nor vanish suddenly while they grow from
// .4 to 1.4 of their size.
ParticleRecipe rising_steam(float radius) {
    return {.scale = radius,
            .rate = 8,
            .life = {1.4f, 2},
            .area = Vec3(.6, .05, .6),
            .aims_in_world = true,
            .spread = 12,
            .speed = {.8f, 1.2f},
            .size = {.6f, .9f},
            .size_over_life = {.4f, 1, 1.4f},
            .alpha_over_life = {0, .6f, .4f, 0}};
}

ParticleRecipe sizzling_fat(float radius) {
    // The area has no height, so the drops all start on the surface of the fat.
    return {.scale = radius,
            .rate = 30,
            .life = {.3f, .5f},
            .area = Vec3(.75, 0, .75),
            .aims_in_world = true,
            .spread = 25,
            .speed = {1, 2},
            .gravity = 7,
            .texture = grain(),
            .size = {.04f, .08f},
            .colors = {rgb(0xFFF3C4), rgb(0xFFD96B)}};
}

ParticleRecipe frying_bubbles(float radius) {
    // Bubbles swell from a fifth of their size and stay opaque until the last stretch, then fade
    // as if they burst.
    return {.scale = radius,
            .rate = 70,
            .life = {.35f, .7f},
            .area = Vec3(1, 0, .75),
            .aims_in_world = true,
            .speed = {.05f, .2f},
            .texture = grain(),
            .size = {.06f, .15f},
            .colors = {rgb(0xFFF8DC), rgb(0xFFE9A0)},
            .size_over_life = {.2f, .8f, 1},
            .alpha_over_life = {1, 1, 1, 0}};
}

// Before drag, a droplet covers between 2.2 * .35 = .77 and 3.2 * .45 = 1.44 times the reach, so
// speed and life must be tuned together.
ParticleRecipe spray_mist(float reach, Vec3 direction, Tint color) {
    return {.scale = reach,
            .rate = 220,
            .life = {.35f, .45f},
            .direction = direction,
            .spread = 16,
            .speed = {2.2f, 3.2f},
            .drag = 1,
            .size = {.06f, .16f},
            .colors = {color, color.paler(.6)},
            .size_over_life = {.3f, 1, 1.4f},
            .alpha_over_life = {1, .8f, .6f, 0}};
}

ParticleRecipe twinkles(float radius) {
    // At 12 a second, each living about .9 seconds, some eleven twinkles show at a time, hardly
    // moving.
    return {.scale = radius,
            .rate = 12,
            .life = {.7f, 1.1f},
            .area = Vec3(1.5, 1.1, 1.5),
            .speed = .12f,
            .texture = glint(),
            .size = {.18f, .42f},
            .size_over_life = {0, 1, .8f, 0}};
}

ParticleRecipe sparkle_burst(float radius) {
    // One burst of 22 at the start and no repeat.
    return {.scale = radius,
            .loops = false,
            .bursts = {{0, 22}},
            .life = {.6f, 1},
            .area = Vec3(.3),
            .spread = 110,
            .speed = {2.5f, 4.5f},
            .gravity = 1.5f,
            .drag = 3,
            .texture = glint(),
            .size = {.25f, .5f},
            .spin = {-120, 120},
            .size_over_life = {.4f, 1, .8f, 0}};
}

// The longest life, 1.3, is shorter than the duration of 2, so one burst is gone before the next
// round. The given colour fills two of the four places in the list.
ParticleRecipe firework(float radius, Tint color) {
    return {.scale = radius,
            .duration = 2,
            .bursts = {{0, 70}},
            .life = {1, 1.3f},
            .spread = 180,
            .speed = {2.7f, 3.2f},
            .gravity = .8f,
            .drag = 3,
            .texture = little_star(),
            .size = {.11f, .2f},
            .angle = {0, 72},
            .spin = {-200, 200},
            .colors = {color, color, color.paler(.45), palette::kWhite},
            .size_over_life = {.5f, 1, 1, .8f, 0}};
}

// The system gets its own child object, so its position is relative to the parent and one parent
// can carry several effects.
ParticleSystem& add_particles(Object& parent, Vec3 position, ParticleRecipe recipe) {
    return parent.add_child("Particles", {position}).add<ParticleSystem>(std::move(recipe));
}

Object& add_fireworks(Object& parent, Vec3 position, float width) {
    // Offsets are fractions of the width, in the plane z = 0. The loop below relies on there being
    // five.
    const Vec2 places[] = {{-.36, 0}, {.34, .04}, {-.16, .12}, {.42, -.1}, {.12, .14}};
    Object& show = parent.add_child("Fireworks", {position});
    for (int i = 0; i < 5; i++) {
        ParticleRecipe recipe = firework(width * .16f, candy_color(i));
        // Spreads the five bursts over one round, at 0, .4, .8, 1.2 and 1.6 seconds. The recipe
        // must keep at least one burst for this to set.
        recipe.bursts[0].time = i * recipe.duration / 5;
        add_particles(show, Vec3(places[i] * width, 0), recipe);
    }
    return show;
}
