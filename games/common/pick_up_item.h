#pragma once

#include "engine/ui/image.h"

// A thing on a side bar that a finger picks up and lets go of over the dish. It sits on the object of its own picture,
// and the scene binds the tile's press, with the item's index, and its release.
class PickUpItem : public Component {
public:
    Ref<Image> imgOfThis;
    Ref<Object> videoIcon;  // a badge

    virtual void ObjectPointerDown(int index) = 0;
    virtual void ObjectPointerUp() = 0;

protected:
    void on_created() override { imgOfThis = object().require<Image>(); }
    // An item that is always free loses its badge at once.
    void on_start() override { start(VideoShownE()); }

private:
    Routine VideoShownE() {
        co_await next_step();
        videoIcon->hide();
    }
};
