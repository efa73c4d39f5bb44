// The hub includes this header, so it must stay free of other game headers.
#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"

class MANAGER_DonutMaker;

// Which way the donut level cooks. The hub chooses before it opens the level; the component, on the cooking panel,
// opens that way as soon as the panel is shown.
class gameplay_selection : public Component {
public:
    enum class DonutGP_Type : int { oven, machine, fry };

    static inline PerLaunch<DonutGP_Type> _DonutGPType{DonutGP_Type::oven};

    Ref<Object> ovenSelectBtn, DonutMachineSelectBtn, DeepFryerSelectBtn;
    Ref<Image> ovenPopup, donutMachinePopup, deepFryerPopup;
    TexturePtr simplePopup, highlightPopupsprite;
    Ref<MANAGER_DonutMaker> manager;

    void oven_select() { highlight(ovenPopup, ovenSelectBtn); }
    void donutMachine_select() { highlight(donutMachinePopup, DonutMachineSelectBtn); }
    void deepFryer_select() { highlight(deepFryerPopup, DeepFryerSelectBtn); }
    void resetPopup();

private:
    void on_start() override;
    void highlight(Image& card, Object& button);
};
