/*
 * Checks the interface through what a player would meet: where widgets lie on the screen, which of
 * them receives a touch, and when a hint is visible. The side bar and hint tests build a small
 * scene and step the engine before they look, since the widgets respond as it runs. The text test
 * needs no engine and calls fit_text directly.
 */
#include "content/props/ui/interface.h"

#include "content/props/ui/hint_hand.h"
#include "content/props/ui/popups.h"
#include "content/props/ui/side_bar.h"
#include "content/props/ui/typesetting.h"
#include "tests/support/engine_test.h"

namespace {

using InterfaceSet = EngineTest;

TEST_F(InterfaceSet, ASideBarStartsOffScreenAndShowsEveryItemAtEveryScreenShape) {
    using Edge = SideBarLook::Edge;
    // With a height of 640 these widths come to about 4:3, 16:9 and 20:9.
    for (int width : {853, 1137, 1422}) {
        for (SideBarLook look : {SideBarLook{Edge::Right}, {Edge::Left}, {Edge::Bottom, {0, 100}}}) {
            SCOPED_TRACE(testing::Message() << width << " wide, edge " << int(look.edge));
            set_resolution(width, 640);
            Object& scene = add_object();
            const Interface ui = add_level_interface(scene, FadeKind::None);
            const SideBar bar = add_side_bar(ui.canvas, "Bar", std::vector<TexturePtr>(8), look);
            step();
            const ScreenRect tray = *widget_screen_rect(*bar.object.find_child("Tray"));
            // Wholly past the right, left or lower border. The top is not considered, as none of
            // the three looks uses it.
            EXPECT_TRUE(tray.min.x >= width || tray.max.x <= 0 || tray.max.y <= 0);

            // Puts the bar straight into its open place, so the checks below do not depend on how
            // it slides there.
            bar.object.set_local_position(Vec3(look.shown_at, 0));
            for (const SideBarItem& item : bar.items) {
                const ScreenRect tile = *widget_screen_rect(item.object);
                // Three corners of a square 80 wide around the centre of the tile. Each must lie
                // on the screen and be received by the item itself, which fails if a neighbour or
                // another widget covers it.
                for (Vec2 corner : {tile.centre() - 40.f, tile.centre() + Vec2(-40, 40), tile.centre() + 40.f}) {
                    // Clamping leaves a point unchanged only if it is already within the screen.
                    EXPECT_EQ(corner, glm::clamp(corner, Vec2(0), screen_size()));
                    EXPECT_EQ(widget_receiver_at(corner), &item.object) << item.object.name;
                }
            }
            // The next combination starts without these widgets, which could otherwise receive its
            // touches.
            scene.destroy();
            step();
        }
    }
}

TEST_F(InterfaceSet, AHintShowsOnlyWhileItIsWantedAndNoFingerIsDown) {
    add_camera();
    Object& egg = add_object("Egg");
    bool waiting = false;
    const Interface ui = add_interface(add_object());
    HintHand& hint = hint_drag(ui.hints, egg, Vec3(1, 0, 0));
    hint.shown_while([&] { return waiting; });
    // Lets the engine run before each look, so the hint has had time to react to the change just
    // made.
    const auto shows = [&] {
        run(1);
        return hint.is_showing();
    };

    EXPECT_FALSE(shows());
    waiting = true;
    EXPECT_TRUE(shows());
    // The hand is showing at this point, yet no widget may be found over the egg, or the hint
    // would catch the very touch it asks for.
    EXPECT_FALSE(widget_at(on_screen(egg)));
    press(on_screen(egg));
    EXPECT_FALSE(shows());
    release();
    EXPECT_TRUE(shows());
    const Dialog dialog = add_dialog(ui.canvas, "Popup", "Leave?", {400, 300}, palette::kBlue);
    // An open dialog hides the hint even though it is still wanted and no finger is down.
    dialog.root.show();
    EXPECT_FALSE(shows());
    dialog.root.hide();
    EXPECT_TRUE(shows());
    egg.set_position({0, 0, -9});  // behind the camera
    EXPECT_FALSE(shows());
    // The egg goes back into view before it is destroyed, so only its absence can account for the
    // hidden hint. The hint has to outlive its target.
    egg.set_position({0, 0, 0}).destroy();
    EXPECT_FALSE(shows());
}

TEST(Typesetting, LongWordsWrapAndShrinkIntoTheirBox) {
    const Vec2 box(300, 64);
    // The control case: a word that fits keeps the size it was given.
    EXPECT_EQ(fit_text("Stir", box, {36}).lettering.size, 36);
    for (const char* words :
         {"Now put the sausages and the vegetables into the pot", "Supercalifragilisticexpialidocious"}) {
        // The sentence can be broken at its spaces, while the single long word offers none and has
        // to fit by its size.
        const TextBlock block = fit_text(words, box, {36});
        EXPECT_LE(block.size.x, box.x);
        EXPECT_LE(block.size.y, box.y);
    }
}

}  // namespace
