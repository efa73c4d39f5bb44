// The bars of sticks, faces and plates: a picture is dragged from its tile and let go over its target.
#pragma once

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

class CandyDragBar : public Component {
public:
    Ref<Object> imgToMove;  // a child of the camera
    Ref<SpriteRenderer> sr;
    bool canIntract = false;

    void ObjectPointerDown(Ref<Image> img);

private:
    virtual std::string_view target_tag() const = 0;
    virtual void apply_to(Object& target) = 0;
    void on_update() override;

    Ref<Image> imgOfObject;
    bool canRaycast = false;  // a drag is in progress
};

class SidebarStrawStickTexture : public CandyDragBar {
public:
    Ref<Object> sideBar;
    TexturePtr texToChange;

    void ChangeTexture(TexturePtr tex);
    void CanIntract() { slide(true); }
    void DoneTextureChange() { slide(false); }

private:
    std::string_view target_tag() const override;
    void apply_to(Object& target) override;
    void slide(bool in);
};

class SidebarAppleFace : public CandyDragBar {
public:
    int faceToChange = 0;
    std::string colliderTag, methodToCall;

    void ChangeFace(int faceInt);

private:
    std::string_view target_tag() const override { return colliderTag; }
    void apply_to(Object& target) override { target.send(methodToCall, faceToChange); }
};
