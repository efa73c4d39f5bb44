#pragma once

#include "games/burger/services.h"
#include "shell/exit.h"
#include "shell/fade.h"

namespace Burger {

// What the managers of the bun scene and the patty scene share: cuts behind a fade, the popup, and the way back.
class SubSceneManager : public Component {
public:
    Ref<Object> cameraGO;
    Ref<Object> finalPopup;

protected:
    void on_start() override { exit = find_first<Exit>(); }

    static void star() { ParticleSimulate::_instance->SimulateStar(); }
    // Takes the station's local pose as the camera's world pose.
    void cut_to(const Object& station);
    // Both take a second. While a cut is under way, the exit popup does not freeze the game.
    Routine darken();
    Routine reveal_station();

    Routine GameplayEndE();
    // Unloads that scene and reports to the burger's manager. Only the first call counts.
    void leave(const char* scene, const char* report);

    Ref<Exit> exit;

private:
    Routine NextButtonE(const char* scene, const char* report);

    bool leaving_ = false;
};

}  // namespace Burger
