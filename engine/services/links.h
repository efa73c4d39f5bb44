#pragma once

#include <string>

// Logs "Open link ADDRESS" and hands the address to the device's browser or store.
void open_link(const std::string& address);
