#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "shell/my_utils.h"

namespace Burger {

// A side bar's item, whose picture leaves the bar while the finger holds it. It is usable whatever its key holds.
class SideBarButton : public Component {
public:
    Ref<Image> imgOfThis;
    Ref<Object> videoIcon;  // a badge, if it has one
    std::string keyToCheck;

    void ObjectPointerDown() {
        imgOfThis->disable();
        picked();
    }
    void ObjectPointerUp() {
        imgOfThis->enable();
        dropped();
    }

private:
    virtual void picked() = 0;
    virtual void dropped() {}

    void on_start() override {
        if (!videoIcon) return;
        if (MyUtils::GetBool(keyToCheck)) videoIcon->hide();
        start(UnlockE());
    }
    Routine UnlockE() {
        co_await seconds(0.5f);
        videoIcon->hide();
    }
};

}  // namespace Burger
