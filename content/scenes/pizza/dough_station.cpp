// The bowl, the stand mixer, the pan and the rolling pin.
#include "content/props/food/fillings.h"
#include "content/props/food/savouries.h"
#include "content/props/kitchen/mixer.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/kitchen/vessels.h"
#include "content/scenes/pizza/tools.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr float kDoughRadius = .85f;
// Where the bowl's pour sets the dough down.
constexpr Vec3 kPanAtFirst{11.34f, Bowl::kRollingPlace.y, 12.48f};
// Makes the collider sizes that the pan's component sets as wide as the pizza.
constexpr Vec3 kPanScale{2.2f, 1, 2.2f};
constexpr float kPanThickness = .03f;
// Progress is counted over this many steps, with x and z gaining half a unit for each: 240 in all.
constexpr float kRollingSteps = 480;
constexpr float kPinLength = 4.4f;

// The bowl follows a finger only above the counter. Hopping up at the press, before the finger takes hold, lets it
// follow one that heads straight across for the pan.
class HopWhenPressed : public Component {
    void on_press() override {
        // Looked up at the press, because this component is added to the object before the `Bowl`
        // is.
        const Bowl& bowl = object().require<Bowl>();
        if (!bowl.canTransferMixture || bowl.isCollided) return;
        const Vec3 at = object().position();
        object().set_position({at.x, std::max(at.y, Bowl::kCounterTop + .8f), at.z});
    }
};

void add_mixer(const Pizzeria& pizzeria, Object& contents, Object& mixture, Object& dough) {
    // Scales the whole mixer so that the bowl it is modelled for comes out as wide as the dough
    // bowl.
    constexpr float kHeight = kDoughBowlRadius / kMixerBowlRadius;
    const Vec3 place{Bowl::kInMixer.x, kPizzeriaTop + .04f, Bowl::kInMixer.z};
    const MixerParts mixer = add_stand_mixer(pizzeria.root, {place}, {.height = kHeight});
    Object& hints = pizzeria.ui.hints;

    mixer.head.name = "MixerHead";
    auto& head = mixer.head.add<BlenderMachine>();
    head._manager = pizzeria.manager;
    head.canIntract = true;
    head.blenderAnchor = mixer.hinge;
    head.bowlGO = pizzeria.manager._bowl->object();
    head.hintToHookupMachine = pizzeria.manager.hintMachineHookUp = hint_swipe(hints, mixer.head, {0, 110}).hidden();
    head.hintToHookDownMachine = hint_swipe(hints, mixer.head, {0, -110}).hidden();
    head._blenderCollider = mixer.head.add<BoxCollider>(mixer.head_size);
    head._blenderCollider->disable();
    // The head starts with its collider off and takes no swipe until the hint to raise it appears.
    when_shown(head.hintToHookupMachine, [&head] { head._blenderCollider->enable(); });
    // Remembers the last state, so the sound plays on the one step where the head goes up or down,
    // both ways.
    every_step(mixer.head, [&head, &sounds = pizzeria.sounds, was_up = false]() mutable {
        if (std::exchange(was_up, head.isHookedUp) != head.isHookedUp) sounds.PlayOvenDoorSound();
    });

    mixer.power.object.name = "MixerSwitch";
    auto& button = mixer.power.object.add<BlenderButton>();
    head._blenderButton = button;
    button._blenderMachine = head;
    button._matOfButton = mixer.power.material;
    button.texBtnOn = mixer.power.on;
    button.texBtnOff = mixer.power.off;
    // The box is 2.8 radii wide against the button's 2, which leaves a finger .4 of a radius to
    // spare on either side.
    button.boxCollider = mixer.power.object.add<BoxCollider>(Vec3(mixer.power.radius * 2.8f));
    button.boxCollider->disable();
    button.blenderButtonHint = hint_tap(hints, mixer.power.object).hidden();
    sound_on_press(mixer.power.object, pizzeria.sounds._BtnButtonTap);
    button._tweenRotOfMotor = mixer.beater_spin;
    // Turns `contents`, the parent of both the loose mixture and the dough, so the two spin as one
    // while they change places.
    button._tweenRotOfBowlMixture = add_spin(contents, {0, 360, 0}, .8f);
    button._tweenRotOfBowlMixture->disable();
    button.doughMadeGO = dough;

    // Shrinks only the mixture, about the bowl's origin, so it sinks as well: the water goes from
    // .72 high to .32. The ease starts slowly; halfway through the time the scale is still .86.
    auto& kneaded_in = mixture.add<ScaleTween>();
    kneaded_in.from = Vec3(1);
    kneaded_in.to = Vec3(.45f);
    kneaded_in.duration = 4.5f;
    kneaded_in.ease = Ease::InQuad;
    kneaded_in.disable();
    button._scaleTweenOfBowlItems = kneaded_in;
}

