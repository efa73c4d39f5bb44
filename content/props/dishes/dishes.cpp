/*
 * Maps each Dish to its finished model and takes its picture. The food comes from the savoury and
 * sweet builders, standing on y = 0, and served lifts it onto a plate. dish_picture goes through
 * dish_model too, so picture and model always match.
 */
#include "content/props/dishes/dishes.h"

#include "content/props/dishes/savoury_dishes.h"
#include "content/props/dishes/sweet_dishes.h"
#include "content/props/kitchen/vessels.h"

namespace {

Model served(const Model& food, float plate_radius = .58f, Tint color = 0xFFFFFF) {
    Model m = plate(plate_radius, color);
    // The plate's floor rises with its radius, so food and shadow must both use this height.
    const Vec3 floor = kUp * kPlateFloor * plate_radius;
    return m.add_shadow(floor, Vec2(plate_radius * .76f)).add(food, at(floor));
}

// Flat dishes are best seen from above.
float view_pitch(Dish dish) {
    switch (dish) {
        case Dish::Pizza: return 52;
        case Dish::OnePot: return 34;
        case Dish::SausageSandwich:
        case Dish::Bread: return 30;
        case Dish::Pancake: return 25;
        default: return 18;
    }
}

}  // namespace

Model dish_model(Dish dish) {
    switch (dish) {
        case Dish::Cake: return served(party_cake(), .56);
        case Dish::Cupcake: return served(party_cupcake(), .5);
        case Dish::Pancake: return served(pancake_stack(), .6, 0xBFE8FF);
        case Dish::WhiteCandyApple: return served(white_candy_apple(), .54, 0xFFB8D2);
        case Dish::OvenDonut: return served(leaning_donut(), .54);
        case Dish::PumpkinCandyApple: return served(pumpkin_candy_apple(), .54, 0xC9ADFF);
        case Dish::MachineDonut: return served(donut_tower(), .52);
        case Dish::BlueCandyApple: return served(blue_candy_apple(), .54, 0xFFEFA8);
        case Dish::Burger: return served(cheeseburger());
        // The basket, like the one-pot dish below, brings its own vessel and needs no plate.
        case Dish::FriedDonut: return donut_basket();
        case Dish::SausageSandwich: return served(sausage_sandwich());
        case Dish::OnePot: return sausage_bake();
        // Scaling comes after serving, so plate and pizza shrink together: 1.12 wide becomes about
        // 1.06.
        case Dish::Pizza: return served(topped_pizza(), .56).scale(.95);
        case Dish::Bread: return served(sliced_loaf(), .6, 0xBFE8FF);
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

TexturePtr dish_picture(Dish dish, int size) {
    return portrait(size, [dish] { return dish_model(dish); }, {view_pitch(dish), 0, 0});
}
