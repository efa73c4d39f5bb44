#pragma once

#include "engine/engine.h"

struct notificationListClass {
    std::string title, content;
};

// Keeps one reminder pending, a day after the game was last paused or resumed.
class LOcalNotification : public Component {
public:
    static inline Ref<LOcalNotification> instanceNotification;
    const std::vector<notificationListClass> Notifications = {
        {"So Delicious!🎂 🤤", "Time for your cake treat!"},
        {"Hurry Up Chef! 🎂", "We are waiting to taste your magic cake!"},
        {"It's Cake Time! 🎂", "Let's enjoy making a delicious cake!"},
        {"Say no to diet! 🙅🎂", "Yummy cake is waiting for you!"},
    };

private:
    void on_created() override;
    void on_app_paused(bool paused) override;
};
