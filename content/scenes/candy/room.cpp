#include "content/props/food/sweets.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/packets.h"
#include "content/props/staging.h"
#include "content/scenes/candy/sweet_shop.h"

namespace {

constexpr float kBackRow = 2.05f;

Model lollipop_pot() {
    Model m(puck(.36f, .7f, .08f, 18), glossy(0xFFD04D));
    for (int i = 0; i < 3; ++i) m.add(lollipop(1.25f, candy_color(i * 2)), at(0, .35f, i % 2 * .12f).roll(24 - i * 24));
    return m;
}

}  // namespace

void add_sweet_shop_room(const SweetShop& shop) {
    // The left window stands whole above the stove on every screen. The right one is seen whole above the apples in the
    // apples' view, clear of the buttons in its corner, and far enough right to stay out of the stove's view even on
    // the widest screen, which would otherwise cut it.
    Object& kitchen = add_kitchen_room(shop.root, {.left = -21,
                                                   .right = 11,
                                                   .back = 2.8f,
                                                   .counter_front = -2.9f,
                                                   .front = -9,
                                                   .floor = -5,
                                                   .ceiling = 8,
                                                   .scale = 2.2f,
                                                   .windows = {-13.f, .1f},
                                                   .shelves = {-9.7f, 3.3f},
                                                   .theme = shop.recipe.theme});
    const Model lollipops = lollipop_pot(), plant = potted_plant(1.4f);
    // The cookie jar stands clear of the melting pot's left handle, and on a narrower screen, whose left side would cut
    // it and the lollipops beside it, they all step out of the picture. Nothing stands behind the apples, where their
    // sticks would cross it. Each keeps its place while the screen shows it whole and steps out at once below that, as
    // it would be cut on the way: the utensil pot below 20:9, the lollipops a little nearer 16:9 and the jar below
    // 16:10; likewise the plant beside the stove, which has nowhere to step to.
    const float aside = narrowness(16.f / 9), further = narrowness(20.f / 9);
    const bool as_wide_as_16_10 = aside < .41f;
    std::vector<std::pair<float, Model>> props = {
        {-14.2f, jar(1.25f, JarFilling::Sweets, 0xFF7FA5)},
        {-13, sugar_bag(1.35f)},
        {further < .04f ? -6.95f : -9.f, utensil_pot(1.5f)},
        {further < .3f ? -5.95f : -8.1f, lollipops},
        {aside < .45f ? -4.9f : -6.7f, jar(1.2f, JarFilling::Cookies, 0x5BC0F8)}};
    if (as_wide_as_16_10) props.emplace_back(-15.45f, plant);
    // On the right, the lollipops close in to stay whole as the screen narrows to 16:9, and no further, where the
    // right-hand apple's stick would cross them; a narrower screen has a low bowl of sprinkles instead, between the
    // sticks of the middle and the right-hand apple. Only the widest has room for the plant beyond them.
    if (aside < .01f)
        props.emplace_back(5.6f - 1.1f * further, lollipops);
    else
        props.emplace_back(1.8f, sprinkle_bowl(.45f));
    if (further < .04f) props.emplace_back(6.9f, plant);
    for (const auto& [x, model] : props) add_model(kitchen, "Dressing", {{x, 0, kBackRow}}, Model().stand(model, at()));
}
