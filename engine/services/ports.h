// What the game asks of the device it runs on. Each port as it stands here is that of a device which has nothing to
// offer; a host replaces the ones it can serve.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/texture.h"

using PreferenceValues = std::map<std::string, std::variant<int, std::string>>;

class PreferencePort {
public:
    virtual ~PreferencePort() = default;
    virtual PreferenceValues load() { return {}; }
    virtual void save(const PreferenceValues&) {}
};

class AdsPort {
public:
    using RequestExtras = std::map<std::string, std::string>;

    virtual ~AdsPort() = default;
    // Every request for an ad is to carry `extras`. `on_done` runs after this call has returned, whatever the outcome.
    virtual void initialize(const RequestExtras& extras, std::function<void()> on_done);
};

struct AnalyticsEvent {
    std::string name;
    std::string parameter, value;  // empty for an event without one
};

enum class AnalyticsStatus {
    Available,
    Disabled,
    Invalid,
    Missing,
    NotPermitted,
    UpdateRequired,
    Updating,
    UnavailableOther,
};

class AnalyticsPort {
public:
    virtual ~AnalyticsPort() = default;
    // `on_checked` runs after this call has returned.
    virtual void check_dependencies(std::function<void(AnalyticsStatus)> on_checked);
    virtual void record(const AnalyticsEvent&) {}
};

using CalendarTime = std::chrono::sys_seconds;

class CalendarPort {
public:
    virtual ~CalendarPort() = default;
    virtual CalendarTime now() const { return {}; }
};

struct NotificationChannel {
    std::string id, name;
    int importance = 0;
    std::string description;
};

struct Notification {
    std::string title, text, small_icon, large_icon;
    CalendarTime fire_time;
    std::chrono::seconds repeat_interval{0};
};

class NotificationPort {
public:
    virtual ~NotificationPort() = default;
    virtual void register_channel(const NotificationChannel&) {}
    virtual void cancel_all() {}
    virtual void send(const Notification&, const std::string& /*channel_id*/) {}
};

class LinkPort {
public:
    virtual ~LinkPort() = default;
    virtual void open(const std::string& /*address*/) {}
};

class DeviceCameraPort {
public:
    virtual ~DeviceCameraPort() = default;
    virtual std::vector<std::string> device_names() const { return {}; }
    // Keeps the live texture `picture` filled with what that camera sees, until it is stopped.
    virtual void start(const std::string& /*device_name*/, const TexturePtr& /*picture*/) {}
    virtual void stop(const TexturePtr& /*picture*/) {}
};
