#include "content/props/kitchen/room.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/party.h"
#include "content/scenes/pizza/pizzeria.h"

namespace {

constexpr KitchenTheme kTrattoria{0xFFEFC2, 0x8FDC8A, 0xF2B878, 0xFF8F7D, 0xFFE3C4, 0xFA5550, 0x7CD0FF};
constexpr float kBackRow = 14.75f;
constexpr float kTableHeight = kPizzeriaTop - kPizzeriaFloor;

Model tomato_bowl() {
    Model m = small_bowl(.85f, 0x7CD0FF);
    for (int i = 0; i < 3; ++i) m.add(tomato(.7f), at(polar(i * kTau / 3, .36f, .42f)));
    return m.add(tomato(.66f), at(0, .85f, 0));
}

// One object for each prop, so that only those in view are drawn.
void stand(Object& parent, const Model& model, float x, float z = kBackRow, float y = kPizzeriaTop) {
    add_model(parent, "Dressing", {{x, y, z}}, Model().stand(model, at()));
}

void lay(Object& parent, const Model& mat, Vec3 place) { add_model(parent, "Mat", {place}, mat); }

void dress_counter(Object& kitchen) {
    const Model plant = potted_plant(1.8f), tomatoes = tomato_bowl(), utensils = utensil_pot(2);
    for (float x : {8.2f, -9.3f, -20.6f}) stand(kitchen, plant, x);
    for (float x : {17.2f, -2.4f, -17.9f}) stand(kitchen, tomatoes, x, kBackRow - .15f);
    for (float x : {18.9f, -8.f, 6.5f}) stand(kitchen, utensils, x);
    stand(kitchen, jar(1.5f, JarFilling::Honey, 0xFF7FA5), 9.7f, 14.95f);
    stand(kitchen, tin(1.2f, {"Tomato", Emblem::Tomato, 0xFA5550}, kTomatoSauce), -.9f, 14.9f);
    stand(kitchen, flour_bag(1.8f), -19.3f, 14.9f);
    lay(kitchen, place_mat({9.6f, 4.2f}, 0x52BDF5), {12.6f, kPizzeriaTop, 12.2f});
    lay(kitchen, doily(2.1f, 0xFFC94D), Bowl::kByTheBottles);
    lay(kitchen, doily(1.9f, 0x52BDF5), kPotPlace);
}

void add_mixer_table(Object& kitchen) {
    const Vec3 middle = Bowl::kInMixer + Vec3(-.5f, 0, -1);
    add_model(kitchen, "MixerTable", {{middle.x, kPizzeriaFloor, middle.z}},
              checked_table({15, kTableHeight, 7.4f}, .55f, 0xFFC94D));
    stand(kitchen, flour_bag(2.2f), middle.x + 3.9f, 5.8f);
    stand(kitchen, tomato_bowl(), middle.x + 5.5f, 4.4f);
    stand(kitchen, potted_plant(2.1f, 0xB896FF), middle.x - 4.6f, 5.6f);
}

void add_serving_table(Object& kitchen) {
    const Vec3 dish = PizzaPan::kToppingPlace;
    add_model(kitchen, "ServingTable", {{dish.x + 1, kPizzeriaFloor, dish.z - 1.4f}},
              checked_table({22, kTableHeight, 11}, .55f, 0xFF7A70));
    stand(kitchen, tomato_bowl(), dish.x - 3.7f, dish.z + 1.7f);
    stand(kitchen, potted_plant(1.7f, 0xFFD04D), dish.x - 5.3f, dish.z + 2.8f);
    stand(kitchen, bottle(1.7f, {"Oil", Emblem::Leaf, 0x6BC94E}, 0xF2D23F), dish.x - 2.3f, dish.z + 3.1f);
    stand(kitchen, cup(.9f, 0x7CD0FF), dish.x + 4.7f, dish.z + 2.2f);
    Model board = chopping_board({1.5f, .1f, 1.1f});
    board.add(tomato_slice(.55f), at(-.25f, .1f, .1f)).add(mushroom_slice(.5f), at(.3f, .1f, -.15f));
    stand(kitchen, board.add(herb_leaf(.45f), at(.3f, .1f, .3f)).transform(at().turn(20)), dish.x - 3.8f, dish.z - .5f);
}

void dress_oven(Object& kitchen, const KitchenRoom& room) {
    const float x = PizzaPan::kInOven.x, oven_top = kPizzeriaFloor + kPizzaOvenSize.y;
    const float drawer = room.under_worktop() - oven_top;
    Model above(box({kPizzaOvenSize.x, drawer, kPizzaOvenSize.z}, .1f), room.theme.cupboards);
    add_model(kitchen, "Drawer", {{x, oven_top + drawer / 2, 12.15f}}, above);
    lay(kitchen, place_mat({9, 5}, 0x52BDF5), {x, kPizzeriaFloor + .03f, 6.6f});
    stand(kitchen, potted_plant(3.2f, 0xFFD04D), x - 6, 8.1f, kPizzeriaFloor);
    stand(kitchen, flour_bag(2.7f), x + 5.8f, 8.2f, kPizzeriaFloor);
}

}  // namespace

void add_pizzeria_room(const Pizzeria& pizzeria) {
    const float oven = PizzaPan::kInOven.x;
    const KitchenRoom room{.left = -42,
                           .right = 36,
                           .back = 15.7f,
                           .counter_front = 9.3f,
                           .front = -26,
                           .floor = kPizzeriaFloor,
                           .counter_top = kPizzeriaTop,
                           .ceiling = 14,
                           .scale = 3,
                           .gaps = {{oven - kPizzaOvenSize.x / 2, oven + kPizzaOvenSize.x / 2}},
                           .windows = {-25, -17.6f, -5.6f, 3.2f, 10.2f},
                           .shelves = {-10.6f, 16.4f},
                           .theme = kTrattoria};
    Object& kitchen = add_kitchen_room(pizzeria.root, room);
    dress_counter(kitchen);
    dress_oven(kitchen, room);
    add_mixer_table(kitchen);
    add_serving_table(kitchen);
}
