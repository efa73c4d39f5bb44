// The candy apples' title screen, and the carousel that follows it.
#include "content/props/food/fruit.h"
#include "content/props/food/sweets.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/pictures.h"
#include "content/scenes/front/backdrops.h"
#include "content/scenes/front/front.h"
#include "content/scenes/front/title_screen.h"
#include "content/scenes/menus/dish_card.h"
#include "content/sound/controllers.h"
#include "presentation/character_animation.h"
#include "shell/menus/loaders.h"
#include "shell/menus/selection_screens.h"

using namespace palette;

namespace {

constexpr float kPageWidth = SelectionHalloweenCandy::kPageWidth;

struct Page {
    const char* title;
    Dish dish;
    Tone tone;
    int variant;
};

// The order here is the order on the strip. `variant` is what the game is told, and it differs
// from the position: the middle page is variant 3.
constexpr Page kPages[] = {{"Candy Apple", Dish::WhiteCandyApple, kBlue, 1},
                           {"Pumpkin Apple", Dish::PumpkinCandyApple, kMint, 3},
                           {"Blue Apple", Dish::BlueCandyApple, kPink, 2}};

// Keeps the arrows and the dots true, shows a page only while it is in the window, and tells a tap on a card from a
// swipe across it.
class Carousel : public Component {
public:
    Ref<SelectionHalloweenCandy> selection;
    Ref<Button> left, right;
    std::vector<Ref<Object>> pages, dots;

    // Called by a card's click, which also arrives at the end of a swipe that began on the card.
    // Only sideways travel since the press counts, and anything beyond `kLongestTap` is dropped.
    void choose(int variant) {
        if (std::abs(pointer_position().x - pressed_x_) <= SelectionHalloweenCandy::kLongestTap)
            selection->SelectLevel(variant);
    }

private:
    void on_update() override {
        if (pointer_pressed()) pressed_x_ = pointer_position().x;
        // The strip moves against the page number: an x of one page width gives page 0, 0 gives
        // page 1 and minus one width gives page 2.
        const int page = 1 - selection->x / kPageWidth;
        left->interactable = page > 0;
        // The dots stand in for the page count, so there must be one for each page. Both arrows
        // have to be assigned before the first update, since they are used without a check.
        right->interactable = page < std::ssize(dots) - 1;
        for (int i = 0; i < std::ssize(dots); i++) dots[i]->set_local_scale(i == page ? 1 : 0.5f);
    }

    // A page a whole width away would show its outer lollipops at the edges of a wide screen.
    void on_settled() override {
        const float strip = selection->levelParent->local_position().x;
        // The sum is the page's distance from the middle of the window. At rest on page 0 it is 0
        // for that page and a full width for page 1, which is hidden; halfway through a swipe both
        // are half a width away and show. The 1 taken off absorbs small rounding errors.
        for (Object& page : pages) page.set_active(std::abs(strip + page.local_position().x) < kPageWidth - 1);
    }

    float pressed_x_ = 0;
};

Object& add_page(Object& strip, int index, Carousel& carousel) {
    const Page& page = kPages[index];
    // Pages sit at minus one, zero and plus one page width, so the middle page is at the strip's
    // own origin.
    Object& place = strip.add_child("Page", {.at = {(index - 1) * kPageWidth, 30, 0}});
    for (float side : {-1.f, 1.f}) {
        const TexturePtr lolly = portrait(230, [tone = page.tone] { return lollipop(1, tone.mid); }, {5, 0, 0});
        // `side` mirrors place, lean and sway. The lean is on this parent and the sway on the
        // picture below it, so the two turns add up instead of one replacing the other.
        Object& tilt = place.add_child("Lollipop", {.at = {side * 190, 130, 0}, .angles = {0, 0, side * -32}});
        sway(add_image(tilt, "Picture", lolly).object(), {.degrees = side * 4, .period = 3});
    }
    Object& rocker = sway(place.add_child("Rocker", {.scale = Vec3(1.55f)}), {.degrees = 1.5f, .period = 4});
    // The card hands over the page's variant and not its index, as the two differ.
    add_dish_card(rocker, "Apple" + std::to_string(page.variant), dish_picture(page.dish), page.title, page.tone)
        .on_click.add(carousel, &Carousel::choose, page.variant);
    return place;
}

}  // namespace

void build_candy_menu(Object& root) {
    SoundController_Candy& sounds = add_candy_sound(root);
    add_stage(root, pumpkin_patch_picture());
    const ChefParts chef = add_title_chef(root, ChefLook::Mina, 90);
    chef.object.add<ValentineCharacterAnimation>()._anim = chef.animator;
    add_fountain(root, {candy_star(0.55f), candy_heart(0.5f), macaron(0.5f, 0x7FE8CC)});

    const TitleScreen screen =
        add_title_screen(root, {"Candy",
                                "Apples",
                                kLilac,
                                kOrange,
                                Dish::PumpkinCandyApple,
                                {[] { return dish_model(Dish::WhiteCandyApple); },
                                 [] { return dish_model(Dish::BlueCandyApple); }, [] { return apple(1); }}});
    auto& menu = root.add_child("Menu").add<HalloweenCandy_MainmenuManager>();
    // The menu gets the loader's object here, not the bare panel.
    menu.loadingGO = add_loader<LoadingManager>(screen.loading).object();
    bind_links(screen, menu, sounds);
    screen.play.on_click.add(menu, &HalloweenCandy_MainmenuManager::PlayButtonMethod);
    add_music_switch(screen.canvas, menu).on_click.add(menu, &HalloweenCandy_MainmenuManager::SoundButton);
    add_fade(root);
}

void build_candy_carousel(Object& root) {
    add_candy_sound(root);
    add_stage(root, pumpkin_patch_picture());
    const Interface ui = add_interface(root);
    add_tablecloth(ui.canvas, 140, kLilac);

    auto& selection = root.add_child("Selection").add<SelectionHalloweenCandy>();
    // Starting one page width to the right brings page 0, which lies one width to the left, to the
    // middle.
    selection.levelParent = ui.canvas.add_child("Pages", {.at = {kPageWidth, 0, 0}});
    selection.loadingGO = add_loader<LoadingManager>(add_driven_loading_panel(root, kLilac)).object();
    // The carousel shares the selection's object, outside the strip, so hiding pages never stops
    // it.
    Carousel& carousel = selection.object().add<Carousel>();
    carousel.selection = selection;
    for (int i = 0; i < std::ssize(kPages); i++) {
        carousel.pages.push_back(add_page(selection.levelParent, i, carousel));
        // Pages and dots are added in the same pass, so one index fits both lists.
        carousel.dots.push_back(add_image(ui.canvas, "Dot", gold_star_picture(24), {(i - 1) * 70, -268}).object());
    }
    const ButtonLook arrow{.diameter = 110, .tone = kOrange};
    carousel.left = add_round_button(ui.canvas, "LeftArrow", Icon::Previous, {-290, -30}, arrow);
    carousel.right = add_round_button(ui.canvas, "RightArrow", Icon::Next, {290, -30}, arrow);
    carousel.left->on_click.add(selection, &SelectionHalloweenCandy::Left);
    carousel.right->on_click.add(selection, &SelectionHalloweenCandy::Right);

    add_hub_button(ui.canvas);
    hint_tap(ui.hints, {ui.canvas, {96, -40, 0}});
    add_fade(root);
}
