// The bakery beside the hub: the three flavours of cake, the loaf, and cookies to splat with icing.
#include "content/props/dishes/sweet_dishes.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/motion.h"
#include "content/scenes/cake/flavour.h"
#include "content/scenes/front/backdrops.h"
#include "content/scenes/front/cookie_art.h"
#include "content/scenes/front/front.h"
#include "content/scenes/front/title_screen.h"
#include "content/scenes/menus/dish_card.h"
#include "content/sound/controllers.h"
#include "engine/physics/collider.h"
#include "shell/hub/cake_level_manager.h"
#include "shell/menus/loaders.h"
#include "shell/menus/selection_screens.h"

using namespace palette;

namespace {

// Slots 0 to 2 are the cakes, 3 is the loaf and 4 the cookies.
constexpr int kCards = 5;
constexpr float kCardPitch = 218;

// Five cards at a pitch of 218 take 1090, and 20 is kept spare, so they shrink once the canvas is
// narrower than 1110: at 960 the scale is about .86.
float card_scale() { return std::min(1.f, (canvas_size().x - 20) / (kCards * kCardPitch)); }

// The cards' top edges stay level with those of the hub, whatever their size.
Vec2 card_place(int slot) { return {(slot - kCards / 2) * kCardPitch * card_scale(), 24 - 140 * card_scale()}; }

Button& add_card(Object& canvas, int slot, std::string name, TexturePtr picture, const char* title, const Tone& tone) {
    // The place, scale and sway belong to a parent, which leaves the card's own transform free.
    Object& rocker = canvas.add_child("Rocker", {.at = Vec3(card_place(slot), 0), .scale = Vec3(card_scale())});
    sway(rocker, {.degrees = 1.5f, .period = 4, .phase = slot * 0.3f});
    return add_dish_card(rocker, std::move(name), std::move(picture), title, tone);
}

// A cake's button is a collider on the stage; its card is only the picture of it.
class CakeTapSound : public Component {
    // Goes through the shared instance, so a sound controller must exist before a cake is pressed;
    // build_bakery_selection adds the bakery's sound before the cakes.
    void on_press() override { SoundController::_instance->PlayButtonTapSound(); }
};

void add_cakes(Object& root, Object& canvas) {
    struct Offer {
        const char* title;
        Flavour flavour;
        Tone tone;
    };
    constexpr Offer kOffers[] = {{"Chocolate Cake", kChocolateFlavour, kMint},
                                 {"Caramel Cake", kCaramelFlavour, kLilac},
                                 {"Cherry Cake", kCherryFlavour, kPink}};
    // One panel serves the three cakes.
    Object& loading = add_loading_panel(root);
    // The slot moves on inside the body, where setConstant is set, so that field gets 1, 2 and 3
    // while the places use 0, 1 and 2. Anything that needs this cake's slot has to come before
    // that line.
    for (int slot = 0; const Offer& offer : kOffers) {
        const TexturePtr picture =
            portrait(320,
                     [flavour = offer.flavour] {
                         return plate(.56).add(party_cake(flavour.melt, flavour.sponge), at(kUp * kPlateFloor * .56f));
                     },
                     {18, 0, 0});
        Object& card = add_card(canvas, slot, "CakeCard", picture, offer.title, offer.tone).object();
        // Lets a touch pass the picture by and reach the collider on the stage.
        card.require<Image>().takes_touches = false;

        // Takes the card's place and scale, so a box of the full kCardSize still matches the
        // picture when the cards shrink. It is not under the rocker and stays still while the card
        // sways.
        Object& button = add_stage_mark(root, "Cake" + std::to_string(slot + 1), card_place(slot), card_scale());
        button.add<BoxCollider>(Vec3(kCardSize, 1));
        button.add<CakeTapSound>();
        auto& level = button.add<Cake_LevelManager>();
        level.levelName = "CakeMaking";
        level.levelNumber = 1;
        level.setConstant = ++slot;
        level.currentImage = card;
        level.loading = loading;
    }
}

}  // namespace

void build_bakery_selection(Object& root) {
    add_bakery_sound(root);
    add_stage(root, shop_picture({kGold, kPink, kMint, kMint, rgb(0xFFC4D8)}));
    const Interface ui = add_interface(root);
    add_tablecloth(ui.canvas, 150, kBlue);
    add_greeting(root, ui.canvas, ChefLook::Granny, "What shall we", "bake today?");
    add_cakes(root, ui.canvas);

    auto& selection = root.add_child("Selection").add<SelectionManager>();
    const LoadingPanel loading = add_driven_loading_panel(root, kOrange, dish_picture(Dish::Bread, 280));
    // The loaf has a loading panel of its own, apart from the cakes', and this script is given the
    // bar to work on.
    loading.object.add<LoadingScript>().loadingBar = loading.fill;
    selection.loadingGO = loading.object;
    Button& bread = add_card(ui.canvas, 3, "Bread", dish_picture(Dish::Bread), "Bread", kOrange);
    // Two listeners answer one tap: this one asks for the scene, and the next shows the shield.
    bread.on_click.add(selection, &SelectionManager::LoadScene, std::string("BreadMaking"));
    bread.on_click.add(add_choice_shield(root), &Object::show);
    // Loads its scene directly, without the selection or its loading panel.
    add_card(ui.canvas, 4, "Cookies", iced_cookie_picture(), "Splat Cookies", kBlue).on_click.add([] {
        load_scene(kCookieSplatScene);
    });

    add_hub_button(ui.canvas, Icon::Previous);
    add_corner_button(ui.canvas, "ToMainMenu", Icon::Home, Anchor::kTopRight, 0, {.diameter = 80})
        .on_click.add(selection, &SelectionManager::BackButton);
    // High on the cherry cake, so that on a narrow screen the hand keeps off the label of the loaf beside it.
    hint_tap(ui.hints, {ui.canvas, Vec3(card_place(2) + Vec2(40, 60) * card_scale(), 0)});
    add_fade(root);
}
