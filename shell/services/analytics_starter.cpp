/*
 * Checks the analytics dependencies once for the kept instance and opens LogEvent when they are
 * available; any other status is logged as a warning and leaves it shut.
 */
#include "shell/services/analytics_starter.h"

#include "engine/services/services.h"
#include "shell/keep_first.h"
#include "shell/level_events.h"

void AnalyticsStarter::on_created() {
    if (!keep_first(Instance, *this)) return;
    services().analytics->check_dependencies(
        [self = Ref(*this)](AnalyticsStatus status) { self->dependencies_checked(status); });
}

void AnalyticsStarter::dependencies_checked(AnalyticsStatus status) {
    dependencyStatus = status;
    if (status == AnalyticsStatus::Available) {
        InitializeAnalytics();
    } else {
        log_warning("Analytics is not available: status " + std::to_string(static_cast<int>(status)));
    }
}

void AnalyticsStarter::LogEvent(const std::string& info) {
    // Events that come too early are dropped, not queued for later.
    if (analyticsInitialized) log_event(info);
}

void AnalyticsCustomCallings::LevelStartCall() {
    debug_log("Level start call");
    // Goes past the analyticsInitialized flag, and reports level 1 each time.
    log_level_started(1);
}
