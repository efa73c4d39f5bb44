#pragma once

#include "engine/core/scenes.h"
#include "engine/render/line_renderer.h"

// Aims its line at the pointer, and on a press leaves a splat where its ray meets a flat collider. The aim is true
// for a shooter at the world's origin.
class Shooter : public Component {
public:
    Template splatter;

private:
    void on_created() override { lineRenderer = object().require<LineRenderer>(); }
    void on_update() override;

    Ref<LineRenderer> lineRenderer;
};

// Shows one of its sprites, in a random colour and at a random angle.
class Splatter : public Component {
public:
    std::vector<TexturePtr> sprites;

private:
    void on_start() override;
};
