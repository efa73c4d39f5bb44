#include "content/props/kitchen/room.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/party.h"
#include "content/props/strewing.h"
#include "content/scenes/pizza/pizzeria.h"
#include "engine/physics/collider.h"

namespace {

constexpr KitchenTheme kTrattoria{0xFFEFC2, 0x8FDC8A, 0xF2B878, 0xFF8F7D, 0xFFE3C4, 0xFA5550, 0x7CD0FF};
constexpr float kBackRow = 14.75f;
constexpr float kTableHeight = kPizzeriaTop - kPizzeriaFloor;
constexpr Vec2 kPartyWall{34, 11};
constexpr float kPartyWallFoot = kPizzeriaTop - 3;  // out of sight behind the serving table
constexpr float kPartyWallZ = PizzaPan::kToppingPlace.z + kServingWall;
// How far in front of the party wall the camera is when it starts to sink, and when it is gone. The serving-table
// views are all further off than the first, and the kitchen's are on its other side.
constexpr float kWallSinksFrom = 7, kWallGoneAt = 2;

Model tomato_bowl(bool heaped = true) {
    Model m = small_bowl(.85f, 0x7CD0FF);
    for (int i = 0; i < 3; ++i) m.add(tomato(.7f), at(polar(i * kTau / 3, .36f, .42f)));
    return heaped ? m.add(tomato(.66f), at(0, .85f, 0)) : m;
}

// One object for each prop, so that only those in view are drawn.
void stand(Object& parent, const Model& model, float x, float z = kBackRow, float y = kPizzeriaTop) {
    add_model(parent, "Dressing", {{x, y, z}}, Model().stand(model, at()));
}

void lay(Object& parent, const Model& mat, Vec3 place) { add_model(parent, "Mat", {place}, mat); }

// The views along the counter lose more of its back at the sides the narrower the screen is, so nothing stands where
// a side of any of them falls on some screen: each prop is whole in every view that shows it, or out of it.
void dress_counter(Object& kitchen) {
    const Model plant = potted_plant(1.8f), tomatoes = tomato_bowl(), utensils = utensil_pot(2);
    for (float x : {12.f, -29.9f}) stand(kitchen, plant, x);
    stand(kitchen, tomatoes, 16.7f, kBackRow - .15f);
    stand(kitchen, utensils, 14.9f);
    stand(kitchen, jar(1.5f, JarFilling::Honey, 0xFF7FA5), 13.6f, 14.95f);
    stand(kitchen, tin(1.2f, {"Tomato", Emblem::Tomato, 0xFA5550}, kTomatoSauce), -.9f, 14.9f);
    stand(kitchen, flour_bag(1.8f), -28.3f, 14.9f);
    // Between the pot and the stove, where the views of both see them whole, and the pot passes in front of them.
    stand(kitchen, potted_plant(1.6f, 0x7CD0FF), -3.9f, 14.9f);
    stand(kitchen, utensil_pot(1.7f, 0xFF8FB2), -2.4f, 14.95f);
    // Behind the yeast, left of the bowl by the bottles.
    stand(kitchen, potted_plant(1.7f, 0xFFD04D), -17.8f, 14.9f);
    // Right of the bottles: only from 16:9 do their view and the stove's both keep this place whole.
    if (narrowness(16.f / 9) < .01f) stand(kitchen, fruit_bowl(.6f), -8.8f, 14.6f);
    // Under the bowl and the pan, and as wide as the views of them keep it whole: the narrower the screen, the smaller.
    const Vec2 sifting_mat = glm::mix(Vec2(7.6f, 3.8f), Vec2(5.6f, 3.6f), narrowness(16.f / 9));
    lay(kitchen, place_mat(sifting_mat, 0x52BDF5), {13.1f, kPizzeriaTop, 12.3f});
    // Towards the back of the bowl's place, so that the views of the blender beside it keep its front in the picture.
    lay(kitchen, doily(1.9f, 0xFFC94D), Bowl::kByTheBottles + Vec3(0, 0, .3f));
}

void add_mixer_table(Object& kitchen) {
    const Vec3 middle = Bowl::kInMixer + Vec3(-.5f, 0, -1);
    add_model(kitchen, "MixerTable", {{middle.x, kPizzeriaFloor, middle.z}},
              checked_table({15, kTableHeight, 7.4f}, .55f, 0xFFC94D));
    stand(kitchen, flour_bag(2.2f), middle.x + 3.9f, 4.9f);
    stand(kitchen, potted_plant(2.1f, 0xB896FF), middle.x - 4.6f, 5.6f);
    // In front of the flour bag, beside where the bowl stands: whole in the mixer's view on every screen.
    stand(kitchen, tomato_bowl(), middle.x + 2.9f, 2.5f);
}

Model treat_bowl(const Model& treat, Tint color) {
    Model m = small_bowl(.5f, color).transform(at().scale(1, .7f, 1));
    return m.add(strewn(treat, 6, .26f, 2, 20), at(0, .2f, 0));
}

// The treats leave room for the pan on the left and for the blender's jar, which slides in from the right.
Object& add_serving_table(Object& root) {
    const Vec3 dish = PizzaPan::kToppingPlace;
    constexpr float kDepth = 9;
    Object& table = add_model(root, "ServingTable", {},
                              Model().add(checked_table({22, kTableHeight, kDepth}, .42f, 0xFF7A70),
                                          at(dish.x + 1, kPizzeriaFloor, dish.z + kServingTableBack - kDepth / 2)));
    Object& wall =
        add_model(table, "Backdrop", {{dish.x, kPartyWallFoot, kPartyWallZ}}, party_backdrop(kPartyWall, 0x62C8F5));
    wall.add<BoxCollider>(Vec3(kPartyWall, .1f), kUp * kPartyWall.y / 2.f);  // nothing hidden behind it takes a touch
    const auto set = [&](const Model& treat, float x, float z) { stand(table, treat, dish.x + x, dish.z + z); };
    // Along the back only what is low enough to keep whole under the top of the topping view, at the left only what is
    // whole in it on every screen, or out of it, and at the right nothing that the topping bar would cover at 4:3.
    // On screens of 16:9 and wider the topping view stands nearer, and the tomatoes further forward stay well below the
    // buttons; on narrower ones the end show's sway would take that place past the left side.
    const Vec2 tomatoes = glm::mix(Vec2(-2.35f, .6f), Vec2(-2.2f, 1.18f), narrowness(16.f / 9));
    set(tomato_bowl(false).scale(.7f), tomatoes.x, tomatoes.y);
    set(potted_plant(1.3f, 0xFFD04D), -7.3f, 1.5f);
    // The nearer topping view of the widest screens sees less beyond the pizza: there the bowls at the back come
    // forward round its rim, clear of it and of each other.
    const float wideness = 1 - narrowness(20.f / 9), forward = wideness * wideness;
    set(treat_bowl(herb_leaf(.3f), 0xFFE27A), -1.4f - .25f * forward, 2.4f - .35f * forward);
    set(treat_bowl(olive_slice(.28f), 0xFFD04D), -.15f - .45f * forward, 2.35f - .08f * forward);
    set(treat_bowl(pepper_ring(.34f), 0xFF9DBE), 1.1f + .1f * forward, 2.1f - .05f * forward);
    set(treat_bowl(mushroom_slice(.34f), 0x7CD0FF), 2, 1.35f);
    set(herb_leaf(.45f).transform(at().turn(50)), 1.55f, -1.45f);
    return wall;
}

// The party wall hides the whole kitchen from the serving table. The camera's way between the two runs through it, so
// the wall sinks through the floor as the camera comes near and rises again once it has passed on its way back; the
// kitchen is drawn whenever the wall is not fully up.
void stage_party_wall(Object& root, Object& wall, Object& kitchen, const Object& lens) {
    every_step(root.add_child("PartyWallLift"), [&wall, &kitchen, &lens] {
        const float sunk = ramp(kPartyWallZ - kWallSinksFrom, kPartyWallZ - kWallGoneAt, lens.position().z);
        const float depth = kPartyWallFoot + kPartyWall.y - kPizzeriaFloor;
        wall.set_active(sunk < 1);
        wall.set_local_position({wall.local_position().x, kPartyWallFoot - sunk * depth, kPartyWallZ});
        kitchen.set_active(sunk > 0);
    });
}

void dress_oven(Object& kitchen, const KitchenRoom& room) {
    const float x = PizzaPan::kInOven.x, oven_top = kPizzeriaFloor + kPizzaOvenSize.y;
    const float drawer = room.under_worktop() - oven_top;
    Model above(box({kPizzaOvenSize.x, drawer, kPizzaOvenSize.z}, .1f), room.theme.cupboards);
    add_model(kitchen, "Drawer", {{x, oven_top + drawer / 2, 12.15f}}, above);
    lay(kitchen, place_mat({9, 5}, 0x52BDF5), {x, kPizzeriaFloor + .03f, 6.6f});
    // Low enough for the pan to pass over it as it slides along the oven's front.
    stand(kitchen, flour_bag(1.3f), x + 4.7f, 8.2f, kPizzeriaFloor);
}

}  // namespace

