/*
 * Leads the recipe from the flour to the finished pizza. Each stage moves the camera to a station,
 * shows or arms the tools for it and then waits: the tool that finishes sends the name of the next
 * routine. The flour tools also check `_gameState` before they take a press, so it has to change
 * together with the stage. The waits inside the routines are matched to the lengths of the glides,
 * and changing one without the other makes things move or vanish too early.
 */
#include "games/pizza/pizza_manager.h"

#include "games/common/moves.h"
#include "games/pizza/blender_jar.h"
#include "games/pizza/dough.h"
#include "games/pizza/flour.h"
#include "games/pizza/ingredient_group.h"
#include "games/pizza/oven.h"
#include "games/pizza/sauce_pot.h"
#include "games/pizza/stove_switch.h"
#include "shell/exit.h"
#include "shell/scene_names.h"

namespace {

constexpr Vec3 kPotGone{-5, -3.37f, 12.47f};
constexpr Vec3 kJarAtTableEnd{13, -3.33f, -11.93f};
constexpr Vec3 kSideBarOut{300, 0, 0};

void dress(const MaterialPtr& material, const TexturePtr& texture) {
    // A material that was not set throws here; the texture is passed on unchecked.
    if (!material) throw_empty_reference();
    material->set_texture("_MainTex", texture);
}

}  // namespace

// Other objects reach these routines by the text of the name, such as "MixerDoneE" from the
// blender's switch. A renamed routine needs its string changed here and in every sender.
void MANAGER_PizzaMaking::messages(Messages& m) {
    using Self = MANAGER_PizzaMaking;
    m.add("FlourToBowlE", &Self::FlourToBowlE);
    m.add("WaterToBowlE", &Self::WaterToBowlE);
    m.add("SaltSugarOilIntoBowlE", &Self::SaltSugarOilIntoBowlE);
    m.add("BowlToMachineE", &Self::BowlToMachineE);
    m.add("BowlDoughToPizzaPanE", &Self::BowlDoughToPizzaPanE);
    m.add("NowSauceMakingE", &Self::NowSauceMakingE);
    m.add("SauceVegiDoneNowSaltEtcE", &Self::SauceVegiDoneNowSaltEtcE);
    m.add("SauceExtraIngredientsDoneE", &Self::SauceExtraIngredientsDoneE);
    m.add("SauceCookedNowBlendInMixerE", &Self::SauceCookedNowBlendInMixerE);
    m.add("MixerCapToOpenE", &Self::MixerCapToOpenE);
    m.add("TransferMixtureE", &Self::TransferMixtureE);
    m.add("PlayMixerAnimationE", &Self::PlayMixerAnimationE);
    m.add("MixerDoneE", &Self::MixerDoneE);
    m.add("SauceTransferedE", &Self::SauceTransferedE);
    m.add("PizzaMadeE", &Self::PizzaMadeE);
}

void MANAGER_PizzaMaking::on_start() {
    call_later("FlourToCollander", 2, [this] { FlourToCollander(); });
    // `BakedTexture` writes to the materials themselves, so the raw look is set anew at each
    // start.
    NormalTexture();
}

// The camera takes one second to arrive, which many of the waits below count on.
void MANAGER_PizzaMaking::go_to(const Object& station) { glide_to_station(anchorCamera, station, 1); }

void MANAGER_PizzaMaking::NormalTexture() {
    dress(matMashrom, mashromNormal);
    dress(matOlive, oliveNormal);
    dress(matPepperoni, pepperoniNormal);
    dress(matTomato, tomatoNormal);
    dress(matSauce, sauceNormal);
}

// The oven door calls this in the middle of baking. The grated cheese shrinks to nothing in the
// same second as the other toppings turn baked.
void MANAGER_PizzaMaking::BakedTexture() {
    dress(matMashrom, mashromBaked);
    dress(matOlive, oliveBaked);
    dress(matPepperoni, pepperoniBaked);
    dress(matTomato, tomatoBaked);
    dress(matSauce, sauceBaked);
    resize(gratedCheese, Vec3(0), 1);
}

