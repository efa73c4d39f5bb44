// The bars of sticks, faces and plates, and the plate itself.
#include "content/props/food/bakes.h"
#include "content/props/food/fruit.h"
#include "content/props/food/sweets.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/side_bar.h"
#include "content/scenes/candy/sweet_shop.h"
#include "engine/render/blob_shadow.h"
#include "games/candy/side_bars.h"

namespace {

constexpr int kPictureSize = 160;
// The plate carries this tag and the dish bar looks for it.
constexpr const char* kPlateTag = "Plate";
constexpr std::array<Tint, kChoices> kPlateColors{0xFF9DBE, 0x7CD0FF, 0xFFD957, 0xB896FF, 0x7FE0B8, 0xFFA35C};

TexturePtr stick_pattern(int index) {
    return paint(64, 128, [index](Painter& p) {
        p.background(palette::kWhite);
        for (int stripe = -2; stripe < 8; ++stripe) {
            const float y = stripe * 24;
            // A stripe climbs 24 across the picture's width of 64, which is also the distance
            // between stripes, so the lines meet where the picture closes round the stick. The
            // last choice cycles through six colours, and adding 6 keeps the remainder from going
            // negative: stripe -2 takes colour 4.
            p.line({{-64, y - 24}, {128, y + 48}})
                .stroke(candy_color(index < kChoices - 1 ? index : (stripe + 6) % 6), 13);
        }
    });
}

// Index -1 is the plain plate that the apples arrive on.
Model platter(int index) {
    const TexturePtr pattern = paint(384, 384, [index](Painter& p) {
        const Tint color = index < 0 ? Tint(0xF0EAFA) : kPlateColors.at(index);
        p.background(color).circle(192, 192, 138).fill(color.paler(.5f));
        // Sixteen motifs sit 164 from the middle, between the pale disc, which ends at 138, and
        // the edge at 192. The plain plate skips the loop.
        for (int i = 0; i < 16 && index >= 0; ++i) {
            const Vec2 at = 192.f + 164.f * Vec2(std::cos(i * kTau / 16), std::sin(i * kTau / 16));
            // Hearts go on plates 0 and 3, stars on 1 and 4, dots on 2 and 5.
            index % 3 == 0   ? p.heart(at.x, at.y, 14)
            : index % 3 == 1 ? p.star(at.x, at.y, 16)
                             : p.circle(at.x, at.y, 10);
            p.fill(palette::kWhite);
        }
    });
    const float r = kPlatterRadius, floor = kPlatterFloor;
    // The outline runs out along the underside, up over the rim and back in along the floor to the
    // middle, which closes the dish.
    Shape dish = lathe({{0, 0},
                        {r * .9f, 0},
                        {r, floor * 1.5f},
                        {r * .98f, floor * 2.2f},
                        {r * .9f, floor},
                        {r * .8f, floor},
                        {0, floor}},
                       48, 1, fluted(12, index % 2 ? 0 : .025f));
    // The picture is laid over the full width of the dish, so its 192 from middle to edge matches
    // the radius.
    return Model(dish.map_from_above(Vec2(2 * r)), Finish(pattern, .5f));
}

Object& add_plate(const SweetShop& shop) {
    // Waits hidden, 8.5 to the right of the place that platePos marks.
    Object& plate = shop.root.add_child("Plate", {kPlatePlace + Vec3(8.5f, 0, 0)}).hide();
    plate.tag = kPlateTag;
    plate.add<BlobShadow>(kPlatterRadius * 1.2f);
    plate.add<BoxCollider>(Vec3(2 * kPlatterRadius, 1, 2 * kPlatterRadius), kUp * .3f).as_trigger();
    auto& changer = plate.add<AppleFaceChange>();
    changer.manager = shop.manager.object();
    changer.methodToCall = "PlateAssigned";
    // The plain plate comes first and is the one shown, so choice i is found at i + 1, just as
    // with the faces.
    for (int i = -1; i < kChoices; ++i)
        changer.faces.push_back(add_model(plate, "Platter", {}, platter(i)).set_active(i < 0));
    shop.manager.platePos = shop.add_marker({kPlatePlace});
    return plate;
}

// Something the child has to do: where the hand should point, and how to tell that it is done.
struct Goal {
    HintPoint place;
    std::function<bool()> is_met;
};

// `choose` stores the item's choice in the bar. The hand shows a drag to each goal in turn.
template <class Bar>
Bar& add_bar(const SweetShop& shop, const std::string& name, const Tone& tone, const std::vector<TexturePtr>& pictures,
             std::function<void(Bar&, int)> choose, const std::vector<Goal>& goals) {
    const SideBar side = add_side_bar(shop.ui.canvas, name, pictures, {.edge = SideBarLook::Edge::Left, .tone = tone});
    auto& bar = side.object.hide().add<Bar>();
    bar.canIntract = true;
    // Held 2 in front of the camera as its child, so the dragged picture moves with the view. The
    // camera must therefore exist before a bar is added.
    Object& in_hand = shop.manager.cameraGO->add_child(name + "InHand", {{0, 0, 2}}).hide();
    bar.imgToMove = in_hand;
    bar.sr = in_hand.add<SpriteRenderer>(nullptr, .36f);
    for (int i = 0; i < kChoices; ++i) {
        side.items[i].events.on_down.add([&bar, choose, i, &image = side.items[i].image] {
            // The choice is stored before the drag begins, so the bar already knows what is in
            // hand.
            choose(bar, i);
            bar.ObjectPointerDown(image);
        });
    }
    for (int i = 0; i < std::ssize(goals); ++i) {
        // Goal i is shown with item i, so there may be no more goals than items. The goals are
        // copied because the condition is asked long after this function has returned.
        hint_drag(shop.ui.hints, side.items[i].object, goals[i].place).shown_while([&object = side.object, goals, i] {
            const auto next = std::ranges::find_if(goals, [](const Goal& goal) { return !goal.is_met(); });
            // The hint belongs to the first goal that is not met. With the first of three apples
            // done, the hand goes from item 1 to apple 1. Once every goal is met the search ends
            // past the last index, and no hint matches.
            return next - goals.begin() == i && !is_tweening(object);
        });
    }
    return bar;
}

Object& add_done_button(const SweetShop& shop, std::string name, void (MANAGER_HalloweenCandy::*action)()) {
    Button& button = add_corner_button(shop.ui.canvas, std::move(name), Icon::Tick, Anchor::kBottomRight);
    button.on_click.add(shop.manager, action);
    hint_tap(shop.ui.hints, button.object());
    return button.object().hide();
}

// Makes one goal per apple, in the order of the manager's list. The test is a plain function
// pointer, so a lambda given here cannot capture anything.
std::vector<Goal> each_apple(const SweetShop& shop, bool (*is_met)(const AppleCollider&)) {
    std::vector<Goal> goals;
    for (AppleCollider& apple : shop.manager.appleCollider) {
        goals.push_back({{apple.object(), kUp * .55f}, [&apple, is_met] { return is_met(apple); }});
    }
    return goals;
}

Object& add_stick_bar(const SweetShop& shop) {
    std::vector<TexturePtr> patterns, pictures;
    for (int i = 0; i < kChoices; ++i) {
        // Copied and not held by reference, since the vector may move its elements when it grows.
        const TexturePtr pattern = patterns.emplace_back(stick_pattern(i));
        const auto stick = [pattern] { return Model().add(capsule(.1f, 1, 12), at().roll(-35), Finish(pattern, .6f)); };
        pictures.push_back(portrait(kPictureSize, stick, Vec3(0)));
    }
    // The patterns are copied into the handler, which needs them for as long as the bar is in use.
    auto& bar = add_bar<SidebarStrawStickTexture>(
        shop, "Stick", palette::kPink, pictures, [patterns](auto& sticks, int i) { sticks.ChangeTexture(patterns[i]); },
        each_apple(shop, [](const AppleCollider& apple) { return apple.strawAssigned; }));
    bar.sideBar = bar.object();
    return bar.object();
}

// The first of a changer's variants is the one it starts with, which the bar does not offer.
Object& add_variant_bar(const SweetShop& shop, const std::string& name, const Tone& tone,
                        const std::vector<TexturePtr>& pictures, const std::vector<Goal>& goals, const char* tag,
                        const char* message) {
    // Skips the starting variant: the first picture selects variant 1.
    auto& bar = add_bar<SidebarAppleFace>(
        shop, name, tone, pictures, [](auto& variants, int i) { variants.ChangeFace(i + 1); }, goals);
    bar.colliderTag = tag;
    bar.methodToCall = message;
    return bar.object();
}

}  // namespace

