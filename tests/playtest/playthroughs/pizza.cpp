#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "games/pizza/dough.h"
#include "tests/playtest/playthrough.h"
#include "tests/playtest/playthroughs/dough_kitchen.h"
#include "tests/playtest/playthroughs/end_show.h"
#include "tests/playtest/playthroughs/opening.h"
#include "tests/playtest/playthroughs/steps.h"
#include "tests/playtest/playthroughs/walls.h"
#include "tests/playtest/step_check.h"

namespace {

// No prop of the dressing lies under the buttons in the top left corner: a point of its model inside one of them.
const Condition dressing_clear_of_buttons{
    "the dressing clear of the buttons", [] {
        std::vector<ScreenRect> buttons;
        for (const char* name : {"PauseButton", "Settings"})
            if (const auto rect = Target(name).extent()) buttons.push_back(*rect);
        const ScreenProjection on_screen(main_camera());
        const auto under_a_button = [&](const Vec3& point) {
            const Vec3 seen = on_screen.world_to_screen(point);
            return seen.z > 0 && std::ranges::any_of(buttons, [&](const ScreenRect& button) {
                       return seen.x > button.min.x && seen.x < button.max.x && seen.y > button.min.y &&
                              seen.y < button.max.y;
                   });
        };
        return std::ranges::none_of(find_all<MeshRenderer>(), [&](const MeshRenderer* part) {
            if (part->object().name != "Dressing" || !part->is_live()) return false;
            const Mat4 place = part->object().matrix();
            return std::ranges::any_of(part->mesh->vertices, [&](const Vertex& vertex) {
                return under_a_button(transform_point(place, vertex.position));
            });
        });
    }};

// Once the camera is at rest with a hint showing, the dressing is whole and uncovered.
void expect_dressing_whole(Player& player) {
    expect_dressing_uncut(player);
    player.expect(dressing_clear_of_buttons);
}

// A tool that has been dropped takes no more touches. The hand that shows the next waits until the one poured `before`
// it has hopped home: nothing hangs in the air while the next one waits.
void pour(Player& player, const std::string& tool, const Target& into, const std::string& before = {}) {
    player.wait_until(touchable(tool));
    expect_dressing_whole(player);
    if (!before.empty() && !player.is_impatient()) {
        player.wait_until(hint_showing());
        player.expect({before + " at home", [before] {
                           const Object* object = Target(before).find();
                           return !object || !is_tweening(*object);
                       }});
    }
    const Condition dropped{tool + " dropped", [=] {
                                const Object* object = Target(tool).find();
                                return !object || !object->require<Collider>().is_enabled();
                            }};
    player.drag(tool, into, dropped);
    player.wait(1.6f);
    player.look(tool + " pours");
}

// The tools of one group, one after another.
void pour_all(Player& player, const std::vector<std::string>& tools, const Target& into) {
    for (size_t i = 0; i < tools.size(); ++i) pour(player, tools[i], into, i ? tools[i - 1] : "");
}

void make_dough(Player& player) {
    expect_dressing_whole(player);
    player.hold("FlourBag", player.heard("FlourToBowlE"));
    player.shake("Sieve", player.heard("WaterToBowlE"));
    expect_dressing_whole(player);
    player.drag("WaterJug", "Bowl", appeared("Water"));
    player.wait(2);
    player.look("water pours");
    pour_all(player, {"Oil", "Yeast", "Salt"}, "Bowl");

    expect_dressing_whole(player);
    player.swipe("MixerHead", kUpward, player.traced("log", "HookedUp"));
    player.swipe("MixerHead", kDownward, player.traced("log", "HookedDown"));
    player.tap("MixerSwitch", appeared("Dough"));
    player.wait(2);
    player.look("kneading");
    player.tap("MixerSwitch", player.traced("log", "down", 2));
    player.swipe("MixerHead", kUpward, player.traced("log", "HookedUp", 2));
    player.swipe("MixerHead", kDownward, player.heard("BowlDoughToPizzaPanE"));

    player.wait_until(appeared("PizzaPan"));
    player.wait(.6f);
    expect_dressing_whole(player);
    player.drag("Bowl", Target("Pan").offset(kUp), player.traced("log", "collided"));
    player.wait(1);
    player.look("dough drops");
    player.shake("RollingPin", player.heard("NowSauceMakingE"), {0, 70});
}

// Whether any corner of the part's bounds, seen from the camera, lies inside the picture.
bool reaches_into_picture(MeshRenderer& part) {
    const ScreenProjection on_screen(main_camera());
    const Bounds bounds = part.world_bounds();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; corner++) {
        const Vec3 seen = on_screen.world_to_screen({corner & 1 ? bounds.max.x : bounds.min.x,
                                                     corner & 2 ? bounds.max.y : bounds.min.y,
                                                     corner & 4 ? bounds.max.z : bounds.min.z});
        low = glm::min(low, Vec2(seen));
        high = glm::max(high, Vec2(seen));
    }
    return high.x > 0 && high.y > 0 && low.x < screen_size().x && low.y < screen_size().y;
}

