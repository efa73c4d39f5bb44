#pragma once

#include <string_view>

#include "engine/render/texture.h"

enum class Shading {
    Lit,    // the full look: soft light, baked occlusion, rim, sheen and a glint by gloss
    Matte,  // walls, floors and counters: the colour as painted, with baked occlusion and lamps; much cheaper than Lit
    Glass,  // lit, and see-through except at its rim and glints; always blended
    Unlit,  // the colour and nothing else
};

enum class Blend {
    Opaque,    // alpha only counts against `cutoff`
    Alpha,     // laid over what is behind it; not drawn at all while the colour's alpha is 0
    Additive,  // brightens what is behind it
};

// How a surface is drawn. Its colour is the vertex colour times `color` times `texture`. A material is shared by all
// that use it, so a change shows on every one of them.
struct Material {
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color color{1};
    TexturePtr texture;
    Vec2 tiling{1};  // the texture is read at uv * tiling + offset
    Vec2 offset{0};
    float cutoff = 0;  // above 0, whatever has a lower alpha is cut away
    bool double_sided = false;
    // False for a layer that must show its own colour whatever the mesh is painted with: a crust, a glaze, a stamp.
    bool vertex_colors = true;
    float gloss = -1;  // from 0 up, replaces the gloss of the vertices
    // Its alpha, read at the plain uv, multiplies that of a blended or cut surface: a sauce that shows only where it
    // was painted. A camera that draws a mask needs a background of alpha 0.
    TexturePtr mask;

    // By name: the texture "_MainTex", the colour "_Color" and the number "_Cutoff". Any other is an engine error.
    void set_texture(std::string_view name, TexturePtr value);
    void set_color(std::string_view name, Color value);
    void set_float(std::string_view name, float value);

    bool operator==(const Material&) const = default;
};

// make_material({.blend = Blend::Alpha, .color = rgb(0xC9803A, 0)})
MaterialPtr make_material(Material material = {});
