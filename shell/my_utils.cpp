/*
 * Forwards reads and writes to the preferences; the header's booleans pass through here as 1 and
 * 0, and a stored 2 reads false.
 */
#include "shell/my_utils.h"

#include "engine/services/preferences.h"

void MyUtils::SetInt(const std::string& key, int value) { preferences().set(key, value); }
int MyUtils::GetInt(const std::string& key) { return preferences().get_int(key); }
void MyUtils::SetString(const std::string& key, const std::string& value) { preferences().set(key, value); }
std::string MyUtils::GetString(const std::string& key) { return preferences().get_string(key); }