void make_sauce(Player& player) {
    // The stove is drawn while the sauce cooks, and comes into being only where the picture does not reach.
    MeshRenderer& stove = Target("Stove").find()->require<MeshRenderer>();
    const StepCheck unseen(player.device(), [&player, &stove, drawn = false]() mutable {
        if (stove.is_enabled() == drawn) return;
        drawn = stove.is_enabled();
        if (!drawn || !reaches_into_picture(stove)) return;
        player.device().shoot("stove appears in the picture");
        player.expect({"the stove coming into being out of the picture", [] { return false; }});
    });
    player.wait_until(player.traced("log", "NowMakingSauce"));
    player.wait(1);
    player.swipe("PotForSauce", {-90, 0});
    pour_all(player, {"Tomatoes", "Peppers", "Onions"}, "PotForSauce");
    pour_all(player, {"Herbs", "Spice"}, "PotForSauce");
    {
        // The camera's sweep to the stove leans in on the pot, never so far that the picture cuts it.
        const MeshRenderer& pot = Target("PotForSauce/Lifted/Pot").find()->require<MeshRenderer>();
        const StepCheck pot_whole(player.device(), [&player, &pot] {
            const ScreenProjection on_screen(main_camera());
            const Mat4 place = pot.object().matrix();
            const bool whole = std::ranges::all_of(pot.mesh->vertices, [&](const Vertex& vertex) {
                const Vec3 seen = on_screen.world_to_screen(transform_point(place, vertex.position));
                return seen.x >= 0 && seen.y >= 0 && seen.x <= screen_size().x && seen.y <= screen_size().y;
            });
            if (whole) return;
            player.device().shoot("pot cut on the way to the stove");
            player.expect({"the pot whole on the way to the stove", [] { return false; }});
        });
        expect_dressing_whole(player);
    }
    player.expect({"the stove drawn", [&stove] { return stove.is_enabled(); }});
    player.tap("StoveKnob", player.traced("sound", "stove"));
    player.wait(5);
    player.look("cooking");
    player.tap("StoveKnob", player.heard("SauceCookedNowBlendInMixerE"));

    player.swipe("PotForSauce", {90, 0}, player.heard("MixerCapToOpenE"));
    expect_dressing_whole(player);
    player.swipe("BlenderLid", {-90, 0}, player.heard("TransferMixtureE"));
    player.drag("PotForSauce", "Blender/Jar", player.heard("PlayMixerAnimationE"));
    player.wait(1.5f);
    player.look("pot pours");
    player.tap("BlenderSwitch", player.traced("sound", "blender"));
    player.tap("BlenderSwitch", player.heard("MixerDoneE"));
    player.wait_until(gone("BlenderSwitch"));
    player.drag("MixerParent", Target("Pan").offset(kUp * .5f), appeared("SauceOnDough"));
    player.wait(1.5f);
    player.look("sauce pours");
}

void top(Player& player, int piece_count) {
    const Target pizza = "ToppingArea";
    expect_dressing_whole(player);
    player.drag("Topping0", pizza, appeared("Layer0"));
    const auto pieces = [](size_t count) {
        return Condition{"a piece on the pizza",
                         [=] { return Target("Pizza/Pieces").find()->children().size() >= count; }};
    };
    for (int i = 0; i < 13; ++i) {
        const float angle = i * kTau / (i < 8 ? 8 : 5), radius = i < 8 ? .95f : .42f;
        const int item = i < 8 ? (i % 2 ? 2 + i / 2 % 2 * 3 : 1) : 3 + i % 2;
        const Vec3 spot = Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
        player.drag("Topping" + std::to_string(item), pizza.offset(spot), pieces(i + 1));
    }
    for (int i = 13; i < piece_count; ++i) {
        const Vec3 spot = Vec3(std::sin(i * 2.4f), 0, std::cos(i * 2.4f)) * std::sqrt(float(i) / piece_count);
        player.drag("Topping" + std::to_string(1 + i % 5), pizza.offset(spot), pieces(i + 1));
    }
    player.drag("Topping6", pizza, appeared("Layer6"));
    player.drag("Topping7", pizza, appeared("Layer7"));
    player.tap("ToppingDone", gone("ToppingDone"));
}

// Wherever the pan is down at the height of the oven's rack and over its way, the rack holds it: the pan slides in and
// out along it, and is lifted off only once it is past the rack's side.
const Condition pan_on_the_rack{"the pan on the rack", [] {
                                    Object* rack = Target("OvenRack").find();
                                    const Object* pan = Target("PizzaPan/Pan").find();
                                    if (!rack || !pan) return true;
                                    const Bounds holds = rack->require<MeshRenderer>().world_bounds();
                                    const Vec3 at = pan->position();
                                    if (at.x < holds.min.x || at.x > holds.max.x || at.y > holds.max.y) return true;
                                    return at.z > holds.min.z && at.z < holds.max.z && at.y > holds.min.y;
                                }};