void add_pizzeria_room(const Pizzeria& pizzeria) {
    const float oven = PizzaPan::kInOven.x, narrow = narrowness(20.f / 9);
    const KitchenRoom room{.left = -50,
                           .right = 36,
                           .back = 15.7f,
                           .counter_front = 9.3f,
                           .front = -26,
                           .floor = kPizzeriaFloor,
                           .counter_top = kPizzeriaTop,
                           .ceiling = 14,
                           .scale = 3,
                           .gaps = {{oven - kPizzaOvenSize.x / 2, oven + kPizzaOvenSize.x / 2}},
                           // The close views along the counter cut a window at their top wherever they show one,
                           // so the one window hangs where only the mixer's view sees it, and the shelf by the
                           // bottles where the mixer's and the blender's see it whole. The wider the screen, the
                           // further to the left those views reach.
                           .windows = {glm::mix(-32.f, -24.65f, narrow)},
                           .shelves = {glm::mix(-17.15f, -14.1f, narrow), 15.6f},
                           .theme = kTrattoria};
    Object& kitchen = add_kitchen_room(pizzeria.root, room);
    dress_counter(kitchen);
    dress_oven(kitchen, room);
    add_mixer_table(kitchen);
    stage_party_wall(pizzeria.root, add_serving_table(pizzeria.root), kitchen, pizzeria.camera.object());
}
