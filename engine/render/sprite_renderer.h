#pragma once

#include "engine/render/bounds.h"
#include "engine/render/renderer.h"

// An unlit picture in its object's xy plane, seen from both sides.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(TexturePtr picture, float picture_height = 0)
        : sprite(std::move(picture)), height(picture_height) {}

    TexturePtr sprite;  // nothing shows without one
    float height = 0;   // in local units, whatever the sprite; at 0, a unit is a hundred of its pixels
    Color color{1};
    Vec2 pivot{0.5f};        // the point of the picture that lies on the object's origin
    bool billboard = false;  // faces the camera, keeping the object's scale and its angle about z
    bool additive = false;

    // Of the sprite at scale 1.
    Vec2 size() const;
    Bounds world_bounds() const;

    void submit(ViewBuilder& view) override;

private:
    Bounds local_bounds() const;

    Material material_{.shading = Shading::Unlit, .double_sided = true};
};
