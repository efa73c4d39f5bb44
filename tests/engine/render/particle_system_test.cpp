/*
 * Checks how many particles a system holds over time and where they go. Each test adds a system
 * from a recipe that names the few fields it cares about, runs the clock and looks at the live
 * particles. Emission comes from a rate, from bursts or from direct calls, and the tests cover how
 * each of them ends or is limited.
 */
#include "engine/render/particle_system.h"

#include "tests/support/engine_test.h"

namespace {

class Particles : public EngineTest {
protected:
    ParticleSystem& add(ParticleRecipe recipe, const Pose& pose = {}) {
        ParticleSystem& system = add_object("Particles", pose).add<ParticleSystem>(recipe);
        wake();
        return system;
    }
};

TEST_F(Particles, AStoppedStreamLetsItsLastDropsFall) {
    ParticleSystem& stopped = add({.rate = 100});
    ParticleSystem& shut_off = add({.rate = 100});
    run(1.5f);
    stopped.stop();
    shut_off.emission = false;
    run(0.5f);
    // Particles live for one second here, so half a second after the stop those born in the last
    // half second before it are left: 0.5 * 100 = 50.
    EXPECT_NEAR(stopped.particles().size(), 50, 2);
    EXPECT_NEAR(shut_off.particles().size(), 50, 2);
}

TEST_F(Particles, ABurstPlaysOnceEachTimeItIsShown) {
    ParticleSystem& stars = add({.loops = false, .duration = 0.5f, .bursts = {{0, 20}}, .life = 9});
    for (int showing = 0; showing < 2; ++showing) {
        run(2);
        EXPECT_EQ(stars.particles().size(), 20);
        // The system has stopped playing after its half second, while its particles live on for 9.
        EXPECT_FALSE(stars.is_playing());
        // Hiding clears the particles, and showing starts the burst afresh for the next round.
        stars.object().hide().show();
        EXPECT_TRUE(stars.particles().empty());
    }
}

TEST_F(Particles, AFloodOfEmitsBecomesAnEvenFlowWithinTheCap) {
    ParticleSystem& flour = add({.cap = 400, .life = 0.5f});
    int longest_gap = 0;
    for (int i = 0, gap = 0; i < 300; ++i) {
        const size_t before = flour.particles().size();
        flour.emit(100);
        // Counts calls in a row that add nothing. Taking each request in full would fill the cap
        // after four calls and then add nothing until the first particles die, about 60 steps
        // later.
        gap = flour.particles().size() > before ? 0 : gap + 1;
        longest_gap = std::max(longest_gap, gap);
        ASSERT_LE(flour.particles().size(), 400);
        step();
    }
    EXPECT_LE(longest_gap, 1);
}

TEST_F(Particles, OneRecipeGivesTheSameArcAtAnyScale) {
    for (float scale : {0.004f, 100.f}) {
        ParticleSystem& drop =
            add({.scale = scale, .life = 9, .speed = 2, .gravity = 4}, {.angles = {0, 0, 90}, .scale = Vec3(0)});
        drop.emit(1);
        run(1);
        // Turned by 90 degrees, up points to -x, so speed 2 gives x = -2 after a second, and
        // gravity gives y = -4 / 2 = -2. The object's own scale of 0 has no effect on this.
        EXPECT_TRUE(is_near(drop.particles().at(0).position / scale, {-2, -2, 0}, 0.03f));
    }
}

TEST_F(Particles, TheyEndOrSettleAtTheKillHeight) {
    ParticleSystem& milk = add({.bursts = {{0, 5}}, .life = 9, .gravity = 10, .kill_height = -1});
    ParticleSystem& sugar = add({.bursts = {{0, 5}}, .life = 9, .gravity = 10, .kill_height = -1, .settles = true});
    // Gravity covers the one unit down in about 0.45 seconds, and a life of 9 rules out that the
    // particles died of age.
    run(0.8f);
    EXPECT_TRUE(milk.particles().empty());
    EXPECT_EQ(sugar.particles().at(0).position.y, -1);
}

TEST_F(Particles, TheyFreezeWithTheGameAndLeaveItsRandomNumbersAlone) {
    // A copy of the game's generator. If the steam drew from the original, the two would differ at
    // the end.
    Random untouched = game.random;
    ParticleSystem& steam = add({.rate = 50, .spread = 180, .speed = {1, 2}});
    run(0.5f);
    const Vec3 before = steam.particles().at(0).position;
    set_time_scale(0);
    step(20);
    EXPECT_TRUE(is_near(steam.particles().at(0).position, before, 0));
    EXPECT_EQ(game.random.real(), untouched.real());
}

}  // namespace
