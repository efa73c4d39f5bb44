#pragma once

#include "engine/engine.h"

// A list of calls that a scene hands to a KeyToCheck.
class CustomSceneEvent : public Component {
public:
    using CustomEvent = EventList<>;
    CustomEvent Event;

    void ExecuteAllMethod() { Event.run(); }
};

// Lets an item be used only while its unlock key is true.
class KeyToCheck : public Component {
public:
    Ref<Object> videoLockIcon;
    std::string keyToCheck;
    bool isRewardNeeded = false;  // false makes the item always free

    void KeyCheck(Ref<CustomSceneEvent> custom);
    void RewardedVideoComplete();

private:
    void on_start() override;
    bool is_free() const;
};
