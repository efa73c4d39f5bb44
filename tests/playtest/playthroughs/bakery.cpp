#include "tests/playtest/playthroughs/bakery.h"

#include <cstdio>
#include <optional>

#include "content/props/party_table.h"
#include "engine/render/camera.h"
#include "tests/playtest/playthroughs/end_show.h"
#include "tests/playtest/playthroughs/steps.h"

void melt_chocolate(Player& player) {
    // The mixing bowl waits beside the stove, where a wide picture could cut it and its face in two.
    const WholeOrOut stove(player.device(), {"MixingBowl", "FryingPan", "StoveKnob", "Spoon"});
    player.tap("StoveKnob", appeared("FryingPan"));
    player.wait_until(appeared("Spoon"));
    player.tap("Spoon");
    player.stir("Spoon", gone("Spoon"));
    player.tap("StoveKnob", appeared("Chocolate"));
    {
        // No hint shows while the chocolate pours, and a picture that leans toward the stove could cut what stands
        // beyond it, or one that stands near the bowl the tipped pan's handle.
        const WholeOrOut pouring(player.device(), {"StoveDressing", "PourDressing", "FryingPan"}, true);
        player.wait(2);
    }
    player.look("chocolate pours");
}

void crack_eggs(Player& player, const std::string& next) {
    // Once a hint shows, the next step waits, and the halves of the cracked shells lie still in their cups.
    std::vector<Vec3> halves;
    const StepCheck shells_at_rest(player.device(), [&] {
        std::vector<Vec3> now;
        find_object_if([&now](Object& object) {
            if (object.name == "Half") now.push_back(object.position());
            return false;
        });
        const auto moved = [&] {
            for (size_t i = 0; i < now.size(); ++i)
                if (glm::distance(now[i], halves[i]) > 1e-4f) return true;
            return false;
        };
        if (now.size() == halves.size() && hint_showing().holds() && moved()) {
            player.device().shoot("shell in the air");
            throw std::runtime_error("a half of a cracked shell is still on its way while a hint shows");
        }
        halves = std::move(now);
    });
    int cracked = 0;
    for (const char* egg : {"FirstEgg", "SecondEgg"}) {
        player.drag(egg, "MixingBowl", player.traced("log", "Drag", cracked + 1));
        player.tap(egg, player.traced("log", "mouseDown", ++cracked));
        player.wait(1.1f);
        player.look("egg drops");
    }
    player.wait_until(appeared(next));
    player.expect_times("message", "NextEgg", 1);
}

void sift_and_whisk(Player& player) {
    player.shake("Sieve", appeared("Whisk"));
    player.stir("Whisk", appeared("Batter"));
}

void bake_in_oven(Player& player, const std::string& pan) {
    // Open, the door reaches out towards the camera, and the bottom of a picture could cut it; while the dish bakes,
    // with no hint, a wide picture at the glass could cut the door's frame.
    const WholeOrOut door(player.device(), {"OvenDoor"}, true);
    // The switch waits until the door has shut on the pan.
    player.tap("OvenSwitch");
    player.wait(3.5f);
    player.expect(!appeared("OvenTimer"));
    player.swipe("OvenDoor", kDownward, door_swung(player, 1));
    const int slides = player.device().times_traced("sound", "tool-begin");
    player.swipe(pan, kUpward, player.traced("sound", "tool-begin", slides + 1));
    player.swipe("OvenDoor", kUpward, door_swung(player, 2));
    const int taps = player.device().times_traced("sound", "button-tap");
    player.tap("OvenSwitch", appeared("OvenTimer"));
    // The switch itself is silent; the oven answers it. A fidget may have tapped the pause button meanwhile.
    if (!player.is_impatient()) player.expect_times("sound", "button-tap", taps);
    player.wait(4);
    player.look("baking");
    player.swipe("OvenDoor", kDownward, door_swung(player, 3));
    player.swipe(pan, kDownward, player.traced("sound", "tool-begin", slides + 2));
    player.wait_until(player.traced("log", "Cake Baked"));
    player.expect_times("sound", "oven-door", 3);
    player.expect_times("sound", "baking", 1);
}

void arrive_at_table(Player& player, const std::string& bar) {
    const Object& lens = main_camera().object();
    const Condition calm{"no side bar and no hint while the picture moves",
                         [touch = shown("Anchor/" + bar) || hint_showing()] { return !touch.holds(); }};
    Vec3 eye = lens.position(), ahead = lens.forward();
    for (const double end = player.device().now() + 4; player.device().now() < end; player.device().step()) {
        const float moved = glm::distance(lens.position(), eye) + glm::distance(lens.forward(), ahead);
        if (moved > 1e-4f) player.expect(calm);
        eye = lens.position();
        ahead = lens.forward();
    }
}

ClearOfWall clear_of_party_wall(Player& player) { return ClearOfWall(player.device(), "PartyTable/Wall", kPartyWall); }

WholeOrOut::WholeOrOut(Device& device, std::vector<std::string> things, bool between_steps)
    : device_(device), things_(std::move(things)), between_steps_(between_steps) {}

void WholeOrOut::check() {
    const Object& lens = main_camera().object();
    const bool still = glm::distance(lens.position(), eye_) + glm::distance(lens.forward(), ahead_) < 1e-4f;
    eye_ = lens.position();
    ahead_ = lens.forward();
    // A look projects every triangle of the props, too slow for every step; a tenth of a second apart is soon enough.
    constexpr int kStillStepsBetweenLooks = 12;
    if (!still || !(between_steps_ || hint_showing().holds()) || ++still_steps_ % kStillStepsBetweenLooks != 0) return;
    for (const std::string& path : things_) {
        const std::optional<Vec3> cut = cut_by_the_picture(path);
        if (!cut) continue;
        char near[64];
        std::snprintf(near, sizeof near, " near (%.2f, %.2f, %.2f)", cut->x, cut->y, cut->z);
        device_.shoot(path + " cut");
        throw std::runtime_error(path + " is cut by the picture's edge" + near);
    }
}

WholeOrOut dressing_whole_or_out(Player& player) {
    return WholeOrOut(player.device(), {"StoveDressing", "PourDressing", "MixingDressing", "OvenDressing",
                                        "TrayDressing", "PartyTable/Treats", "PartyTable/Presents"});
}

NoPadlock::NoPadlock(Device& device)
    : watch_(device, [&device] {
          if (!find_object("Lock")) return;
          device.shoot("padlock");
          throw std::runtime_error("a padlock shows on a free item");
      }) {}
