#pragma once

#include "engine/engine.h"
#include "engine/services/ports.h"

// Starts the analytics service, once a run. The games send their events without waiting for it.
class AnalyticsStarter : public Component {
public:
    static inline Ref<AnalyticsStarter> Instance;
    AnalyticsStatus dependencyStatus = AnalyticsStatus::UnavailableOther;
    bool analyticsInitialized = false;

    void InitializeAnalytics() { analyticsInitialized = true; }
    // Sends nothing until the service is ready.
    void LogEvent(const std::string& info);

private:
    void on_created() override;
    void dependencies_checked(AnalyticsStatus status);
};

class AnalyticsCustomCallings : public Component {
public:
    void LevelStartCall();
};