void MANAGER_PizzaMaking::FlourToCollander() {
    go_to(posFlourBagCollander);
    flourBag->show();
    // From here on the flour bag accepts a press.
    _gameState = GameState::FlourToCollander;
}

Routine MANAGER_PizzaMaking::FlourToBowlE() {
    // Set before any wait, so the bag stops taking presses at once and the sieve may take them.
    _gameState = GameState::FlourIntoBowl;
    go_to(posFlourBowlCollander);
    co_await seconds(0.1f);
    _collander->enable();
}

Routine MANAGER_PizzaMaking::WaterToBowlE() {
    go_to(posFlourBowlWaterJug);
    _gameState = GameState::WaterIntoBowl;
    _bowl->EnableCollider();
    waterJug->show();
    // Nothing is awaited here, but a routine needs at least one coroutine statement.
    co_return;
}

Routine MANAGER_PizzaMaking::SaltSugarOilIntoBowlE() {
    _gameState = GameState::SaltSugarOilIntoBowl;
    co_await seconds(1.2f);
    go_to(posBowlSaltSugarOil);
    co_await seconds(0.6f);
    // The bowl is moved 0.6 seconds into the camera's one-second glide.
    _bowl->BowlToSaltSugarOil();
    _flourExtraIngredient->canInteractOther = true;
}

Routine MANAGER_PizzaMaking::BowlToMachineE() {
    co_await seconds(1);
    go_to(posFlourBowlToMachine);
    co_await seconds(1);
    // The camera has arrived by now, so the bowl is seen sliding in from outside the view.
    _bowl->BowlNearToMachine();
    _gameState = GameState::BowlToMixtureMachine;
    co_await seconds(0.5f);
    hintMachineHookUp->show();
}

Routine MANAGER_PizzaMaking::BowlDoughToPizzaPanE() {
    co_await seconds(1);
    debug_log("BowlDoughToPizzaPanE");
    go_to(posDoughToPizzaPan);
    co_await seconds(0.5f);
    _bowl->BowlToPizzaPan();
}

Routine MANAGER_PizzaMaking::NowSauceMakingE() {
    // Pot and vegetables are set out half a second before the camera turns to them.
    potForSauce->show();
    sauceVegiParent->show();
    flourExtraIngredientsGO->hide();
    co_await seconds(0.5f);
    debug_log("NowMakingSauce");
    go_to(sauceMaking);
}

Routine MANAGER_PizzaMaking::SauceVegiDoneNowSaltEtcE() {
    co_await seconds(0.5f);
    debug_log("SauceVegiDoneNowSaltEtcE");
    glide(sauceVegiParent, kVegetablesGone, 0.5f);
    co_await seconds(1);
    // Hidden only after the half-second glide away has ended.
    sauceVegiParent->hide();
    glide(sauceExtraIngredientsParent->show(), kExtrasAtHand, 0.5f);
    // The dough is swapped while the camera stands at the sauce station.
    doughOriginal->hide();
    doughModified->show();
}

Routine MANAGER_PizzaMaking::SauceExtraIngredientsDoneE() {
    _potForSauce->CapMoveBackAfterIngredientsDone();
    co_await seconds(2);
    debug_log("SauceExtraIngredientsDoneE");
    go_to(posStove);
    co_await seconds(1);
    // The switch is armed when the camera has reached the stove, and the used ingredients are
    // cleared away behind it.
    _stoveBtn->CanIntract();
    sauceExtraIngredientsParent->hide();
}

Routine MANAGER_PizzaMaking::SauceCookedNowBlendInMixerE() {
    co_await seconds(1);
    mixerParent->show();
    go_to(posMixerPot);
    co_await seconds(1);
    glide(potForSauce, kPotByBlender, 0.5f);
    co_await seconds(0.5f);
    // The lid of the pot can be opened once the pot has come to rest beside the blender.
    _potForSauce->CanOpenCapAgain();
}

