/*
 * Moves the camera between stations, times the fades and ends a scene. Leaving darkens the screen
 * first, so the unloading happens out of sight, and reports last.
 */
#include "games/burger/sub_scene_manager.h"

namespace Burger {

void SubSceneManager::cut_to(const Object& station) {
    cameraGO->set_position(station.local_position()).set_angles(station.local_angles());
}

Routine SubSceneManager::darken() {
    Fade::_instance->FadeIn();
    co_await seconds(1);
}

Routine SubSceneManager::reveal_station() {
    Fade::_instance->FadeOut();
    co_await seconds(1);
    Exit::stopAtLoading = false;
}

Routine SubSceneManager::GameplayEndE() {
    co_await seconds(3);
    finalPopup->show();
    ParticleSimulate::_instance->DoneParticle();
}

void SubSceneManager::leave(const char* scene, const char* report) {
    if (!std::exchange(leaving_, true)) start(NextButtonE(scene, report));
}

// Both strings are read after the one-second fade, so they must outlive that wait, as literals do.
Routine SubSceneManager::NextButtonE(const char* scene, const char* report) {
    sounds().PlayWeldoneButtonTapSound();
    co_await darken();
    unload_scene(scene);
    Ref<Object>(find_object(kManagerName))->send(report);
}

}  // namespace Burger
