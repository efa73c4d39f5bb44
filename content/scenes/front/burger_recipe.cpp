// A page that shows what is in a burger: its layers spring apart and together, and turn with the finger.
#include "content/art/attach.h"
#include "content/props/food/savouries.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/scenery.h"
#include "content/scenes/front/front.h"
#include "content/scenes/front/title_screen.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/look_towards_mouse.h"
#include "shell/level_switch_additive.h"
#include "shell/sausage_move.h"

using namespace palette;

namespace {

constexpr Vec3 kSite{100, 0, 0};  // out of sight of the menu's camera
// Layer i rises by i * 0.17 when the burger opens, so the bottom bun stays put and the top bun
// goes from 0.52 to 1.37.
constexpr float kGap = 0.17f;

struct Layer {
    const char* name;
    Tone tone;
    float height;  // in the closed burger
    Model model;
};

std::vector<Layer> layers() {
    Model tomatoes;
    // Three slices a third of a turn apart, joined into one model so that they move as a single
    // layer.
    for (int i = 0; i < 3; i++) tomatoes.add(tomato_slice(.58), at(polar(i * kTau / 3 + .8f, .23)));
    return {{"Bun", kOrange, .03, bun_bottom(1)},          {"Patty", kLilac, .19, patty(1.06)},
            {"Cheese", kGold, .35, cheese_slice(1.04)},    {"Tomato", kRed, .375, tomatoes},
            {"Lettuce", kGreen, .455, lettuce_leaf(1.12)}, {"Bun", kOrange, .52, bun_top(1)}};
}

Camera& add_page_camera(Object& root) {
    constexpr float kBackdropDistance = 12;
    Camera& camera =
        root.add_child("Camera", {.at = kSite + Vec3(0, 2.35f, -5.6f), .angles = {16, 0, 0}}).add<Camera>();
    camera.object().tag = kMainCameraTag;
    camera.object().add<AudioListener>();
    camera.field_of_view = 23.5f;
    camera.order = 1;
    // The view's height at distance d is 2 * d * tan(fov / 2), here 24 * tan(11.75 degrees), about
    // 4.99, so the sunburst just fills it from top to bottom.
    const float height = 2 * kBackdropDistance * std::tan(glm::radians(camera.field_of_view / 2));
    camera.object()
        .add_child("Backdrop", {.at = {0, 0, kBackdropDistance}})
        .add<SpriteRenderer>(sunburst_picture(canvas_size(), kMint), height);
    return camera;
}

// Sends every layer to the other of its two places.
class Stack : public Component {
public:
    std::vector<std::pair<Ref<susuage::Move>, Vec3>> other_places;
    Ref<Object> labels;

    void toggle() {
        // The binding is a reference, so each swap leaves the old target in the list for the next
        // call to bring back. The labels start shown with the open burger and flip along with it.
        for (auto& [layer, place] : other_places) std::swap(layer->pos, place);
        labels->set_active(!labels->is_shown());
    }
};

}  // namespace

void build_burger_recipe(Object& root) {
    const Camera& camera = add_page_camera(root);
    add_opening_shield(root);
    const Interface ui = add_interface(root);
    sway(add_image(add_anchor(ui.canvas, Anchor::kBottom), "Chef", chef_picture(ChefLook::Theo), {-300, 140}).object(),
         {.degrees = 1.5f, .period = 3});

    Object& burger = root.add_child("Burger", {.at = kSite});
    // The plate is no part of the stack: it turns with the burger but stays put when the layers
    // part.
    attach(burger, plate(.78));
    burger.add<LookTowardsMouse>().targetPoint = kSite + Vec3(0, 0, 1);
    Stack& stack = burger.add<Stack>();
    stack.labels = ui.canvas.add_child("Labels");
    for (int i = 0; Layer & layer : layers()) {
        auto& move = add_model(burger, layer.name, {.at = kUp * layer.height}, layer.model).add<susuage::Move>();
        // Layers are created closed and get the open place as their first target. `pos` includes
        // `kSite`, unlike `.at`, which counts from the burger. The cheese, with i = 2, goes from
        // 0.35 to 0.69.
        move.pos = kSite + kUp * (layer.height + i * kGap);
        move.canMove = true;
        stack.other_places.push_back({move, kSite + kUp * layer.height});
        // Labels stand an even 0.28 apart, wider than the 0.195 between the open cheese and
        // tomato, and the camera turns that height into a canvas y.
        const float y = screen_to_canvas(camera.world_to_screen(kSite + kUp * (0.1f + i * 0.28f))).y;
        // `i` goes up only here, after `pos` and `y` have used the old value.
        add_ribbon(stack.labels, layer.name, {290, y}, {170, 56}, layer.tone).add<PopIn>(0.2f + i++ * 0.08f);
    }
    Button& toggle = add_corner_button(ui.canvas, "Stack", Icon::Restart, Anchor::kBottomRight);
    toggle.on_click.add(stack, &Stack::toggle);
    toggle.on_click.add(hint_tap(ui.hints, {toggle.object(), {-30, 24, 0}}).object(), &Object::hide);

    LevelSwitchAdditive& closer = root.add_child("Closer").add<LevelSwitchAdditive>();
    closer.thisLevelName = kBurgerRecipeScene;
    add_corner_button(ui.canvas, "CloseRecipe", Icon::Previous, Anchor::kTopLeft, 0, {.diameter = 80})
        .on_click.add(closer, &LevelSwitchAdditive::LevelSwitch, std::string());
}
