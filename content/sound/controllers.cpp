/*
 * Creates the sound controllers and fills their fields with audio sources. The public builders
 * look for a live controller of the wanted type first, and wire a new one only when there is none.
 * All but add_sound_controller then hang a SceneSound under the scene's root and point it at one
 * of the controller's music sources. The wire overloads stack shared sets, basics under kitchen or
 * candy, and add what a single game needs.
 */
#include "content/sound/controllers.h"

#include "content/sound/effects.h"
#include "content/sound/tunes.h"
#include "engine/core/scenes.h"
#include "shell/sound/scene_sound.h"

namespace {

// Adds a fresh source to the controller's own object on each call, so two fields have separate
// sources even when they use the same clip.
AudioSource& effect(Component& controller, const AudioClipPtr& clip) {
    AudioSource& source = controller.object().add<AudioSource>();
    source.clip = clip;
    // The clip decides: one with a loop point above zero repeats, one with zero plays once.
    source.loop = clip->loop_from > 0;
    return source;
}

AudioSource& music(Component& controller, const AudioClipPtr& clip) {
    AudioSource& source = effect(controller, clip);
    // A tune repeats whatever its loop point says, so this overrides what effect has just set.
    source.loop = source.is_music = true;
    return source;
}

// `tune` becomes the game's own music. The menu tune gets a second source beside it, whichever
// game is being wired.
void wire_basics(BasicSounds& sounds, const AudioClipPtr& tune) {
    sounds._bgMusic = music(sounds, tune);
    sounds._BtnButtonTap = effect(sounds, effects::button_tap);
    sounds._doneEffect = effect(sounds, effects::step_done);
    sounds._settingsButtonClicked = effect(sounds, effects::settings_click);
    sounds._goodJob = effect(sounds, effects::good_job);
    sounds._finalDoneButton = effect(sounds, effects::final_done);
    sounds._weldoneButtonTap = effect(sounds, effects::well_done_tap);
    sounds._toolbeginSound = effect(sounds, effects::tool_begin);
    sounds._toolEndSound = effect(sounds, effects::tool_end);
    sounds._sideBarSound = effect(sounds, effects::side_bar);
    sounds._sideBarItemSelectSound = effect(sounds, effects::side_bar_pick);
    sounds._stoveOn = effect(sounds, effects::stove);
    sounds._mainmenuMusic = music(sounds, tunes::menu);
}

// Includes the basics, so a caller of this must not call wire_basics as well, or those fields
// would be filled twice and the first sources left behind on the object.
void wire_kitchen(KitchenSounds& sounds, const AudioClipPtr& tune) {
    wire_basics(sounds, tune);
    sounds._mixtureTransferSound = effect(sounds, effects::batter_pour);
    sounds._cakeBakeSound = effect(sounds, effects::oven_ding);
    sounds._ovenDoorSound = effect(sounds, effects::oven_door);
    sounds._eggBreakSound = effect(sounds, effects::egg_crack);
    sounds._pastryBagFold = effect(sounds, effects::bag_fold);
    sounds._eggDropSound = effect(sounds, effects::egg_drop);
    sounds._collanderSound = effect(sounds, effects::sieve);
    sounds._manualMixerSound = effect(sounds, effects::whisk);
    sounds._bakingSound = effect(sounds, effects::baking);
    sounds._sugarDrop = effect(sounds, effects::sugar_pour);
    sounds._pastrFillToCupSound = effect(sounds, effects::piping);
    sounds._liquidTransferSound = effect(sounds, effects::liquid_pour);
    sounds._cameraCapture = effect(sounds, effects::camera_shutter);
    sounds._flourMixingMachine = effect(sounds, effects::dough_mixer);
    sounds._juicerMachine = effect(sounds, effects::blender);
}

// A template because the candy set is laid over different bases: the donut controller adds it to
// the kitchen set, the candy controller to the basics alone.
template <class Base>
void wire_candy(WithCandySounds<Base>& sounds) {
    sounds._stemRemoverSound = effect(sounds, effects::stem_pop);
    sounds._appleDipSound = effect(sounds, effects::apple_dip);
    sounds._bowlItemTransferSound = effect(sounds, effects::into_bowl);
    sounds._meltingLoopSound = effect(sounds, effects::melting);
    sounds._candyMeltPieceBoxLoopSound = effect(sounds, effects::candy_pour);
    sounds._appleFacePlateChangeSound = effect(sounds, effects::face_change);
    sounds._sprinkleSound = effect(sounds, effects::sprinkles);
}

void wire(SoundController& sounds) {
    wire_kitchen(sounds, tunes::bakery);
    // Burger scenes share this controller with the bakery ones, so both tunes are wired here and
    // add_burger_sound picks the second.
    sounds._burgerBGMusic = music(sounds, tunes::burger);
}

void wire(Donut::SoundController& sounds) {
    wire_kitchen(sounds, tunes::donut);
    wire_candy(sounds);
    sounds._spraySound = effect(sounds, effects::spray);
    sounds._mixerMachineSound = effect(sounds, effects::hand_mixer);
    sounds._creamTransferSound = effect(sounds, effects::cream_squirt);
    sounds._donutMachineOn = effect(sounds, effects::donut_machine);
    sounds._fryingSound = effect(sounds, effects::frying);
}

void wire(SoundController_Candy& sounds) {
    wire_basics(sounds, tunes::candy);
    wire_candy(sounds);
}

void wire(SoundController_pizza& sounds) { wire_kitchen(sounds, tunes::pizza); }

void wire(susuage::SoundController& sounds) {
    wire_kitchen(sounds, tunes::sausage);
    sounds._fryingSound = effect(sounds, effects::frying);
    sounds._oilSpraySound = effect(sounds, effects::spray);
    sounds._sauceTransfer = effect(sounds, effects::sauce_squeeze);
}

// A second one would destroy itself on waking, and leave every tool that was wired to it with an empty reference.
template <class Controller>
Controller& find_or_add(Object& root, const char* name) {
    // A controller that is found comes back as it is: `root` and `name` go unused and nothing is
    // wired again. The first scene to ask thus decides where it lives and what it is called.
    if (Controller* existing = find_first<Controller>()) return *existing;
    Controller& sounds = root.add_child(name).add<Controller>();
    // The overload follows from the static type of Controller, so a new controller type needs its
    // own wire.
    wire(sounds);
    return sounds;
}

// Belongs to the scene and not to the controller, so it is added on each call even when the
// controller is an old one.
void set_tune(Object& root, AudioSource& tune) { root.add_child("Scene sound").add<SceneSound>().tune = tune; }

template <class Controller>
Controller& add_game_sound(Object& root, const char* name) {
    // Called for its effect alone. The game's controller is a different type, so finding or adding
    // it would not bring the shell's along.
    add_sound_controller(root);
    Controller& sounds = find_or_add<Controller>(root, name);
    set_tune(root, sounds._bgMusic);
    return sounds;
}

}  // namespace

// Adds no SceneSound, which is what leaves the music as it was.
SoundController& add_sound_controller(Object& root) { return find_or_add<SoundController>(root, "Sounds"); }

SoundController& add_bakery_sound(Object& root) {
    SoundController& sounds = add_sound_controller(root);
    // A controller that is found again offers the very same source, so scenes that come through
    // here name one tune between them.
    set_tune(root, sounds._bgMusic);
    return sounds;
}

SoundController& add_burger_sound(Object& root) {
    SoundController& sounds = add_sound_controller(root);
    set_tune(root, sounds._burgerBGMusic);
    return sounds;
}

Donut::SoundController& add_donut_sound(Object& root) {
    return add_game_sound<Donut::SoundController>(root, "Donut sounds");
}

SoundController_Candy& add_candy_sound(Object& root) {
    return add_game_sound<SoundController_Candy>(root, "Candy sounds");
}

SoundController_pizza& add_pizza_sound(Object& root) {
    return add_game_sound<SoundController_pizza>(root, "Pizza sounds");
}

susuage::SoundController& add_sausage_sound(Object& root) {
    return add_game_sound<susuage::SoundController>(root, "Sausage sounds");
}
