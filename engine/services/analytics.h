#pragma once

#include <string>

// Sends an event, with one named parameter or none, to the analytics service.
void log_event(const std::string& name, const std::string& parameter = "", const std::string& value = "");
