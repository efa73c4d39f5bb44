/*
 * Drives the whole candy scene with simulated touches, messages and stepped time, then reads back
 * what the manager and its tools have become. The fixture builds the scene and lets 2.1 seconds
 * pass before it looks up the manager. A test jumps to the stage it needs by sending the manager a
 * message or calling it directly, and lets time run before it touches anything. Besides fields,
 * the checks use the trace of messages and sounds, whose totals keep growing through a test, so a
 * refused action shows as an unchanged number.
 */
#include "content/scenes/candy/candy_scene.h"
#include "engine/ui/canvas.h"
#include "games/candy/apple.h"
#include "games/candy/candy_manager.h"
#include "games/candy/candy_sound.h"
#include "games/candy/melting.h"
#include "games/candy/side_bars.h"
#include "games/candy/sprinkles.h"
#include "shell/my_constants.h"
#include "shell/my_utils.h"
#include "tests/support/engine_test.h"

namespace {

class CandyKitchen : public EngineTest {
protected:
    CandyKitchen() {
        // Sound is switched on before the scene is built, because some tests count traced sounds
        // or ask whether a loop is playing.
        MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
        game.add_scene("Candy", build_candy);
        load_scene("Candy");
        run(2.1f);
        manager = find_first<MANAGER_HalloweenCandy>();
    }

    AppleCollider& apple(int index) { return manager->appleCollider.at(index); }

