/*
 * Plays tweens forwards and in reverse and checks where the object stands at chosen times. The
 * fixture sets a child at local x = 1 under a parent at x = 10, so local and world results cannot
 * be confused, and gives each player the same target, duration and ease. Tests change the settings
 * they are about before the first step, then start the player by call, by message or by its own
 * call type.
 */
#include "presentation/tween_player.h"

#include "tests/support/engine_test.h"

namespace {

using Type = TweenPlayer::TweenType;

class TweenPlayers : public EngineTest {
protected:
    TweenPlayer& add_player(Type type, TweenPlayer::CallType call = TweenPlayer::CallType::Manual) {
        TweenPlayer& player = add_object("Parent", {{10, 0, 0}}).add_child("Thing", {{1, 0, 0}}).add<TweenPlayer>();
        player.callType = call;
        player.tweenType = type;
        player.tweenValue = {5, 0, 0};
        player.duration = 1;
        player.easeType = Ease::InQuad;
        return player;
    }
};

TEST_F(TweenPlayers, ReverseMirrorsTheEaseAndRunsItsOwnCalls) {
    TweenPlayer& player = add_player(Type::MoveTo);
    std::string calls;
    player.forwardEventCallbacks.add([&] { calls += "F"; });
    player.reverseEventCallbacks.add([&] { calls += "R"; });
    player.reverseCallbackTrigger = TweenPlayer::CallbackTrigger::oncomplete;
    run(1);
    player.object().send("PlayTween");
    run(0.5f);
    // Halfway through its time InQuad has covered a quarter of the way: 1 + 4 * 0.25 = 2.
    EXPECT_NEAR(player.object().local_position().x, 2, 0.1f);
    run(0.6f);
    player.PlayTweenReverse();
    run(0.5f);
    // The same place as on the way out. Had the ease been applied afresh from 5, the object would
    // still be at 4.
    EXPECT_NEAR(player.object().local_position().x, 2, 0.1f);
    // The reverse calls wait for completion, so halfway back only the forward one has run.
    EXPECT_EQ(calls, "F");
    run(0.6f);
    EXPECT_EQ(player.object().local_position().x, 1);
    EXPECT_EQ(calls, "FR");
}

TEST_F(TweenPlayers, EachEnablingRestoresTheWorldPlaceAndWaits) {
    TweenPlayer& player = add_player(Type::MoveTo, TweenPlayer::CallType::AtEnable);
    player.playFromInitialValues = player.useCallDelay = true;
    player.isLocal = false;
    player.callDelayTime = 1;
    player.durationType = TweenPlayer::DurationType::speed;
    // A speed rather than a time: from world x = 11 to 5 is 6 units, which at 12 a second takes
    // half a second. With the delay the move ends at 1.5 seconds.
    player.duration = 12;
    for (int round = 0; round < 2; round++) {
        run(0.95f);
        EXPECT_EQ(player.object().position().x, 11);
        run(0.6f);
        EXPECT_EQ(player.object().position().x, 5);
        // Shifts the child in the world as well, so the 11 of the second round shows that enabling
        // restores the world position, not the local one.
        player.object().parent()->set_position({20, 0, 0});
        player.object().hide().show();
    }
}

TEST_F(TweenPlayers, EveryTypeMovesItsOwnProperty) {
    // One letter per tween type, in the order of the enum's values: p for position, r for
    // rotation, s for scale. A type inserted in the enum needs its letter at the same index.
    constexpr std::string_view kProperties = "pprrssprsprsr";
    for (size_t type = 0; type < kProperties.size(); type++) {
        const Object& thing = add_player(Type(type), TweenPlayer::CallType::AtCreation).object();
        // Stops partway, where tweens towards a value and tweens from one are both away from the
        // resting values.
        run(0.3f);
        std::string moved;
        if (thing.local_position() != Vec3(1, 0, 0)) moved += 'p';
        if (thing.local_angles() != Vec3(0)) moved += 'r';
        if (thing.local_scale() != Vec3(1)) moved += 's';
        EXPECT_EQ(moved, kProperties.substr(type, 1)) << type;
    }
}

TEST_F(TweenPlayers, AddedRotationHasNoReverseAndNoTarget) {
    TweenPlayer &adding = add_player(Type::RotateAdd), &moving = add_player(Type::MoveFrom);
    wake();
    // There is nothing to play back for an added rotation, so the call must not start a tween.
    adding.PlayTweenReverse();
    EXPECT_FALSE(is_tweening(adding.object()));
    adding.SetCurrentValuesAsTarget();
    moving.SetCurrentValuesAsTarget();
    EXPECT_EQ(adding.tweenValue.x, 5);
    // Takes the object's current local x, while the rotation above keeps its 5.
    EXPECT_EQ(moving.tweenValue.x, 1);
}

TEST_F(TweenPlayers, AReverseWithATargetKeepsItAndAPunchReverseIgnoresIt) {
    TweenPlayer &scaling = add_player(Type::ScaleTo), &punching = add_player(Type::PunchScale);
    scaling.isLocal = false;
    wake();
    for (TweenPlayer* player : {&scaling, &punching}) {
        // A value that matches neither the scale at waking, 1, nor the present one, 3, so any
        // change to it can be seen.
        player->reverseTweenValue = Vec3(9);
        player->object().set_local_scale(3);
        player->PlayTweenReverse();
    }
    // The reverse replaces the 9 by the scale the object had at waking, and ends there; the punch
    // leaves its value alone.
    EXPECT_EQ(scaling.reverseTweenValue, Vec3(1));
    EXPECT_EQ(punching.reverseTweenValue, Vec3(9));
    run(1.1f);
    EXPECT_EQ(scaling.object().local_scale(), Vec3(1));
}

TEST_F(TweenPlayers, ADelayedPlayWaitsOnlyIfAskedToOrAlways) {
    const std::tuple<const char*, bool, bool> cases[] = {
        // message, useCallDelay, waits
        {"PlayTweenWithOriginalDelay", true, true},
        {"PlayTweenReverseWithOriginalDelay", false, false},
        {"PlayTweenReverseWithOriginalDelay", true, true},
        {"PlayTweenReverseWithOriginalDelayAlways", false, true},
    };
    for (const auto& [message, use_delay, waits] : cases) {
        TweenPlayer& player = add_player(Type::MoveTo);
        player.useCallDelay = use_delay;
        player.callDelayTime = 1;
        wake();
        // Moved after waking, so x = 3 means that the tween has not begun. A reverse still ends at
        // 1, the place held at waking.
        player.object().set_local_position({3, 0, 0}).send(message);
        // Just short of the one-second delay: a player that waits is untouched, and one that does
        // not is nearly done.
        run(0.9f);
        EXPECT_EQ(player.object().local_position().x == 3, waits) << message;
        // Brings the total to 2.1 seconds, enough for the delay and the whole tween.
        run(1.2f);
        EXPECT_EQ(player.object().local_position().x,
                  std::string(message).find("Reverse") == std::string::npos ? 5 : 1);
    }
}

}  // namespace
