// A prop as geometry: shapes merged into one mesh for each kind of surface. Plain colours all share one, so a prop
// without textures or glass is a single draw call.
//
//     Model m;
//     m.add(lathe({{0, 0}, {.4, 0}, {.5, .8}, {0, .8}}), glossy(0xFF7FA5));
//     m.add(ball(.1), at(0, .85, 0), 0xFFFFFF);
//     return m.bake().scale(height);
#pragma once

#include <functional>
#include <vector>

#include "content/art/shapes.h"
#include "engine/render/material.h"

// How a shape looks. A bare colour is a Finish too.
struct Finish {
    Finish(Tint color = {}, float shine = .3f) : tint(color), gloss(shine) {}
    Finish(std::integral auto hex) : Finish(Tint(hex)) {}
    Finish(Color color) : Finish(Tint(color)) {}
    Finish(TexturePtr picture, float shine = .3f) : gloss(shine) { material.texture = std::move(picture); }

    Finish two_sided() const;

    Tint tint;    // multiplies the shape's own colours
    float gloss;  // 0 is flour, 1 is a cherry
    Material material;
};

inline Finish dull(Tint color = {}) { return {color, .08f}; }
inline Finish glossy(Tint color = {}) { return {color, .85f}; }
Finish glass(Tint color = 0xDDF5FF);
// For walls, floors and other big flat things: as painted, and cheap to draw.
Finish flat(Tint color, TexturePtr picture = nullptr);
// For what shines by itself: flames, eyes, the view from a window.
Finish unlit(Tint color, TexturePtr picture = nullptr);
// A picture with transparent parts, to lay just above a surface: a label, a face.
Finish decal(TexturePtr picture);

struct Bake {
    float reach = .12f;  // how far shade creeps out of a crease, as a part of the model's longest side
    float strength = .7f;
    bool on_ground = true;  // darkens it where it meets y = 0; false for things that are held or hang
};

struct Extent {
    Vec3 low{0}, high{0};

    Vec3 size() const { return high - low; }
    Vec3 centre() const { return (low + high) / 2.f; }
};

class Model {
public:
    struct Part {
        Material material;
        Mesh mesh;
    };

    Model() = default;
    Model(const Mesh& shape, const Finish& finish) { add(shape, finish); }

    Model& add(const Mesh& shape, const Place& place, const Finish& finish = {});
    Model& add(const Mesh& shape, const Finish& finish = {}) { return add(shape, Place(), finish); }
    Model& add(const Model& other, const Place& place = {});
    // Adds another model with a soft shadow under it, for dressing that never moves.
    Model& stand(const Model& other, const Place& place);
    // A soft shadow lying on the level of `centre`.
    Model& add_shadow(Vec3 centre, Vec2 radii);

    Model& transform(const Place& place);
    Model& scale(float factor) { return transform(at().scale(factor)); }
    // Centres it over the origin with its lowest point on y = 0.
    Model& ground();
    // Multiplies every colour.
    Model& tint(Tint color);
    // Darkens the creases. It takes a few milliseconds whatever the scale; bake each prop once, not a whole room.
    Model& bake(const Bake& settings = {});

    Extent extent() const;
    int triangles() const;
    const std::vector<Part>& parts() const { return parts_; }
    // Every part in one mesh: for a collider, or for a renderer with materials of its own.
    Mesh merged() const;

private:
    Mesh& mesh_for(const Material& material);

    std::vector<Part> parts_;
};

// A model made ready to draw. Make one and attach it many times when a scene needs many copies.
struct SharedModel {
    struct Part {
        MeshPtr mesh;
        MaterialPtr material;
    };

    SharedModel() = default;
    SharedModel(const Model& model);

    std::vector<Part> parts;
};

// A square picture of a model for a card or a side bar. `build` runs when it is first drawn: capture by value.
TexturePtr portrait(int size, std::function<Model()> build, Vec3 view_angles = {22, 0, 0});
