// Mixing the dough and letting it rise.
#include "content/props/food/fillings.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/mixer.h"
#include "content/props/ui/bars.h"
#include "content/props/ui/typesetting.h"
#include "content/scenes/burger/bun/bun.h"
#include "content/sound/effects.h"
#include "engine/animation/clip_player.h"
#include "engine/tween/tween_component.h"
#include "games/burger/bun_machines.h"

namespace Burger {

namespace {

constexpr float kMixerHeight = .205f;
constexpr Vec3 kMixerPlace = on_counter(.353f, 1.07f);
// Brings the machine's fixed bowl places to where the mixer stands.
constexpr Vec3 kBowlFrame = (kMixerPlace - Burger_BlenderMachine::kBowlIn) * Vec3(1, 0, 1);
// Far enough left of the mixer that its view on the widest screens leaves out the props here.
constexpr Vec3 kRisingPlace = on_counter(-.52f, 1.02f);
// The model below is divided by kRisenDough, so this is a scale on the same footing as that
// constant. At 12.5 against 14.6 the unrisen dough is about 86% as high, in proportion, as it is
// wide.
constexpr Vec3 kUnrisen{14.6f, 12.5f, 14.6f};
// Both the shrinking of the unmixed contents and the growth of the dough take this long, so one
// seems to turn into the other.
constexpr float kMixingTime = 4.8f;

// Contents and dough are both children of the mixture, so a single spin turns them together. The
// contents must therefore already hang on their parent when this runs. Spin and shrinking start
// disabled and are handed to the button, which holds them for the mixing.
void add_mixing(Burger_BlenderButton& button, BunMakingManager& manager, Object& contents) {
    Object& mixture = *contents.parent();
    button._tweenRotOfBowlMixture = add_spin(mixture, {0, 360, 0}, 1.1f);
    button._tweenRotOfBowlMixture->disable();

    auto& shrink = contents.add<ScaleTween>();
    shrink.from = Vec3(1);
    shrink.to = Vec3(.6f);
    shrink.duration = kMixingTime;
    shrink.ease = Ease::InQuad;
    shrink.disable();
    button._scaleTweenOfBowlItems = shrink;

    // Showing the dough is what starts its growth, from .4 to full size, so it has to stay hidden
    // until the mixing.
    Object& dough = mixture.add_child("Dough", {.at = kUp * .018f, .scale = Vec3(.4f)}).hide();
    when_shown(dough, [&dough] { resize(dough, Vec3(1), kMixingTime, Ease::OutSine); });
    button.doughMadeGO = dough;
    // The rise has its own object because the scale of the outer one is already in use: it grows
    // during mixing and shrinks later as balls are taken to the tray. The two scales multiply
    // without overwriting each other.
    manager.bowlDough = dough.add_child("Rising", {.scale = kUnrisen});
    add_model(manager.bowlDough, "Model", {.scale = 1.f / BunMakingManager::kRisenDough}, dough_ball(.065f, kDough));
}

}  // namespace

// The button needs the machine and the machine the button, so both are made before they are
// linked. The dough exists only once add_mixing has filled in doughMadeGO, hence that call comes
// before the return.
Object& add_blender_station(const Stage& stage, BunMakingManager& manager, Object& contents) {
    // The machine works with fixed bowl places. Under this frame kBowlIn comes out at the mixer's
    // own x and z, while the height is left alone because the frame's y is zero.
    manager.bowl->set_parent(stage.root.add_child("BowlFrame", {kBowlFrame}));
    manager.bowlBlender = stage.marker(kBowlFrame + Burger_BlenderMachine::kBowlOut);
    manager.camBlender = stage.station({kMixerPlace + Vec3(-.03f, .097f, -.06f), .425f, 24});
    // Props on its right would stand at the very edge of the dough balls' view on the widest screens, where the lens
    // stretches them.
    dress_station(stage, kMixerPlace.x - .035f, .3f, 1, DressedSides::Left);

    const MixerParts mixer = add_stand_mixer(stage.root, {kMixerPlace}, {.height = kMixerHeight, .color = 0xB896FF});
    mixer.head.name = "BlenderHead";
    auto& machine = mixer.head.add<Burger_BlenderMachine>();
    machine._blenderCollider = mixer.head.add<BoxCollider>(mixer.head_size);
    machine.blenderAnchor = mixer.hinge;
    machine.bowlGO = manager.bowl;
    machine._manager = manager;
    machine.hintToHookupMachine = hint_swipe(stage.ui.hints, mixer.head, {0, 110}).hidden();
    machine.hintToHookDownMachine = hint_swipe(stage.ui.hints, mixer.head, {0, -110}).hidden();
    sound_while(mixer.head, effects::tool_begin, [&machine] { return machine.isHookedUp; });
    // Being hooked down is not enough for this sound: it stays silent for as long as isFirstTime
    // is set.
    sound_while(mixer.head, effects::tool_end, [&machine] { return machine.isHookedDown && !machine.isFirstTime; });
    manager.blenderMachineGO = mixer.head;

    auto& button = mixer.power.object.add<Burger_BlenderButton>();
    button.boxCollider = make_pressable(mixer.power, "BlenderSwitch");
    button.boxCollider->disable();
    button._matOfButton = mixer.power.material;
    button.texBtnOn = mixer.power.on;
    button.texBtnOff = mixer.power.off;
    button.blenderButtonHint = hint_tap(stage.ui.hints, mixer.power.object).hidden();
    button._tweenRotOfMotor = mixer.beater_spin;
    button._blenderMachine = machine;
    machine._blenderButton = button;
    add_mixing(button, manager, contents);
    return button.doughMadeGO;
}

// The dial and the clip that fills it are separate objects, both hidden and both held by the
// manager. Showing the inner one starts the clip.
void add_rise(const Stage& stage, BunMakingManager& manager) {
    manager.bowlWait1Hour = stage.marker(kRisingPlace);
    manager.camWait1Hour = stage.station({kRisingPlace + kUp * .08f, .32f, 16});
    add_model(stage.root, "Doily", {kRisingPlace}, doily(.11f));
    dress_station(stage, kRisingPlace.x, .22f, 2);

    const FillBar dial = add_timer_dial(stage.ui.canvas, "RiseTimer");
    add_text(dial.object, "Words", "1 hour", typesetter({150, 50}, outlined(38, palette::kOrange)), {135, 0});
    manager.timerBase = dial.object.hide();

    constexpr float kTime = BunMakingManager::kRiseTime;
    Clip hour("Hour", kTime);
    hour.field(dial.fill, dial.fill.fill_amount, {{0, 0}, {kTime, 1, Ease::Linear}});
    // The ticks begin at 0 and stop short of the end: a time of 3 would give six, the last at 2.5.
    for (float tick = 0; tick < kTime; tick += .5f) hour.call(tick, [] { sounds().PlaySettingButtonClickedSound(); });
    manager.timer = dial.object.add_child("Hour").hide();
    manager.timer->add<ClipPlayer>().add(std::move(hour)).plays_when_shown = true;
}

}  // namespace Burger
