/*
 * Decorates the baked cake bar by bar, turns, tilts and zooms the view, takes a photo and plays
 * the end show through to the hub. Aim points are built from the cake's radius and half height,
 * and the progress of frosting and fruit is read by counting named children of a container. The
 * later bars are reached through the Next button of the one before, so the stages must run in
 * sequence.
 */
#include "tests/playtest/playthroughs/cake_decoration.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "tests/playtest/playthroughs/bakery.h"
#include "tests/playtest/playthroughs/end_show.h"
#include "tests/playtest/playthroughs/opening.h"

namespace {

constexpr float kRadius = 0.45f;
constexpr float kHalfHeight = 0.185f;
constexpr float kPaintingSpeed = 320;

// `across` and `back` run from -1 to 1.
Target on_top(float across, float back) {
    // A point stays on the round top only while the squares of across and back add up to at most
    // 1: (0.75, 0.5) gives 0.81, but (1, 1) would lie off the cake.
    return Target("CakeParent").offset({across * kRadius, kHalfHeight, back * kRadius});
}

Target on_side(float across, float up) {
    // The depth follows the circle on its negative z half: across 0.9 gives x 0.405 and z about
    // -0.196. Beyond 1 either way the root would be taken of a negative number.
    return Target("CakeParent").offset({across * kRadius, up * kHalfHeight, -kRadius * std::sqrt(1 - across * across)});
}

Condition holds_at_least(const std::string& container, size_t count, const std::string& name) {
    // The container is looked up anew at each check, and only children of this name count, so
    // stamps of one frosting do not help another.
    return {std::to_string(count) + " of " + name, [=] {
                const auto is_named = [&](const auto& child) { return child->name == name; };
                return static_cast<size_t>(std::ranges::count_if(find_object(container)->children(), is_named)) >=
                       count;
            }};
}

Condition changes(const std::string& what, std::function<float()> value, float by) {
    // The starting value is read when the condition is made, so it has to be made before the
    // gesture. A change in either direction counts.
    return {what, [=, first = value()] { return std::abs(angle_between(first, value())) > by; }};
}

void go_on_to(Player& player, const std::string& bar) {
    player.tap("Next");
    player.wait_until(touchable(bar + "0"), 5);
}

void frost(Player& player) {
    std::vector<Target> round_the_side, over_the_top;
    for (int stroke = 0; stroke < 22; ++stroke) {
        // Strokes run from edge to edge in pairs, one pair to a height: 0 and 1 at -0.65, 2 and 3
        // at 0, 4 and 5 at 0.65, then 6 starts again at the bottom.
        round_the_side.push_back(on_side(stroke % 2 ? 0.9f : -0.9f, stroke / 2 % 3 * 0.65f - 0.65f));
    }
    for (int stroke = 0; stroke < 8; ++stroke)
        over_the_top.push_back(on_top(stroke % 2 ? 0.75f : -0.75f, 0.5f - stroke * 0.15f));
    player.drag_along("Frosting0", round_the_side, holds_at_least("Stamps", 1500, "Stamp0"), kPaintingSpeed);
    player.drag_along("Frosting7", over_the_top, holds_at_least("Stamps", 300, "Stamp7"), kPaintingSpeed);

    // A bench may ask for a cake that carries many more, to see what they cost in every step after.
    const size_t wanted = player.device().options().stamps;
    if (find_object("Stamps")->children().size() >= wanted) return;
    std::vector<Target> to_and_fro;
    for (int pass = 0; pass < 6; ++pass) to_and_fro.insert(to_and_fro.end(), over_the_top.begin(), over_the_top.end());
    const Condition laid{std::to_string(wanted) + " stamps",
                         [=] { return find_object("Stamps")->children().size() >= wanted; }};
    player.drag_along("Frosting7", to_and_fro, laid, kPaintingSpeed);
}

void place_fruit(Player& player) {
    const std::vector<std::vector<Target>> ways{
        {on_top(-0.75f, 0)},  {on_top(-0.4f, -0.65f)}, {on_top(0.5f, -0.55f)},        {on_top(0.75f, 0.1f)},
        {on_top(0.3f, 0.7f)}, {on_top(-0.4f, 0.6f)},   {on_top(0, 0), on_side(0, 0)}, {on_top(0, -0.75f)}};
    for (size_t i = 0; i < ways.size(); ++i) {
        player.drag_along("Fruit" + std::to_string(i), ways[i], holds_at_least("FruitPieces", i + 1, "FruitPiece"));
    }
    player.drag("Fruit0", Target("Fruit6").nudged({0, -110}));
    // There are eight ways, so this refuses a ninth piece: the last drag must add none.
    player.expect(!holds_at_least("FruitPieces", ways.size() + 1, "FruitPiece"));
}

void look_round(Player& player) {
    const Target cloth = Target::at({0.2f, 0.12f}), wall = Target::at({0.1f, 0.6f});
    const int ticks = player.device().times_traced("sound", "turn-tick");
    const auto heading = [] { return find_object("CakeParent")->angles().y; };
    player.swipe(cloth, {-90, 0}, changes("a turned cake", heading, 60));
    const auto tilt = [] { return main_camera().object().angles().x; };
    player.swipe(wall, {0, -90}, changes("a view from above", tilt, 15));
    player.swipe(wall, {0, 56}, changes("a view from the front", tilt, 15));
    // Turning and tilting by one finger are silent; only the zoom ticks.
    player.expect_times("sound", "turn-tick", ticks);
    const auto zoom = [] { return main_camera().field_of_view; };
    for (float spread : {-60.f, 60.f}) {
        // Made inside the loop so that the second pinch is measured from the zoom the first one
        // left.
        const Condition zoomed = changes("another zoom", zoom, 20);
        player.pinch(Target::at({0.45f, 0.5f}), spread);
        player.expect(zoomed);
    }
}

void take_photo(Player& player) {
    player.tap("Photo", shown("Shutter"));
    player.tap("Shutter", gone("Shutter"));
}

// Until the child looks round, the view keeps the party table's props whole.
void decorate_in_first_view(Player& player) {
    const WholeOrOut dressing = dressing_whole_or_out(player);
    player.wait_until(shown("Next"));
    frost(player);
    go_on_to(player, "Fruit");
    place_fruit(player);
    go_on_to(player, "Glaze");
    player.drag("Glaze3", on_top(0, 0), appeared("GlazeOnCake"));
    player.drag("Glaze0", on_top(0, 0), player.traced("log", "upper texture change", 2));
    go_on_to(player, "Trimming");
    player.tap("Previous");
    player.wait_until(touchable("Glaze0"), 5);
    go_on_to(player, "Trimming");
    player.drag("Trimming0", on_side(0, 0), appeared("TrimmingOnCake"));
}

}  // namespace

void decorate_cake(Player& player) {
    player.expects_hints = true;
    decorate_in_first_view(player);
    look_round(player);
    go_on_to(player, "Topper");
    // Taken just before the toppers, so pick-ups of earlier items drop out of the comparison and
    // one made by either of these two drags fails it.
    const int lifts = player.device().times_traced("sound", "pick-up");
    player.drag("Topper4", on_top(0, 0), shown("TopperOnCake4"));
    // The second topper has to take the place of the first, not join it.
    player.drag("Topper0", on_top(0, 0), shown("TopperOnCake0") && gone("TopperOnCake4"));
    player.expect_times("sound", "pick-up", lifts);
    take_photo(player);

    player.tap("Done", shown("Character"));
    player.wait(2.5f);
    player.look("end show");
    watch_the_chef(player, "Character/Chef", 7);
    player.wait_until(shown("DonePopup"));
    player.wait(2);
    player.look("popup");
    player.expect_times("analytics", "LevelProgression Completed Level1", 1);
    player.tap("Home", at_hub());
}
