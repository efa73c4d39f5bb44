// Flavours: a picture is dragged from the side bar onto a donut, which takes its glaze.
#pragma once

#include "engine/engine.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

inline constexpr const char* kDonutTag = "Donut";

// The scene binds each item's press to `ChangeTexture` and to `ObjectPointerDown`.
class SideBarDonutTexture : public Component {
public:
    Ref<Object> sideBar;
    TexturePtr texToChange;
    Ref<Object> imgToMove;  // a child of the camera
    Ref<SpriteRenderer> sr;
    bool canIntract = false;
    bool secondTouchDisable = false;  // a press has started a drag, so others wait for its release

    void CanIntract();
    void ChangeTexture(TexturePtr texture);
    void ObjectPointerDown(Ref<Image> image);
    void DoneTextureChange();
    void messages(Messages& m) override;

private:
    void on_update() override;

    Ref<Image> imgOfObject;
    bool canRaycast = false;  // a drag is under way
};

class ChangeDonutTexture : public Component {
public:
    Ref<MeshRenderer> mr;
    Ref<Object> methodGO;
    std::string methodToCall;
    Ref<Object> particles;

    void ChangeTexture(TexturePtr texture);
    void messages(Messages& m) override { m.add("ChangeTexture", &ChangeDonutTexture::ChangeTexture); }

private:
    Routine DisableParticle();
};
