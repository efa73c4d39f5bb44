#pragma once

#include <string>

// The key store over the preferences. A missing key reads false, 0 or "".
class MyUtils {
public:
    static void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    static bool GetBool(const std::string& key) { return GetInt(key) == 1; }
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key);
};

namespace DonutGame {
using ::MyUtils;
}