// The component counts in the scale of an unseen object; the lump that is seen spreads, and the pin sinks with it.
void add_rolling(const Pizzeria& pizzeria, Bowl& bowl, Object& on_pan) {
    const Model lump_model = dough_ball(kDoughRadius, kRawDough), pin_model = rolling_pin(kPinLength);
    // `thick` is how high the lump's top is at scale 1, and `pin_middle` how far the pin's
    // underside lies below its origin. Both come from the models, so changing a model keeps the
    // pin on the dough.
    const float thick = lump_model.extent().high.y, pin_middle = -pin_model.extent().low.y;
    // The starting scale, half the steps below the rolled width. The object below must start at
    // exactly this value, or progress would not begin at 0.
    const float unrolled = DoughRoller::kRolledWidth - kRollingSteps / 2;
    Object& dough = on_pan.add_child("DoughOnPan").hide();
    Object& amount = dough.add_child("Rolled", {.scale = {unrolled, kRollingSteps + 20, unrolled}});
    Object& lump = add_model(dough, "Lump", {}, lump_model);
    bowl.pizzaPanDough = pizzeria.manager.doughOriginal = dough;
    when_shown(dough, [&sounds = pizzeria.sounds] { sounds.PlayEggDropSound(); });

    // The pin's fixed run is half a unit nearer than the pan's middle.
    const Vec3 working{Bowl::kRollingPlace.x, kPizzeriaTop, 12};
    Object& object = pizzeria.root.add_child("RollingPin", {working + kUp * 7.f}).hide();
    // Shifted forward by .5 like the visible pin, so that the touch box stays around it.
    object.add<BoxCollider>(Vec3(kPinLength, 1.8f, 2.4f), Vec3(0, .9f, .5f));
    Object& look = add_model(object, "Model", {}, pin_model);
    auto& pin = object.add<DoughRoller>();
    pin._manager = pizzeria.manager;
    pin.doughToRoll = amount;
    pin.initialPos = working;
    pin.hintGO = hint_shake(pizzeria.ui.hints, {object, {0, 1, .5f}}, {0, 70}).hidden();
    bowl.doughRoller = object;

    every_step(object, [=, &object, &amount, &lump, &look, &sounds = pizzeria.sounds, before = 0.f]() mutable {
        // Runs from 0 to 1 as x climbs by 240; a gain of 60 gives .25. Overshoot is cut off at 1.
        const float rolled = std::min(1.f, (amount.local_scale().x - unrolled) * 2 / kRollingSteps);
        const float wide = glm::mix(1.f, kPizzaWidth / 2 / kDoughRadius, rolled);
        // The square root flattens the dough early: at a quarter of the rolling it has already
        // lost half the height it will lose.
        const float high = glm::mix(thick, .2f, std::sqrt(rolled));
        lump.set_local_scale({wide, high / thick, wide});
        // Follows the dough down, pressed in by a tenth of its height. The angle depends on z
        // alone, so the pin turns back when it moves back.
        look.set_local_position({0, high * .9f + pin_middle, .5f}).set_local_angles({object.position().z * 150, 0, 0});
        // Goes on only when progress has changed, so a resting pin is silent. Since progress stops
        // at 1, the closing sound plays once.
        if (std::exchange(before, rolled) == rolled) return;
        rolled < 1 ? keep_playing(sounds._pastryBagFold) : sounds.PlayDoneEffectSound();
    });
    when(
        object, [&pin] { return pin.canInteract; }, [&bowl] { bowl.object().hide(); });
}

}  // namespace

