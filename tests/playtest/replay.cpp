/*
 * Plays a recorded text file on the device: each line gives a time and an action, and the device
 * is stepped up to that time before the action is carried out.
 */
#include <sstream>

#include "tests/playtest/unscripted.h"

void replay(Device& device, const std::string& path) {
    using Kind = TouchSample::Kind;
    const std::map<std::string, Kind> kinds{{"down", Kind::Down}, {"move", Kind::Move}, {"up", Kind::Up}};
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) continue;
        std::istringstream words(line);
        double time = 0;
        std::string action;
        int finger = 0;
        Vec2 at{0};
        // A touch reads like "1.5 down 0 100 200", while "1.5 pause" has nothing more. Missing
        // numbers leave the stream failed, which the check below reports.
        words >> time >> action;
        if (kinds.contains(action)) words >> finger >> at.x >> at.y;
        if (!words || !(kinds.contains(action) || action == "pause" || action == "resume" || action == "end")) {
            throw std::runtime_error("cannot replay the line \"" + line + "\"");
        }
        while (device.now() < time - kTimeSlack) device.step();
        // Reached only after stepping up to its own time; later lines are not read.
        if (action == "end") break;
        if (action == "up") device.shoot("release");
        kinds.contains(action) ? device.touch(kinds.at(action), finger, at) : device.set_app_paused(action == "pause");
    }
    device.shoot("end");
}