void add_choice_bars(const SweetShop& shop) {
    using Manager = MANAGER_HalloweenCandy;
    Manager& manager = shop.manager;
    // Has to come first, because the plate's goal below reads plateParent.
    manager.plateParent = add_plate(shop);

    std::vector<TexturePtr> faces, plates;
    for (int i = 0; i < kChoices; ++i) {
        const auto sample = [face = shop.faces[i], coat = shop.recipe.second_coat] {
            // The sample wears the second coat, so the face is pictured on the colour that a twice
            // dipped apple has.
            return apple(1, coat).add(candy_coat(1, coat)).add(candy_face(1, face));
        };
        faces.push_back(portrait(kPictureSize, sample, {8, 0, 0}));
        plates.push_back(portrait(kPictureSize, [i] { return platter(i); }, {65, 0, 0}));
    }
    const auto has_face = [](const AppleCollider& apple) { return apple._appleFaceChange->isAssigned; };
    // A single goal, so the hand drags the first dish only and stops once any dish has been
    // assigned. It points 1.2 in front of the plate's middle.
    const Goal plate{{manager.plateParent, {0, 0, -1.2f}},
                     [&changer = manager.plateParent->require<AppleFaceChange>()] { return changer.isAssigned; }};
    manager.strawBar = add_stick_bar(shop);
    manager.faceBar = add_variant_bar(shop, "Face", palette::kOrange, faces, each_apple(shop, has_face), kAppleTag,
                                      "ChangeAppleFace");
    manager.plateBar = add_variant_bar(shop, "Dish", palette::kBlue, plates, {plate}, kPlateTag, "ChangeFace");

    manager.strawDoneBtn = add_done_button(shop, "SticksDone", &Manager::StrawDoneButton);
    manager.faceDoneBtn = add_done_button(shop, "FacesDone", &Manager::FaceDoneButton);
    manager.plateDoneBtn = add_done_button(shop, "PlateDone", &Manager::PlateDoneButton);
}
