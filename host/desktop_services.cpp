/*
 * Backs the engine's service ports with what a desktop offers: the system clock, files in one data
 * folder and the browser. The calendar is installed first and needs no folder, and each recorded
 * event takes its time from it. The ports that write files are added only if the folder can be
 * made. Links are installed by a separate call, and an address must pass is_web_address before SDL
 * gets it.
 */
#include "host/desktop_services.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/diagnostics.h"
#include "engine/services/services.h"
#include "host/files.h"
#include "host/preference_file.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class SystemCalendar : public CalendarPort {
    CalendarTime now() const override {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }
};

// One event a line. A full file becomes NAME.old, in place of the one before it.
class EventFile : public AnalyticsPort {
public:
    explicit EventFile(fs::path path) : path_(std::move(path)) {}

    void record(const AnalyticsEvent& event) override {
        std::error_code error;
        // For a missing file file_size returns the largest uintmax_t, which passes the size test,
        // so !error is what prevents the rename. The size is checked before writing: a file of
        // 65,530 bytes still takes one more line, and the event after that moves it.
        if (fs::file_size(path_, error) >= kFullSize && !error) fs::rename(path_, path_.string() + ".old", error);
        json line = {{"time", services().calendar->now().time_since_epoch().count()}, {"event", event.name}};
        if (!event.parameter.empty()) line["parameters"][event.parameter] = event.value;
        std::ofstream file(path_, std::ios::app);
        // std::endl flushes, so a failed write already shows in the stream when it is tested here.
        if (!(file << line << std::endl)) log_warning("Could not write " + path_.string());
    }

private:
    static constexpr uintmax_t kFullSize = 64 * 1024;
    fs::path path_;
};

// Nothing shows a reminder while the game is closed, so the pending one is only stored.
class ReminderFile : public NotificationPort {
public:
    explicit ReminderFile(fs::path path) : path_(std::move(path)) {}

    void cancel_all() override {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }

    // The file holds a single reminder, so each send replaces the one before.
    void send(const Notification& notification, const std::string& channel_id) override {
        const json reminder = {
            {"channel", channel_id},
            {"title", notification.title},
            {"text", notification.text},
            {"small_icon", notification.small_icon},
            {"large_icon", notification.large_icon},
            {"fire_time", notification.fire_time.time_since_epoch().count()},
            {"repeat_seconds", notification.repeat_interval.count()},
        };
        replace_file(path_, reminder.dump(2) + '\n');
    }

private:
    fs::path path_;
};

class Browser : public LinkPort {
    void open(const std::string& address) override {
        if (!is_web_address(address)) {
            log_warning("Not a web address: " + address);
        } else if (SDL_OpenURL(address.c_str()) != 0) {
            log_warning("Could not open " + address + ": " + SDL_GetError());
        }
    }
};

}  // namespace

std::string user_data_folder() {
    const char* chosen = SDL_getenv("LITTLE_WHISK_DATA");
    // A variable that is set but empty counts as unset.
    if (chosen && *chosen) return chosen;
    // SDL allocates this string and the caller must release it with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> usual(SDL_GetPrefPath(nullptr, "little-whisk"), SDL_free);
    return usual ? usual.get() : "";
}

void install_desktop_services(const std::string& folder) {
    services().calendar = std::make_unique<SystemCalendar>();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        log_warning("Nothing will be saved: no data folder at \"" + folder + "\"");
        // The calendar stays installed, while preferences, analytics and notifications are left as
        // they were.
        return;
    }
    preferences().keep_in(std::make_unique<PreferenceFile>(fs::path(folder) / "preferences.jsonl"));
    services().analytics = std::make_unique<EventFile>(fs::path(folder) / "events.jsonl");
    services().notifications = std::make_unique<ReminderFile>(fs::path(folder) / "reminder.json");
}

void install_browser_links() { services().links = std::make_unique<Browser>(); }

bool is_web_address(const std::string& address) {
    // As a signed char, a byte from 0x80 up would be negative and fail the first test; unsigned,
    // it counts as visible.
    const auto is_visible = [](unsigned char letter) { return letter > ' ' && letter != 0x7f; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, is_visible);
}
