/*
 * Builds the scene where a dish is chosen: a long strip of cards that slides sideways a page at a
 * time between two arrows. The table of levels feeds the cards and, card by card, the manager's
 * lists, and a press hands the manager the number of its level. How many cards show depends on the
 * canvas width, and the page positions, the arrows and the cards' shrinking all start from that
 * one count, so they must agree on it.
 */
#include <algorithm>

#include "content/props/dishes/dishes.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/interface.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/popups.h"
#include "content/props/ui/scenery.h"
#include "content/scenes/catalogue.h"
#include "content/scenes/menus/dish_card.h"
#include "content/scenes/menus/menus.h"
#include "content/scenes/menus/stage.h"
#include "content/sound/controllers.h"
#include "shell/hub/levels_manager.h"
#include "shell/hub/panel_navigation.h"
#include "shell/scene_names.h"

using namespace palette;
using DonutPath = gameplay_selection::DonutGP_Type;

namespace {

// Dishes can share a scene and are then told apart by the other fields: the three apples open
// CandyMaker with variants 1, 3 and 2, and the three donuts open DonutMaker by way of oven,
// machine and fry.
struct Level {
    const char* title;
    const char* scene;
    Tone tone;
    int variant = 1;
    DonutPath donut_path = DonutPath::oven;
};

// In the order of `Dish`.
constexpr Level kLevels[kHubDishCount] = {
    {"Cake", "CakeMaking", kPink},
    {"Cupcake", "CupCakeMaking", kLilac},
    {"Pancakes", "PanCakeMaking", kMint},
    {"Candy Apple", "CandyMaker", kBlue, 1},
    {"Baked Donut", "DonutMaker", kOrange, 1, DonutPath::oven},
    {"Pumpkin Apple", "CandyMaker", kLilac, 3},
    {"Mini Donuts", "DonutMaker", kMint, 1, DonutPath::machine},
    {"Blue Apple", "CandyMaker", kPink, 2},
    {"Burger", "BurgerMaking", kBlue},
    {"Fried Donut", "DonutMaker", kLilac, 1, DonutPath::fry},
    {"Hot Dog", "SausageSandwich", kPink},
    {"One Pot", "OnePotWonder", kMint},
    {"Pizza", "PizzaMaking", kOrange},
};

constexpr int kPages = 7;
constexpr float kCardPitch = 218;
constexpr float kCardsY = -116;
constexpr float kArrowRoom = 98;
constexpr float kArrowScale = 0.75f;  // what the arrows' pulse leaves them at
constexpr float kPageSeconds = 0.3f;

// Shrinks a card away as it slides out of the row, so that none lies half hidden under an arrow.
class CardSlot : public Component {
public:
    explicit CardSlot(float last_full_x) : last_full_x_(last_full_x) {}

private:
    void on_enabled() override { on_settled(); }
    void on_settled() override {
        // How far the card's centre is beyond the last full place. With five in view that place is
        // 436: a card there keeps its full size, one 109 further out is drawn at about 0.42, and
        // from about 196 on it has shrunk to nothing.
        const float beyond = std::abs(object().position().x) - last_full_x_;
        object().set_local_scale(1 - glm::smoothstep(2.f, kCardPitch * 0.9f, beyond));
    }

