#pragma once

#include "engine/core/world.h"
#include "engine/services/preferences.h"

// The device's services for this launch. A host or a test puts its own ports here before the first scene.
class Services : public System {
public:
    ~Services() override { preferences.save_changes(); }

    Preferences preferences;
    std::unique_ptr<AdsPort> ads = std::make_unique<AdsPort>();
    std::unique_ptr<AnalyticsPort> analytics = std::make_unique<AnalyticsPort>();
    std::unique_ptr<CalendarPort> calendar = std::make_unique<CalendarPort>();
    std::unique_ptr<NotificationPort> notifications = std::make_unique<NotificationPort>();
    std::unique_ptr<LinkPort> links = std::make_unique<LinkPort>();
    std::unique_ptr<DeviceCameraPort> cameras = std::make_unique<DeviceCameraPort>();

    // How a port answers later: `reply` runs when the step ends, frozen or not.
    void reply_later(std::function<void()> reply) { replies_.push_back(std::move(reply)); }
    void after_step() override;

private:
    std::vector<std::function<void()>> replies_;
};

Services& services();
