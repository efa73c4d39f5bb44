/*
 * Opens a level from a press on the object: it shows the loading picture, stores the variant, and
 * loads the scene after two seconds.
 */
#include "shell/hub/cake_level_manager.h"

#include "engine/ui/canvas.h"
#include "shell/level_events.h"
#include "shell/my_constants.h"

void Cake_LevelManager::on_start() {
    canClick = true;
    currentImage->show();
}

bool Cake_LevelManager::IsPointerOverUIObject() const { return is_pointer_over_widget(); }

void Cake_LevelManager::on_press() {
    // A press that lands on a widget in front of the object belongs to that widget.
    if (canClick && !IsPointerOverUIObject()) start(LoadGameplayIE());
}

Routine Cake_LevelManager::LoadGameplayIE() {
    loading->show();
    // Runs beside this routine and logs after one second, so the event is out before the scene is
    // replaced.
    start("AnalyticsCall", AnalyticsCall());
    MyConstants::CATEGORY_INT = setConstant;
    co_await seconds(2);
    load_scene(levelName);
}

Routine Cake_LevelManager::AnalyticsCall() {
    co_await seconds(1);
    log_level_started(levelNumber);
}
