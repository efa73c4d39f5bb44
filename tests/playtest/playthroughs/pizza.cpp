#include <set>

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

// Once the camera is at rest with a hint showing, the dressing is whole and uncovered.
void expect_dressing_whole(Player& player) {
    expect_dressing_uncut(player);
    player.expect(clear_of_corner_buttons({"Dressing"}));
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

// Whether a corner of a model of `mover` lies within one of the models of `still` that stand up, each taken for the
// upright round that fills its bounds: the bottles, shakers and dishes are round.
bool reaches_into(const Object& mover, const Object& still) {
    std::vector<Bounds> boxes;
    for (MeshRenderer* part : find_all<MeshRenderer>()) {
        if (!part->is_live() || !part->object().is_within(still)) continue;
        const Bounds box = part->world_bounds();
        if (box.max.y - box.min.y > .01f) boxes.push_back(box);  // a soft shadow lies flat
    }
    return std::ranges::any_of(find_all<MeshRenderer>(), [&](const MeshRenderer* part) {
        if (!part->is_live() || !part->mesh || !part->object().is_within(mover)) return false;
        const Mat4 place = part->object().matrix();
        return std::ranges::any_of(part->mesh->vertices, [&](const Vertex& vertex) {
            const Vec3 at = transform_point(place, vertex.position);
            return std::ranges::any_of(boxes, [&](const Bounds& box) {
                const Vec3 middle = (box.min + box.max) / 2.f, half = (box.max - box.min) / 2.f;
                const Vec2 across = Vec2((at.x - middle.x) / half.x, (at.z - middle.z) / half.z);
                return at.y > box.min.y && at.y < box.max.y && glm::dot(across, across) < 1;
            });
        });
    });
}

// A check for every step: a tool of the group that has been over the vessel at `into` passes through none of the others
// that wait in their places as it hops home.
std::function<void()> hops_clear(Player& player, std::vector<std::string> tools, std::string into) {
    return [&player, tools = std::move(tools), into = std::move(into), poured = std::set<std::string>()]() mutable {
        const Object* vessel = Target(into).find();
        for (const std::string& mover : tools) {
            const Object* moving = Target(mover).find();
            if (!moving || !vessel) continue;
            if (glm::length((moving->position() - vessel->position()) * Vec3(1, 0, 1)) < 1.5f) poured.insert(mover);
            if (!poured.contains(mover) || !is_tweening(*moving)) continue;
            for (const std::string& other : tools) {
                const Object* still = Target(other).find();
                if (!still || still == moving || is_tweening(*still) || !reaches_into(*moving, *still)) continue;
                player.device().shoot(mover + " through " + other);
                player.expect({mover + " clear of " + other, [] { return false; }});
            }
        }
    };
}

// The tools of one group, one after another.
void pour_all(Player& player, const std::vector<std::string>& tools, const Target& into) {
    for (size_t i = 0; i < tools.size(); ++i) pour(player, tools[i], into, i ? tools[i - 1] : "");
}

void make_dough(Player& player) {
    const StepCheck bottles_apart(player.device(), hops_clear(player, {"Oil", "Yeast", "Salt"}, "Bowl"));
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
    const StepCheck dishes_apart(
        player.device(), hops_clear(player, {"Tomatoes", "Peppers", "Onions", "Herbs", "Spice"}, "PotForSauce"));
    player.wait_until(player.traced("log", "NowMakingSauce"));
    player.wait(1);
    player.swipe("PotForSauce", {-90, 0});
    pour_all(player, {"Tomatoes", "Peppers", "Onions"}, "PotForSauce");
    pour_all(player, {"Herbs", "Spice"}, "PotForSauce");
    {
        // The camera's sweep to the stove leans in on the pot, never so far that the picture cuts it.
        const StepCheck pot_whole(player.device(), [&player, whole = whole_in_picture("PotForSauce/Lifted/Pot/Body")] {
            if (whole.holds()) return;
            player.device().shoot("pot cut on the way to the stove");
            player.expect(whole);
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
    const HangingsWatched hangings;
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