    Ref<MANAGER_HalloweenCandy> manager;
};

TEST_F(CandyKitchen, OnlyAnApplesFirstStickCountsOnlyFromAnArmedBarAndTheStickTravelsInItsMessage) {
    manager->object().send("AllStemRemovedE");
    run(1.6f);
    // Drags a tile from its place on the canvas to a point and returns the running total of
    // StrawAssigned, not the gain from this one drop.
    const auto give = [&](const char* tile, Vec2 to) {
        press(canvas_to_screen(find_object(tile)->position()));
        drag(to);
        release();
        return times_traced("message", "StrawAssigned");
    };
    // Aims fifty pixels above the apple's origin, worked out anew at each call.
    const auto at_apple = [&](int index) { return on_screen(apple(index).object()) + Vec2(0, 50); };
    auto& bar = manager->strawBar->require<SidebarStrawStickTexture>();
    EXPECT_EQ(give("Stick0", {600, 600}), 0);
    EXPECT_EQ(give("Stick0", at_apple(0)), 1);
    EXPECT_EQ(give("Stick1", at_apple(1)), 2);
    EXPECT_NE(apple(0).mr->materials[0]->texture, apple(1).mr->materials[0]->texture);
    // An apple that already has a stick takes the new texture but is not counted again, so the
    // total stays at 2 while both apples end up with the look of Stick1.
    EXPECT_EQ(give("Stick1", at_apple(0)), 2);
    EXPECT_EQ(apple(0).mr->materials[0]->texture, apple(1).mr->materials[0]->texture);

    // A disarmed bar gives nothing: the total stays at 2 and the done button stays hidden. Once
    // armed again, the same drag makes it 3 and brings the button.
    bar.DoneTextureChange();
    EXPECT_EQ(give("Stick1", at_apple(2)), 2);
    EXPECT_FALSE(manager->strawDoneBtn->is_shown());
    bar.CanIntract();
    run(.6f);
    EXPECT_EQ(give("Stick1", at_apple(2)), 3);
    EXPECT_TRUE(manager->strawDoneBtn->is_shown());

    // A fresh texture that no tile carries, so the apple can only have got it from the message.
    const TexturePtr sent = Texture::live(1, 1);
    apple(2).object().send("ChangeTexture", sent);
    EXPECT_EQ(apple(2).mr->materials[0]->texture, sent);
}

TEST_F(CandyKitchen, AnAppleThatMeetsThePotOnItsWayHomeIsDippedAloneAndComesBack) {
    manager->stemRemover->hide();
    manager->potFirstMelted->show();
    manager->object().send("FirstMeltItemTransferedE");
    run(1.2f);
    Object &first = apple(0).object(), &second = apple(1).object();
    // The apple starts sqrt(9 + 1), about 3.16, from the pot and is caught halfway through its
    // half-second glide home. A distance under 3 shows that it has come nearer.
    first.set_position(manager->potFirstMelted->position() + Vec3(-3, 1, 0));
    glide(first, apple(0).returningPos, .5f);
    run(.25f);
    ASSERT_TRUE(MANAGER_HalloweenCandy::isAppleServing);
    EXPECT_LT(glm::distance(first.position(), manager->potFirstMelted->position()), 3);

    // While the first apple is being served, a drag of a hundred pixels must leave the second
    // where it was.
    press(on_screen(second) + Vec2(0, 40));
    drag(on_screen(second) + Vec2(0, 140));
    release();
    EXPECT_TRUE(is_near(second.local_position(), apple(1).returningPos));
    run(6);
    EXPECT_TRUE(is_near(first.local_position(), apple(0).returningPos));
    EXPECT_EQ(times_traced("message", "FirstDipCount"), 1);
}

TEST_F(CandyKitchen, APotWithoutItsColliderDipsNothingAndTheSecondRoundCanBeEndedByMessage) {
    manager->stemRemover->hide();
    auto& pot = manager->potSecondMelted->show().require<PotParent>();
    manager->object().send("SecondMeltItemTransferedE");
    run(1.2f);
    // With the collider off, even an apple placed exactly on the pot is ignored. Switching it on
    // again starts the dip although the apple has not moved since.
    pot.DisableCollider();
    apple(0).object().set_position(pot.object().position());
    run(.25f);
    EXPECT_FALSE(MANAGER_HalloweenCandy::isAppleServing);
    pot.EnableCollider();
    run(.25f);
    EXPECT_TRUE(MANAGER_HalloweenCandy::isAppleServing);
    run(6);

    // Recorded after the dip has run its course, so the change of place below can only come from
    // the message.
    const Vec3 by_the_apples = pot.object().position();
    EXPECT_FALSE(manager->faceBar->is_shown());
    manager->object().send("AppleSecondDipped");
    run(2);
    EXPECT_TRUE(manager->faceBar->is_shown());
    EXPECT_FALSE(is_near(pot.object().position(), by_the_apples));
}

TEST_F(CandyKitchen, ATapOnTheBoxLeavesNoSoundAndAPourResumesWhereItStopped) {
    manager->potFirstMelted->show();
    manager->object().send("AppleFirstDipped");
    run(1.8f);
    auto& box = manager->candyBox->require<CandyBox>();
    const Vec2 at = on_screen(box.object());
    // A tap ends the pour as soon as it begins, so it must leave neither a running loop nor any
    // fill.
    tap(at);
    run(1);
    EXPECT_FALSE(candy_sound()._candyMeltPieceBoxLoopSound->is_playing());
    EXPECT_EQ(box.fillAmount, 0);

    // Two equal holds, with the loop variable as the expected total: 0 after the first and 1 after
    // the second. A fill that began again from nothing at each press would leave it at 0 both
    // times.
    for (int arming : {0, 1}) {
        press(at);
        run(2.2f);
        release();
        run(1.5f);
        EXPECT_FALSE(candy_sound()._candyMeltPieceBoxLoopSound->is_playing());
        EXPECT_EQ(times_traced("message", "CanIntract"), arming);
    }
}

TEST_F(CandyKitchen, TheStoveSwitchTakesOnePressAnArmingAndIsNeverHeard) {
    manager->StrawDoneButton();
    run(2);
    candymaker::StoveBtn& knob = manager->_stoveBtn;
    // The pot that a press sets melting is heard, never the switch.
    const auto heard = [&] {
        return std::ranges::count_if(traced("sound"), [](auto& sound) { return sound != "melting"; });
    };
    // Arms the switch once and taps it twice. The first tap uses up the arming, so the second must
    // do nothing; if it worked too, the states checked after each call would be one step ahead.
    const auto press_twice = [&] {
        const auto before = heard();
        knob.CanIntract();
        tap(on_screen(knob.object()));
        tap(on_screen(knob.object()));
        step(2);
        EXPECT_EQ(heard(), before);
        EXPECT_FALSE(knob.canIntract);
    };
    press_twice();
    EXPECT_TRUE(!knob.isFirstDown && knob.isSecondDown && knob.particleGO->is_shown());
    press_twice();
    EXPECT_TRUE(!knob.isFirstDown && !knob.isSecondDown && !knob.particleGO->is_shown());
    EXPECT_EQ(times_traced("message", "FirstMeltItemTransferedE"), 1);

    // A round is one press on and one press off. After ResetBool the later rounds report the
    // second melting, so that total follows the round number while the first one stays at 1.
    for (int round : {1, 2}) {
        knob.ResetBool();
        press_twice();
        press_twice();
        EXPECT_EQ(times_traced("message", "SecondMeltItemTransferedE"), round);
    }
    EXPECT_EQ(times_traced("message", "FirstMeltItemTransferedE"), 1);
}

TEST_F(CandyKitchen, SprinklesFallInThreesAndComeToRestAboveTheTable) {
    Object& ground = manager->sprinkleCollider->show();
    step();
    // Thirty calls at three pieces each give the 90 expected below, with the kind running through
    // 0, 1 and 2.
    for (int i = 0; i < 30; ++i) {
        find_first<SprinkleMeshParticle>()->InstantiateSprinkle(i % 3);
        run(.1f);
    }
    run(6);
    int pieces = 0, on_apples = 0;
    for (const auto& child : ground.children()) {
        if (child->name != "Sprinkle") continue;
        ++pieces;
        // A piece resting higher than half a unit is taken to lie on an apple; the comparison adds
        // 1 or 0.
        on_apples += child->position().y > .5f;
        EXPECT_GT(child->position().y, 0);
        EXPECT_LT(child->position().y, 1.2f);
    }
    EXPECT_EQ(pieces, 90);
    // Where the pieces land is left open. The bounds only ask that apples and table both catch a
    // fair share.
    EXPECT_GT(on_apples, 20);
    EXPECT_LT(on_apples, 80);

    SprinkleParticle& showers = *find_first<SprinkleParticle>();
    for (int kind : {-1, 1, 2, 4, 5}) showers.InstantiateParticle(kind);
    std::vector<size_t> emitted;
    // The sizes are compared as one list in the order of the systems, with no time run since the
    // bursts, so particles in the wrong system fail as well as a burst of the wrong size.
    for (const auto& system : showers._particleSystem) emitted.push_back(system->particles().size());
    EXPECT_EQ(emitted, (std::vector<size_t>{0, 0, 10, 10, 20, 0, 7, 7, 7}));

    manager->PlateDoneButton();
    run(1);
    for (const char* tile : {"Sprinkles0", "Sprinkles3"}) tap(canvas_to_screen(find_object(tile)->position()));
    // Thirty of these come from the loop, one for each call and not for each piece, and the two
    // taps add a single one.
    EXPECT_EQ(times_traced("sound", "sprinkles"), 31);  // the pieces rattle, the showers fall in silence
}

TEST_F(CandyKitchen, AnAppleTakesTheFaceSetOfTheRunningVariant) {
    for (int variant : {1, 2, 3, 4}) {
        // Set before the component is added and stepped, since the set is chosen from this value.
        MyConstants::CATEGORY_INT = variant;
        Object& object = add_object();
        auto& fresh = object.add<AppleCollider>();
        // Three sets fill four slots. The last slot stays empty, which is what variant 4 must end
        // up with.
        const std::array<Ref<AppleFaceChange>, 4> sets{fresh._faceChangeCategory1 = object.add<AppleFaceChange>(),
                                                       fresh._faceChangeCategory2 = object.add<AppleFaceChange>(),
                                                       fresh._faceChangeCategory3 = object.add<AppleFaceChange>()};
        step();
        EXPECT_EQ(fresh._appleFaceChange.get(), sets[variant - 1].get());
        // Without a set there is nothing to change, and the call only has to return.
        if (variant == 4) fresh.ChangeAppleFace(1);
    }
}

}  // namespace