// Seen from the oven, the pan comes in from beside it and goes in at its mouth, whenever it is tapped: it never comes
// nearer the camera than the open door reaches, unless it is still at the table behind the camera.
const Condition pan_beyond_the_door{"the pan no nearer the camera than the open oven door", [] {
                                        const Object* pan = Target("PizzaPan/Pan").find();
                                        const Object* door = Target("OvenDoor").find();
                                        if (!pan || !door) return true;
                                        const ScreenProjection on_screen(main_camera());
                                        const float reach = door->require<BoxCollider>().bounds().size.y;
                                        const float hinge = on_screen.world_to_screen(door->position()).z;
                                        const float pan_depth = on_screen.world_to_screen(pan->position()).z;
                                        return pan_depth < 0 || pan_depth > hinge - reach;
                                    }};

void push_in(Player& player) {
    const StepCheck in_view(player.device(), [&player] {
        if (!pan_beyond_the_door.holds()) player.device().shoot("pan before the door");
        player.expect(pan_beyond_the_door);
    });
    const int swings = player.device().times_traced("sound", "oven-door");
    player.swipe("OvenDoor", kDownward, door_swung(player, swings + 1));
    // The impatient player taps the pan while it is still on its way.
    player.wait(player.is_impatient() ? 1.1f : 1.3f);
    player.look("pan on its way in");
    player.tap("PizzaPan", {"the pan pushed in", [] {
                                const Object* pan = Target("PizzaPan").find();
                                return pan->position().z > 11.8f && !is_tweening(*pan);
                            }});
}

void bake(Player& player) {
    const StepCheck on_the_rack(player.device(), [&player] {
        if (!pan_on_the_rack.holds()) player.device().shoot("pan off the rack");
        player.expect(pan_on_the_rack);
    });
    const int swings = player.device().times_traced("sound", "oven-door");
    expect_dressing_whole(player);
    push_in(player);
    expect_dressing_whole(player);
    player.tap("OvenDoor", door_swung(player, swings + 2));
    expect_dressing_whole(player);
    player.tap("OvenSwitch", appeared("BakedPizza"));
    player.wait(4);
    player.look("baking");
    if (!player.is_impatient()) player.tap("OvenSwitch");
    expect_dressing_whole(player);
    player.swipe("OvenDoor", kDownward, door_swung(player, swings + 3));
    expect_dressing_whole(player);
    const Condition leaving{"the pan on its way out", [] { return Target("PizzaPan").find()->position().z < 7.7f; }};
    player.tap("PizzaPan", leaving);
    player.look("pan on its way out");
    player.wait_until(player.heard("PizzaMadeE"));
    player.expect_times("sound", "baking", 1);
}

void play_pizza(Player& player, int piece_count) {
    // The party wall hides the kitchen from the serving table, and the camera's ways between the two cross where it
    // stands.
    const ClearOfWall clear(player.device(), "ServingTable/Backdrop");
    // The camera comes back to the party from the oven through the air where it hangs.
    const ClearOfShow clear_of_party(player.device(), "Celebration");
    const MatsWatched mats(Bowl::kCounterTop);
    open_level(player, 13);
    player.expects_hints = true;
    make_dough(player);
    make_sauce(player);
    top(player, piece_count);
    bake(player);

    player.wait(5);
    player.look("end show");
    player.expect(!hint_showing());
    player.wait_until(shown("DonePopup"));
    // The view sways there and back in 8 s, and the props of the table stay whole at each of its turns.
    {
        const DressingUncut uncut(player.device());
        watch_the_chef(player, "Celebration/Chef", 8);
    }
    for (const char* step :
         {"FlourToBowlE", "WaterToBowlE", "SaltSugarOilIntoBowlE", "BowlToMachineE", "BowlDoughToPizzaPanE",
          "NowSauceMakingE", "SauceVegiDoneNowSaltEtcE", "SauceExtraIngredientsDoneE", "SauceCookedNowBlendInMixerE",
          "MixerCapToOpenE", "TransferMixtureE", "PlayMixerAnimationE", "MixerDoneE", "SauceTransferedE",
          "PizzaMadeE"}) {
        player.expect_times("message", step, 1);
    }
    player.tap("Home", at_hub());
}

const Playthrough kPizza("pizza", [](Player& player) { play_pizza(player, 13); });
// Toppings are unlimited: this is the one to bench.
const Playthrough kHeapedPizza("pizza-heaped", [](Player& player) { play_pizza(player, 100); });

}  // namespace
