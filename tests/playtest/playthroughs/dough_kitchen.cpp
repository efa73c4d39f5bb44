#include "tests/playtest/playthroughs/dough_kitchen.h"

#include "engine/ui/image.h"
#include "games/donut_bread/mixer.h"
#include "games/donut_bread/tray_tools.h"

void pour_ingredients(Player& player, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        player.wait_until(appeared(name));
        const auto is_full = [](const Image& fill) { return fill.fill_amount >= 1; };
        player.hold(name, state_of<Image>(name + "Bar/Fill", is_full));
    }
}

void run_mixer(Player& player, const std::string& name, const std::string& report) {
    constexpr Vec2 kUpward{0, 70};
    const std::string head = name + "Head", button = name + "Switch";
    const int runs = player.device().times_traced("sound", "hand-mixer");
    const Condition started = player.traced("sound", "hand-mixer", runs + 1);
    const Condition done = player.heard(report);
    const auto head_is = [&](auto test) { return state_of<LeverMachine>(head, test) || done; };

    player.swipe(head, kUpward, head_is([](auto& lever) { return lever.isHookedUp || !lever.isFirstTime; }));
    player.swipe(head, -kUpward, head_is([](auto& lever) { return !lever.isFirstTime; }));
    player.tap(button, started);
    player.wait(2);
    player.look("mixing");
    player.tap(button, state_of<MachineSwitch>(button, [](auto& it) { return !it.isMachineRunning; }));
    player.swipe(head, kUpward, head_is([](auto& lever) { return lever.isHookedUp; }));
    player.swipe(head, -kUpward, done);
    player.expect_times("sound", "hand-mixer", runs + 1);
}

void visit_moulds(Player& player, const std::string& tool, int moulds) {
    player.wait_until(shown(tool));
    for (int mould = 1; mould <= moulds; mould++) {
        const auto has_begun = [mould](const TrayTool& it) {
            return it.totalCount > mould || (it.totalCount == mould && it.particle->is_shown());
        };
        player.tap(tool, state_of<TrayTool>(tool, has_begun) || gone(tool));
    }
}
