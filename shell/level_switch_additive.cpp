/*
 * Hands the foreground from one scene's camera to another's and back, by tag, audio listener and
 * the visibility of the level.
 */
#include "shell/level_switch_additive.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"

void LevelSwitchAdditive::LevelSwitch(std::string levelName) {
    if (loadAdditive) {
        // Steps back before the second scene arrives, so that this camera's tag and listener do
        // not compete with that scene's.
        set_in_front(false);
        load_scene_additive(levelName);
    } else {
        unload_scene(thisLevelName);
        // Makes the opening switch call set_in_front(true).
        Ref<Object>(find_object(kCameraName))->send("ReloadAgain");
    }
}

void LevelSwitchAdditive::set_in_front(bool in_front) {
    cameraGO->tag = in_front ? kMainCameraTag : "Untagged";
    cameraGO->require<AudioListener>().set_enabled(in_front);
    thisLevelParent->set_active(in_front);
}