Routine MANAGER_PizzaMaking::MixerCapToOpenE() {
    co_await seconds(0.1f);
    _mixerCap->CanIntract();
}

Routine MANAGER_PizzaMaking::TransferMixtureE() {
    co_await seconds(0.1f);
    _potForSauce->CanTransferMixture();
}

Routine MANAGER_PizzaMaking::PlayMixerAnimationE() {
    co_await seconds(0.5f);
    _animOfPotAndMixer->enable();
    co_await seconds(4);
    // The animation is stopped before the lids and the pot are moved by glides, so that the two do
    // not overlap.
    _animOfPotAndMixer->disable();
    _mixerCap->MoveBackCap();
    _potForSauce->CapMoveBack();
    // The blender's lid needs this full second, as it goes on in two moves of half a second.
    co_await seconds(1);
    glide(potForSauce, kPotGone, 0.5f);
    co_await seconds(0.5f);
    glide(mixerParent, kBlendingPlace, 0.5f);
    co_await seconds(0.5f);
    // By now the pot has finished its glide and the jar has taken its place.
    potForSauce->hide();
    _mixerBtn->CanInteract();
}

Routine MANAGER_PizzaMaking::MixerDoneE() {
    co_await seconds(0.3f);
    // This sets the lid aside and shows the sauce. It takes one second, so it is over before the
    // camera leaves.
    _mixerCap->PutBackCap();
    pizzaPan->set_position(kPanOnTable);
    co_await seconds(2);
    debug_log("MixerBlended");
    go_to(posSauceToDough);
    co_await seconds(1);
    // Without lid and base, what is left is the jar that will be dragged to pour.
    _mixerCap->DisableCapAndBottom();
    // The jar jumps to the end of the table after the camera has arrived, and slides up to the pan
    // a second later.
    mixerParent->set_position(kJarAtTableEnd);
    co_await seconds(1);
    glide(mixerParent, kJarByPan, 0.5f);
    _mixerParent->canTransferMixture = true;
    _pizzaPan->EnableColliderForSauceTransfer();
}

Routine MANAGER_PizzaMaking::SauceTransferedE() {
    _gameState = GameState::PizzaMadeNowTopping;
    co_await seconds(1);
    debug_log("SauceTranferedE");
    _pizzaPan->ColliderSetForTopping();
    co_await seconds(1);
    glide(sideBarTopping->show(), Vec3(0), 0.7f);
    // The button appears along with the side bar, which slides in from its place out of view.
    doneBtnTopping->show();
}

void MANAGER_PizzaMaking::ToppingDoneNowBake() {
    _gameState = GameState::NowBake;
    doneBtnTopping->hide();
    glide(sideBarTopping, kSideBarOut, 0.7f);
    // The side bar needs 0.7 seconds to slide out, so it is hidden by the routine started here,
    // after one second.
    start(NowBakeInOvenE());
}

Routine MANAGER_PizzaMaking::NowBakeInOvenE() {
    co_await seconds(1);
    sideBarTopping->hide();
    go_to(posOven);
    co_await seconds(1);
    // The door takes over when the camera is in front of the oven; the next stage comes from its
    // "PizzaMadeE".
    _ovenDoor->GetControl();
}

Routine MANAGER_PizzaMaking::PizzaMadeE() {
    _gameState = GameState::BakingDone;
    doughUnbaked->hide();
    co_await seconds(1);
    // Back to the station where the sauce was poured.
    go_to(posSauceToDough);
    debug_log("PizzaMade");
    start(GamePlayEndE());
}

Routine MANAGER_PizzaMaking::GamePlayEndE() {
    firework->show();
    _animCam->enable();
    // The firework and the camera's animation run for seven seconds before the popup appears.
    co_await seconds(7);
    donePopup->show();
}

void MANAGER_PizzaMaking::DoneButton() {
    debug_log("Gameplay End");
    // Set before the scene is loaded, so that the flag is in place when loading begins.
    Exit::stopAtLoading = true;
    load_scene(kHubScene);
}
