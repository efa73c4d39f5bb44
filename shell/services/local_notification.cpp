/*
 * Replaces the pending reminder with a randomly worded one on every pause and resume, which
 * restarts the day's countdown.
 */
#include "shell/services/local_notification.h"

#include "engine/services/services.h"

void LOcalNotification::on_created() {
    if (instanceNotification) {
        destroy();
    } else {
        instanceNotification = this;
    }
    object().keep_across_scenes();
}

void LOcalNotification::on_app_paused(bool) {
    constexpr std::chrono::hours kDay(24);
    const NotificationChannel channel{"channel_id", "Default Channel", 4, "Generic notifications"};
    const notificationListClass& words = Notifications[random_int(0, std::ssize(Notifications))];

    NotificationPort& port = *services().notifications;
    // Cancelling first keeps reminders from piling up: after three pauses one remains, timed from
    // the third.
    port.cancel_all();
    port.register_channel(channel);
    port.send({words.title, words.content, "icon_0", "icon_1", services().calendar->now() + kDay, kDay}, channel.id);
}
