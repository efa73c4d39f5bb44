/*
 * Writes each event to the trace as one line, then records it with the analytics service.
 */
#include "engine/services/analytics.h"

#include "engine/services/services.h"

void log_event(const std::string& name, const std::string& parameter, const std::string& value) {
    trace("analytics", parameter.empty() ? name : name + " " + parameter + " " + value);
    services().analytics->record({name, parameter, value});
}
