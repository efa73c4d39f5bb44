/*
 * Plays finger input at canvas widgets and checks what they report and draw. The fixture gives
 * each test a fresh canvas, to which the tests add squares of 100 by 100. Touch positions are
 * written in canvas coordinates and pass through at() to become screen positions, while the
 * picture is judged from the quads that collect_overlay gathers. Callbacks write into locals
 * captured by reference, so those locals must outlive the input that fires them.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace {

class Widgets : public EngineTest {
protected:
    Image& add_square(Object& parent, Vec2 at = {}) { return add_image(parent, "Square", nullptr, at, {100, 100}); }
    Button& add_counting_button(Object& parent, int& clicks, Vec2 at = {}) {
        Button& button = add_button(add_square(parent, at));
        button.on_click.add([&clicks] { ++clicks; });
        return button;
    }
    static Vec2 at(float x, float y) { return canvas_to_screen({x, y}); }
    static std::vector<OverlayQuad> overlay() {
        std::vector<OverlayQuad> quads;
        collect_overlay(quads);
        return quads;
    }
    // Takes half the cross product of a quad's diagonals, which needs the corners in order around
    // the quad. A full square has diagonals (100, 100) and (-100, 100), up to sign, so 20000 / 2 =
    // 10000. The absolute value lets mirrored quads count as well.
    static float drawn_area() {
        float area = 0;
        for (const OverlayQuad& quad : overlay()) {
            const Vec2 a = quad.corners[2] - quad.corners[0], b = quad.corners[3] - quad.corners[1];
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    Object& canvas = add_canvas(add_object(), "Canvas");
};

TEST_F(Widgets, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
    int clicks = 0;
    Button& button = add_counting_button(canvas, clicks);
    button.object().set_local_scale({-1, 1, 1});
    // The button's mirrored scale puts this child at -80, from -130 to -30, so a tap at -120 hits
    // the child and misses the button's own -50 to 50.
    add_square(button.object(), {80, 0}).takes_touches = true;

    tap(at(0, 0));
    tap(at(-120, 0));  // on its child
    EXPECT_EQ(clicks, 2);

    // Sliding off before the release, sliding on after a press elsewhere and tapping while not
    // interactable must all leave the count at 2.
    press(at(0, 0));
    drag(at(0, 200));
    release();
    press(at(0, 200));
    drag(at(0, 0));
    release();
    button.interactable = false;
    tap(at(0, 0));
    EXPECT_TRUE(game.widgets->shields(at(0, 0)));
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(is_near(button.object().local_scale(), {-1, 1, 1}));
}

TEST_F(Widgets, TheFrontmostWidgetThatTakesTouchesGetsThem) {
    int front = 0, back = 0;
    Object& upper = add_canvas(add_object(), "Upper", 1);
    Button& cover = add_counting_button(upper, front);
    add_square(upper);  // takes none
    add_counting_button(add_canvas(add_object(), "Lower"), back);

    tap(at(0, 0));
    EXPECT_EQ(std::pair(front, back), std::pair(1, 0));
    // A zero scale and a disabled image each take the cover out of the way, so both of these taps
    // land on the lower button.
    cover.object().set_local_scale(0);
    tap(at(0, 0));
    cover.object().set_local_scale(1).require<Image>().disable();
    tap(at(0, 0));
    EXPECT_EQ(std::pair(front, back), std::pair(1, 2));
}

TEST_F(Widgets, TheReleaseReachesAnItemThatHidItsImageWhereverTheFingerLifts) {
    Image& image = add_square(canvas);
    PointerEvents& events = add_pointer_events(image);
    events.on_down.add([&] { image.disable(); });
    events.on_up.add([&] { image.enable(); });

    press(at(0, 0));
    drag(at(300, 0));
    EXPECT_FALSE(image.is_enabled());
    release();
    EXPECT_TRUE(image.is_enabled());
}

TEST_F(Widgets, AClipRectCutsBothThePictureAndTheTouches) {
    Object& window = canvas.add_child("Window");
    window.add<ClipRect>().size = {40, 40};
    add_square(window).takes_touches = true;
    step();

    // 15 lies within the clip's half width of 20, while 30 lies beyond it though still inside the
    // square's 50.
    EXPECT_TRUE(widget_at(at(15, 0)));
    EXPECT_FALSE(widget_at(at(30, 0)));
    EXPECT_EQ(overlay().at(0).scissor, (ScissorRect{at(-20, -20), at(20, 20)}));
}

TEST_F(Widgets, AnAnchorKeepsToItsCornerAtAnyResolution) {
    Image& image = add_square(add_anchor(canvas, Anchor::kTopRight, {-50, -50}));
    for (glm::ivec2 resolution : {glm::ivec2(853, 640), glm::ivec2(2400, 1080)}) {
        set_resolution(resolution.x, resolution.y);
        step();
        const ScreenRect rect = *widget_screen_rect(image.object());
        // Checks corner and height in one comparison. The centre sits 50 in from the corner, so
        // the square's own corner meets the screen's; at 2400 by 1080 its height is 1080 * 100 /
        // 640 = 168.75.
        EXPECT_TRUE(is_near(Vec3(rect.max, rect.size().y), Vec3(resolution, resolution.y * 100 / 640.f), 0.01f));
    }
}

TEST_F(Widgets, EveryKindOfFillDrawsItsShare) {
    Image& image = add_square(canvas);
    image.sprite = Texture::live(32, 32);
    step();
    const std::pair<Image::Fill, float> kinds[] = {{Image::Fill::FromLeft, 0},
                                                   {Image::Fill::FromLeft, 8},
                                                   {Image::Fill::FromBottom, 0},
                                                   {Image::Fill::Clockwise, 0}};
    for (auto [fill, border] : kinds) {
        image.fill = fill;
        image.border = Vec2(border);
        // Amounts outside 0 to 1 must clamp. An eighth also suits the clockwise fill: a 45 degree
        // wedge of the square is a right triangle with legs of 50, which is 1250.
        for (auto [amount, area] : {std::pair(-1.f, 0), {0.125f, 1250}, {0.75f, 7500}, {1.01f, 10000}}) {
            image.fill_amount = amount;
            EXPECT_NEAR(drawn_area(), area, 1) << int(fill) << " at " << amount;
        }
    }
}

TEST_F(Widgets, ACrossFadeRunsWhileTheGameIsFrozen) {
    Image& image = add_square(canvas);
    set_time_scale(0);
    image.cross_fade_alpha(0, 0);
    image.cross_fade_alpha(1, 1);
    // Sixty steps are half of the one-second fade, hence an alpha near 0.5 even with the time
    // scale at 0.
    step(60);
    EXPECT_NEAR(overlay().at(0).color.a, 0.5f, 0.01f);
    step(60);
    EXPECT_EQ(image.fade_alpha(), 1);
}

TEST_F(Widgets, TextIsSetOnlyWhenItIsDrawnAndHasChanged) {
    std::vector<std::string> set;
    Text& text = add_text(canvas, "Text", "a", [&](const std::string& words) {
        set.push_back(words);
        return Texture::live(10, 10);
    });
    // A step without drawing must not set "a". The two drawings that follow set "ab" once between
    // them, and the empty text gives neither a call nor a quad.
    step();
    text.text = "ab";
    overlay();
    overlay();
    text.text = "";
    EXPECT_TRUE(overlay().empty());
    EXPECT_EQ(set, std::vector<std::string>{"ab"});
}

TEST_F(Widgets, ASliderClampsReportsOnlyChangesAndFollowsAFinger) {
    Image& track = add_square(canvas);
    track.takes_touches = true;
    Slider& slider = track.object().add<Slider>();
    slider.min_value = -10;
    slider.max_value = 30;
    slider.fill = track;
    std::vector<float> reported;
    slider.on_value_changed.add([&](float value) { reported.push_back(value); });

    // 50 clamps to 30 and is reported; 31 clamps to 30 as well, so nothing changed and nothing is
    // reported. The track's middle is halfway from -10 to 30, which is 10, and a finger past its
    // left end gives -10.
    slider.set_value(50);
    slider.set_value(31);
    press(at(0, 0));
    EXPECT_FLOAT_EQ(track.fill_amount, 0.5f);
    drag(at(-300, 0));
    EXPECT_EQ(reported, (std::vector<float>{30, 10, -10}));
}

}  // namespace
