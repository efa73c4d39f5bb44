/*
 * Fires each trigger at one chef in turn, and checks that its animation state changes while the
 * object stays where it was put.
 */
#include "content/props/chef.h"

#include "engine/animation/animator.h"
#include "tests/support/engine_test.h"

using Chef = EngineTest;

TEST_F(Chef, AnswersEveryTriggerWithoutLeavingItsPlace) {
    const ChefParts chef = add_chef(add_object(), {{1, 2, 3}}, 2);
    for (const char* trigger : {"Walking", "Excited", "Clap1", "Clap2", "walking", "happy", "dancing", "Idle"}) {
        // Read anew for each trigger, because the chef is not reset: every trigger starts from the
        // state the last one led to.
        const std::string before = chef.animator.state();
        chef.animator.set_trigger(trigger);
        run(1);
        EXPECT_NE(chef.animator.state(), before) << trigger;
    }
    EXPECT_TRUE(is_near(chef.object.position(), {1, 2, 3}));
}
