#include "content/props/food/fillings.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/stove.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/strewing.h"
#include "content/props/tipping.h"
#include "content/props/ui/bars.h"
#include "content/scenes/candy/sweet_shop.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/blob_shadow.h"
#include "games/candy/melting.h"

namespace {

constexpr float kStoveWidth = 2.5f, kPotRadius = 1;
constexpr float kCandyLevel = .8f;
// The components' moves in a pot and in the bowl are a few hundredths long.
constexpr float kMeltFrame = 80;
// The top of the stove, where a pot's middle stands; the pouring places are reckoned from here as
// well.
constexpr Vec3 kHob = kCandyStove + Vec3(0, kStoveHeight* kStoveWidth, 0);
constexpr Vec3 kBesideStove = kCandyStove + Vec3(2.75f, 0, -.4f), kOffToTheRight{6.5f, 0, 0};

// The bowl and the pots can only arm a pizza switch. That one has no knob here; showing its hint arms ours.
struct ArmingRelay : Component {
    Ref<Object> knob;
    void on_update() override {
        knob->send("CanIntract");
        // Hiding itself limits it to one message per showing, and lets the next showing send
        // another.
        object().hide();
    }
};

Model candy_button(Tint color) { return Model(ball({.15f, .07f, .15f}, 8), {color, .6f}); }

// About 1.1 across and 0.65 high, standing on y = 0.
Model button_heap(Tint color) {
    Model m;
    for (int layer = 0; layer < 4; ++layer) {
        // The heap swells and then narrows: the layers' radii are .42, .54, .53 and .37.
        const float radius = layer < 2 ? .42f + layer * .12f : .85f - layer * .16f;
        const Model button = candy_button(color.deeper(layer % 2 * .15f));
        m.add(strewn(button, radius * 24, radius, layer + 1, 35), at(0, .27f + layer * .12f, 0));
    }
    return m;
}

// Links to parts that belong to the scene, so a copy of this still means the same pot.
struct MeltingPot {
    PotParent& pot;
    Object& look;  // full-sized
};

MeltingPot add_pot(const SweetShop& shop, const char* name, Tint enamel, Tint candy, StoveBtn& armer) {
    // An apple is dipped a little to the right of the object's origin.
    const Vec3 middle = AppleCollider::kInPot * Vec3(1, 0, 1);
    // The offset is in small units, so it is multiplied by the frame to set the object back. The
    // look then stands at middle inside that frame, and the two cancel: the pot itself ends up
    // exactly on kHob.
    Object& object = shop.root.add_child(name, {.at = kHob - middle * kMeltFrame, .scale = Vec3(kMeltFrame)}).hide();
    object.layer = kUntouchableLayer;
    // Tinted inside too, or white candy would not show.
    const Model model = pot(kPotRadius, enamel).tint(enamel.paler(.6f));
    Object& look = add_standing(object, "Pot", {.at = middle, .scale = Vec3(1 / kMeltFrame)}, model);
    look.require<BlobShadow>().ground = 0;

    auto& pot = object.add<PotParent>();
    pot.stoveBtn = armer;
    pot.moveAwayPos = kDippingPlace + kUp * 6.f;
    // Divided by the frame, so that the box measures 1.3 by 5 by 4 in the scene. It starts
    // switched off.
    pot.boxCollider = object.add<BoxCollider>(Vec3(1.3f, 5, 4) / kMeltFrame, kUp * 2.f / kMeltFrame);
    pot.boxCollider->as_trigger().disable();
    // It keeps the pot's width as it rises.
    Object& melted = look.add_child("Melted", {.scale = {1, 0, 1}});
    Object& surface = add_model(look, "Candy", {}, swirled_batter(kPotRadius * kPotInnerRadius, candy));
    ParticleSystem& steam = add_particles(look, kUp * kCandyLevel, rising_steam(.7f));
    // This runs long after the function has returned, so what it captures by reference must be a
    // reference to something in the scene, not a plain local value.
    every_step(look, [&] {
        // The height scale of the empty Melted object serves as the level, from 0 for empty to 1
        // for full. At .5 the surface stands at .4, half of kCandyLevel; below .1 it is hidden,
        // and the steam stops once the level reaches 1.
        const float risen = melted.local_scale().y;
        surface.set_active(risen > .1f).set_local_position(kUp * kCandyLevel * risen);
        surface.set_local_scale(glm::mix(.85f, 1.f, ramp(.1f, .3f, risen)))
            .set_local_angles(kUp * time_since_scene_load() * 25.f);
        steam.emission = risen > .2f && risen < 1;
    });
    pot.meltedItem = melted;
    return {pot, look};
}

Object& add_candy_bowl(const SweetShop& shop, const MeltingPot& first, StoveBtn& armer) {
    constexpr float kRadius = .85f, kTilt = 85;
    Object& object = shop.root.add_child("CandyBowl", {kBesideStove + kOffToTheRight}).hide();
    object.add<BoxCollider>(Vec3(1.8f, 1.1f, 1.6f), kUp * .5f);
    const Vec3 over_pot = pouring_place(kHob + kUp * 1.05f, FirstMeltedItems::kPiecesOverRim * kMeltFrame, kTilt);
    // The offset is taken from the place beside the stove, where the bowl pours from, and not from
    // its starting place further right.
    Object& look = add_tipping_look(object, kTilt, kTilt, over_pot - kBesideStove);
    add_standing(look, "Look", {}, mixing_bowl(kRadius, 0xB896FF));

    auto& bowl = object.add<FirstMeltedItems>();
    // The pieces hang inside an enlarged frame so that the component can move them in its small
    // units; the model under them is scaled back to full size.
    bowl.item = look.add_child("Frame", {.scale = Vec3(kMeltFrame)}).add_child("CandyPieces");
    add_model(bowl.item, "Model", {.at = kUp * .1f / kMeltFrame, .scale = Vec3(1 / kMeltFrame)},
              button_heap(shop.recipe.first_coat));
    bowl.initialPos = kBesideStove;
    bowl.moveAwayPos = kBesideStove + kUp * 8.f;
    bowl.rotateValue = {0, 0, kTilt};
    bowl.potParent = first.pot.object();
    bowl._potParent = first.pot;
    bowl._stoveBtn = armer;
    hint_tap(shop.ui.hints, {object, kUp * .5f}).shown_while([&] { return bowl.canIntract && !is_tweening(object); });
    return object;
}

Object& add_candy_box(const SweetShop& shop, const MeltingPot& second, Object& knob) {
    constexpr float kHeight = 1.45f, kTilt = 105, kPourSeconds = 3;
    const Tint candy = shop.recipe.second_coat;
    // The box's origin is its middle, so it turns about that point and its collider needs no
    // offset. The look is lowered by the same half height to put its foot on the ground.
    const Vec3 middle = kUp * kHeight / 2.f, spout{-.25f, kHeight / 2, 0}, stands = kBesideStove + middle;
    Object& object = shop.root.add_child("CandyBox", {stands + kOffToTheRight}).hide();
    object.add<SphereCollider>(.95f);
    Object& look =
        add_tipping_look(object, kTilt, kTilt, pouring_place(kHob + Vec3(.1f, 1.55f, 0), spout, kTilt) - stands);
    add_standing(look, "Look", {-middle}, tin(kHeight, {"Candy", Emblem::Star, 0xFF6FA0}, candy));

    ParticleRecipe pieces = falling_sprinkles(.25f, kHob.y + .3f);
    pieces.mesh = share(candy_button({}).scale(3.3f).merged());
    pieces.colors = {candy};
    pieces.size = {.9f, 1.1f};
    pieces.rate = 30;

    auto& box = object.add<CandyBox>();
    box.initialPos = stands;
    box.moveAwayPos = stands + kOffToTheRight;
    box.rotateValue = {0, 0, kTilt};
    // At 120 additions a second this is 1/360 each, which fills the bar from 0 to 1 in three
    // seconds.
    box.addAmount = 1 / (kPourSeconds * 120);
    box.particle = add_particles(look, spout, pieces).object().hide();
    // The box and the second pot share this one heap: the box scales it up from nothing, and the
    // pot has it as the item to melt.
    box.bowlItemToScale = second.pot.itemToMelt = second.look.add_child("CandyPieces", {.scale = Vec3(0)});
    add_model(box.bowlItemToScale, "Model", {.scale = {1.3f, 1.2f, 1.3f}}, button_heap(candy));
    box.methodGO = knob;
    // The same message that ArmingRelay sends to the knob. It goes by name, so the compiler will
    // not catch a misspelling.
    box.methodToCall = "CanIntract";
    const FillBar bar = add_fill_bar(shop.ui.canvas, "CandyBar", {.icon = Icon::Heart});
    box.barGO = bar.object;
    box.fill = bar.fill;
    hint_hold(shop.ui.hints, object).shown_while([&] { return box.canIntract && !is_tweening(object); });
    return object;
}

}  // namespace

