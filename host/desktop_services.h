// The service ports on a desktop machine. None of them opens a network connection; the ads port and the device
// cameras stay as the engine has them, showing nothing.
#pragma once

#include <string>

// LITTLE_WHISK_DATA if that is set, otherwise the game's own place in the user's data folder.
std::string user_data_folder();

// Keeps the preferences, the analytics events and the pending reminder in files under `folder`, and sets the calendar
// going. Call it once the world exists and before its first scene.
void install_desktop_services(const std::string& folder);

// Lets links open in the user's browser. Without this they are only logged.
void install_browser_links();

// Only these are ever handed to the browser: http and https, with no spaces or control characters.
bool is_web_address(const std::string& address);