// Has to run before `add_dough_bowl`, which reads the pan and its collider from the manager and
// builds the dough on the object returned here.
Object& add_pizza_pan(const Pizzeria& pizzeria) {
    Object& object = pizzeria.root.add_child("PizzaPan", {.at = kPanAtFirst, .scale = kPanScale}).hide();
    auto& pan = object.add<PizzaPan>();
    // Tall and narrow at first: the bowl and the jar are dropped on it from above.
    pan._boxCollider = object.add<BoxCollider>(Vec3(1, 7, 1.5f), kUp * 3.f);
    pan._boxCollider->as_trigger();
    pizzeria.manager._pizzaPan = pan;
    pizzeria.manager.pizzaPan = object;

    // The flat floor reaches .93 of this radius, about .52 of the pizza's width, so a pizza with a
    // half-width of .5 lies inside the rim.
    const float r = kPizzaWidth * .56f;
    const Model model(lathe({{0, 0},
                             {r * .95f, 0},
                             {r, .1f},
                             {r * .97f, .13f},
                             {r * .93f, kPanThickness},
                             {r * .8f, kPanThickness},
                             {0, kPanThickness}},
                            40, 1),
                      glossy(0x6FC3F5));
    // Undoes the object's stretch, which is meant for the collider alone; without it the pan and
    // all that lies on it would be 2.2 times too wide.
    Object& look =
        add_model(object, "Pan", {.at = kUp * (kPizzeriaTop + .01f - kPanAtFirst.y), .scale = 1.f / kPanScale}, model);
    Object& on_pan = look.add_child("Pizza", {kUp * kPanThickness});

    // The raw look is a child of its own, so the oven can hide it under the baked crust without
    // hiding this parent.
    pizzeria.manager.doughModified = on_pan.add_child("Base").hide();
    pizzeria.manager.doughUnbaked =
        add_model(pizzeria.manager.doughModified, "RawBase", {}, pizza_base(kPizzaWidth, kRawDough));
    return on_pan;
}

// Returns the frame in which flour, water and the other ingredients collect. The flour station and
// the ingredients need both this frame and the bowl stored in the manager, so they are built
// later.
Object& add_dough_bowl(const Pizzeria& pizzeria, Object& on_pan) {
    MANAGER_PizzaMaking& manager = pizzeria.manager;
    Object& object = add_standing(pizzeria.root, "Bowl", {kSiftingPlace}, mixing_bowl(kDoughBowlRadius, 0xFF7A6E));
    add_kinematic_body(object);
    add_drop_zone(object, 1.6f);
    object.add<HopWhenPressed>();
    auto& bowl = object.add<Bowl>();
    manager._bowl = bowl;
    bowl.returningPos = Bowl::kByThePan;
    bowl.boxCollider = object.add<BoxCollider>(Vec3(2.5f, 1.4f, 2.5f), kUp * .7f);
    bowl.boxCollider->as_trigger().disable();
    bowl.pizzaPan = manager.pizzaPan;
    bowl.pizzaPanCollider = manager._pizzaPan->_boxCollider;
    sound_on_press(object, pizzeria.sounds._toolbeginSound);
    hint_drag(pizzeria.ui.hints, {object, kUp * .7f}, {manager.pizzaPan, kUp * .6f}).shown_while([&] {
        return bowl.canTransferMixture && !bowl.isCollided && is_camera_still(manager);
    });

    bowl.items = object.add_child("Items", {Bowl::kItemsInside});
    Object& contents = bowl.items->add_child("Contents");
    // Cancels the offset of `Items`, so heights in here are measured from the bowl's origin, while
    // the spin still turns about the point inside.
    Object& mixture = contents.add_child("Mixture", {-Bowl::kItemsInside});
    Object& dough = contents.add_child("Dough").hide();
    Object& lump = add_model(dough, "Lump", {kUp * -.17f}, dough_ball(kDoughRadius, kRawDough));
    // Swells from .3 to full size over 4 seconds, fast at first, filling the room the shrinking
    // mixture gives up.
    when_shown(dough, [&lump] { scale_from(lump, Vec3(.3f), {.time = 4, .ease = Ease::OutSine}); });
    bowl.dough = dough;

    add_mixer(pizzeria, contents, mixture, dough);
    add_rolling(pizzeria, bowl, on_pan);
    return mixture;
}