void add_melting_station(const SweetShop& shop) {
    MANAGER_HalloweenCandy& manager = shop.manager;
    const StoveParts stove = add_stove(shop.root, {kCandyStove}, kStoveWidth, 0xFF8FB5);
    Object& knob = stove.knob.object;
    knob.name = "StoveKnob";
    knob.add<SphereCollider>(stove.knob.radius * 1.7f);

    // This switch and the armer below are different types despite the shared name: the knob
    // carries the one from candymaker, while the pots and the bowl take the other.
    auto& button = knob.add<candymaker::StoveBtn>();
    manager._stoveBtn = button;
    button.manager = manager.object();
    button.mat = stove.knob.material;
    button.texButtonOn = stove.knob.on;
    button.texButtonOff = stove.knob.off;
    button.particleGO = stove.flame.set_local_scale({1.2f, .8f, 1.2f});
    button.hintGO = hint_tap(shop.ui.hints, knob).hidden();

    auto& armer = stove.object.add_child("Arming").add<StoveBtn>();
    // It must start hidden, or the relay would arm the knob before a pot or the bowl had asked for
    // it.
    armer.hintGO = armer.object().add_child("Relay").hide();
    armer.hintGO->add<ArmingRelay>().knob = knob;

    const MeltingPot first = add_pot(shop, kFirstPotName, 0x5FD3C0, shop.recipe.first_coat, armer);
    const MeltingPot second = add_pot(shop, kSecondPotName, 0xB896FF, shop.recipe.second_coat, armer);
    button._firstPotParent = first.pot;
    button._secondPotParent = second.pot;
    manager.potFirstMelted = first.pot.object();
    manager.potSecondMelted = second.pot.object();
    manager.potAfterFirstMeltedPos = shop.add_marker({kDippingPlace});
    manager.bowlFirstMeltedItem = add_candy_bowl(shop, first, armer);
    manager.candyBox = add_candy_box(shop, second, knob);
}
