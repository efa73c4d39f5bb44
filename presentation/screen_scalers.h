// These scale their object's sprite to the view of the orthographic main camera, once, when they start.
#pragma once

#include "engine/core/object.h"

class ScreenScaler : public Component {
public:
    void Resize();

private:
    void on_start() override { Resize(); }
    // `fill` is the scale at which the sprite would cover the view exactly.
    virtual Vec3 scale_for(Vec2 fill) const = 0;
};

class BgScaleToScreenSize : public ScreenScaler {
    Vec3 scale_for(Vec2 fill) const override { return {fill, 1}; }
};

class ScaleHeightToScreenHeight : public ScreenScaler {
    Vec3 scale_for(Vec2 fill) const override { return {fill.y, fill.y, 0}; }
};

class ScaleWidthToScreenWidth : public ScreenScaler {
    Vec3 scale_for(Vec2 fill) const override { return {fill.x, fill.x, 0}; }
};