    float last_full_x_;
};

// A canvas 1280 wide leaves 1084 between the arrows' margins, room for 4 whole cards. The result
// is held between 2 and 6 on narrower and wider screens.
int cards_in_view() { return std::clamp(int((canvas_size().x - 2 * kArrowRoom) / kCardPitch), 2, 6); }

void add_cards(Object& strip, LevelsManager& manager) {
    for (int i = 0; i < kHubDishCount; ++i) {
        const Level& level = kLevels[i];
        Object& slot = strip.add_child("Slot", {.at = {i * kCardPitch, 0, 0}});
        slot.add<CardSlot>((cards_in_view() - 1) * kCardPitch / 2);
        Object& rocker = sway(slot.add_child("Rocker"), {.degrees = 1.5f, .period = 4, .phase = i * 0.3f});
        Button& card =
            add_dish_card(rocker, "Level" + std::to_string(i + 1), dish_picture(Dish(i)), level.title, level.tone);
        card.on_click.add(manager, &LevelsManager::LoadGame, i + 1);
        // These lists run in step: entry i of each belongs to card i. Add to all four together, or
        // a press could pick another dish's scene or variant. LoadGame is given i + 1, so levels
        // count from 1.
        manager.levelBtns.push_back(card.object());
        manager.sceneNames.push_back(level.scene);
        manager.setConstant.push_back(level.variant);
        manager.donutType.push_back(level.donut_path);
    }
}

// The seven pages share out the cards that do not fit on the first.
std::vector<int> page_positions() {
    const int in_view = cards_in_view();
    std::vector<int> positions;
    for (int page = 0; page < kPages; ++page) {
        // With 13 dishes and 4 in view, 9 cards are left over for 6 steps of 1.5, so the pages
        // start at cards 0, 2, 3, 5, 6, 8 and 9. The last page thus ends exactly on the last card.
        const float first_card = std::round(float(page) * (kHubDishCount - in_view) / (kPages - 1));
        // Brings the middle of the page's cards to x = 0: for cards 0 to 3 the strip goes to -327.
        // Half a pitch is 109, a whole number, so nothing is lost in the int.
        positions.push_back(-(first_card + (in_view - 1) / 2.f) * kCardPitch);
    }
    return positions;
}

Button& add_arrow(Object& canvas, std::string name, float side) {
    const float x = cards_in_view() * kCardPitch / 2 + kArrowRoom / 2;
    Button& arrow = add_round_button(canvas, std::move(name), Icon::Next, {side * x, kCardsY}, {.diameter = 114});
    // A negative x scale mirrors the Next picture, so one icon serves both arrows.
    arrow.object().set_local_scale({side * kArrowScale, kArrowScale, 1});
    return arrow;
}

PanelNavigation& add_navigation(Object& canvas, Object& strip) {
    PanelNavigation& navigation = canvas.add_child("Navigation").add<PanelNavigation>();
    navigation.GamePlayPanel = strip;
    navigation.positions = page_positions();
    navigation.duration = kPageSeconds;
    navigation.anim = Ease::InOutSine;
    navigation.leftArrow = add_arrow(canvas, "LeftArrow", -1);
    navigation.rightArrow = add_arrow(canvas, "RightArrow", 1);
    navigation.leftArrow->on_click.add(navigation, &PanelNavigation::Left);
    navigation.rightArrow->on_click.add(navigation, &PanelNavigation::Right);
    strip.set_local_position({navigation.positions[0], kCardsY, 0});
    return navigation;
}

}  // namespace

void build_hub(Object& root) {
    add_bakery_sound(root);
    add_stage(root, meadow_picture(canvas_size()));
    const Interface ui = add_interface(root);
    add_tablecloth(ui.canvas, 120);
    add_greeting(root, ui.canvas, ChefLook::Poppy, "What shall we", "cook today?");

    LevelsManager& manager = root.add_child("LevelsManager").add<LevelsManager>();
    manager.loading = add_loading_panel(root);
    Object& strip = ui.canvas.add_child("Strip");
    add_cards(strip, manager);
    PanelNavigation& navigation = add_navigation(ui.canvas, strip);

    add_corner_button(ui.canvas, "HubBakery", Icon::ChefHat, Anchor::kTopRight, 0, {.diameter = 80, .tone = kOrange})
        .on_click.add([] { load_scene(kSelectionScene); });
    add_corner_button(ui.canvas, "HubHome", Icon::Home, Anchor::kTopLeft, 0, {.diameter = 80}).on_click.add([] {
        load_scene(kMainMenuSceneIndex);
    });

    // An even count has no card in the middle, so the hint takes the one just left of it, at -109.
    const float middle_card_x = cards_in_view() % 2 ? 0 : -kCardPitch / 2;
    hint_tap(ui.hints, {ui.canvas, {middle_card_x + 58, kCardsY + 4, 0}}).shown_while([&navigation] {
        return navigation.selectedIndex == kPages - 1 && !navigation.navigating;
    });
}
