/*
 * Decides from a stored flag whether an item is free, runs the caller's list of calls if it is,
 * and sets the flag once the rewarded video is complete.
 */
#include "shell/key_to_check.h"

#include "shell/my_utils.h"

bool KeyToCheck::is_free() const { return !isRewardNeeded || MyUtils::GetBool(keyToCheck); }

void KeyToCheck::on_start() {
    if (is_free()) videoLockIcon->hide();
}

void KeyToCheck::KeyCheck(Ref<CustomSceneEvent> custom) {
    if (is_free()) {
        custom->ExecuteAllMethod();
    } else {
        debug_log(keyToCheck + " is locked");
    }
}

void KeyToCheck::RewardedVideoComplete() {
    MyUtils::SetBool(keyToCheck, true);
    // The icon is otherwise checked only at the start, so it is hidden here too.
    videoLockIcon->hide();
}
