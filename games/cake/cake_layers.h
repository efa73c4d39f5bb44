// What the side bars change on the cake.
#pragma once

#include "engine/render/material.h"
#include "games/cake/cake_manager.h"

// A material of the cake, and the textures that it can be given.
class TextureLayer : public Component, protected UsesSound {
public:
    std::vector<TexturePtr> tex;
    MaterialPtr mat;
    int changeTex = 0;

protected:
    void apply();
};

class Cake_TopTextureChange : public TextureLayer {
public:
    void ChangeUpperToppingTexture();
};

class Cake_SideToppingTextureChange : public TextureLayer {
public:
    void ChangeSideToppingTexture() { apply(); }
};

// Shows one of the decorations for the top.
class Cake_Decoration : public Component, UsesSound {
public:
    std::vector<Ref<Object>> decoration;
    Ref<Cake_Manager> _cakeManager;

    void SetDecoration(int i);
};
