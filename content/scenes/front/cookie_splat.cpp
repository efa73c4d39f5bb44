// A plate of cookies: every tap squirts icing from the pot in the middle, and the tick brings the praise.
#include "content/props/ui/hint_hand.h"
#include "content/scenes/front/cookie_art.h"
#include "content/scenes/front/done_page.h"
#include "content/scenes/front/front.h"
#include "content/scenes/front/title_screen.h"
#include "content/sound/controllers.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/screen_scalers.h"
#include "presentation/shooter.h"

using namespace palette;

namespace {

// A unit is a hundred canvas units.
constexpr float kPlateRadius = 2.7f;
// A little more than the painted pot, whose edge lies at about 0.68.
constexpr float kPotRadius = 0.8f;
constexpr float kCookieRing = 1.86f;
constexpr int kCookies = 6;
constexpr size_t kMostSplats = 100;

// The only thing that the shooter can hit. It keeps under the finger, so that the icing lands where the child points.
class Aim : public Component {
public:
    Ref<LineRenderer> squirt;

private:
    void on_update() override {
        const Vec2 at = pointer_in_world(0);
        // Plate and pot are both centred on the world's origin, so the distance from it is enough:
        // 1.86 is on the plate, 0.5 is over the pot and 3 is off the edge. Outside the ring the
        // collider is off, which leaves the shooter nothing to hit.
        const bool on_plate = glm::length(at) > kPotRadius && glm::length(at) < kPlateRadius;
        object().set_position(Vec3(at, 0)).require<FlatCollider>().set_enabled(on_plate);
        squirt->set_enabled(on_plate && pointer_held());
    }
};

// Turns the splat's chance colour into the nearest bright one, since icing is never grey.
class Icing : public Component {
    void on_start() override {
        Color& color = object().require<SpriteRenderer>().color;
        const float low = std::min({color.r, color.g, color.b}), high = std::max({color.r, color.g, color.b});
        // Stretches the channels so that the lowest becomes 0 and the highest 1, then lightens:
        // (0.5, 0.3, 0.4) becomes (1, 0, 0.5) first. The floor of 0.01 prevents a division by zero
        // when all three are equal.
        color = lighter(Color((Vec3(color) - low) / std::max(high - low, 0.01f), 1), 0.42f);
        scale_from(object(), Vec3(0.2f), {.time = 0.25f, .ease = Ease::OutBack});
        SoundController_Candy::_instance->PlayAppleDipSound();
    }
};

Object& add_layer(Object& root, std::string name, Vec3 at, TexturePtr picture, float height = 0) {
    return root.add_child(std::move(name), {.at = at}).add<SpriteRenderer>(std::move(picture), height).object();
}

void add_table(Object& root) {
    const Vec2 size = canvas_size();
    const TexturePtr cloth =
        paint(size.x, size.y, [](Painter& p) { p.gingham(40, kCream, with_alpha(kBlue.mid, 0.3f)); });
    // The camera looks along +z from -10, so a larger z lies further back: cloth 4, runner 3,
    // plate 2, cookies 1, with the pot's picture in front at -1.
    add_layer(root, "Cloth", {0, 0, 4}, cloth).add<BgScaleToScreenSize>();
    const TexturePtr runner = paint(size.x, 250, [](Painter& p) {
        // Circles 30 apart with a radius of 15 touch, and the rectangle covers their inner halves,
        // leaving a scalloped edge. The loop runs 30 past the width so that the right end is
        // covered too.
        for (float x = 0; x < p.width() + 30; x += 30) p.circle(x, 28, 15).circle(x, 218, 15);
        p.shadow(3, 6).fill(kWhite).rect(0, 28, p.width(), 190).fill(kPink.light);
        for (int i = 0; i * 34 < p.width(); i++) p.heart(i * 34, 60 + i % 3 * 63, 9);
        p.fill(with_alpha(kWhite, 0.6f));
    });
    add_layer(root, "Runner", {0, 0, 3}, runner).add<ScaleWidthToScreenWidth>();
    add_layer(root, "Plate", {0, 0, 2}, cookie_plate_picture()).add<ScaleHeightToScreenHeight>();
    for (int i = 0; i < kCookies; i++) {
        const float angle = i * kTau / kCookies;
        const Vec3 at(std::cos(angle) * kCookieRing, std::sin(angle) * kCookieRing + 0.04f, 1);
        add_layer(root, "Cookie", at, cookie_picture(i), 2.2f).set_local_angles({0, 0, i % 2 ? 8 : -8});
    }
}

Shooter& add_icing_pot(Object& root) {
    // Before the shooter, so that it has moved when that casts its ray.
    Object& target = root.add_child("Aim");
    target.add<FlatCollider>(Vec2(0.05f));
    Aim& aim = target.add<Aim>();

    Object& pot = root.add_child("Pot");
    add_layer(pot, "Picture", {0, 0, -1}, icing_pot_picture(), 1.7f);
    aim.squirt = pot.add<LineRenderer>();
    // Both points start at the pot's centre. `Aim` only switches the line on and off.
    aim.squirt->points = {Vec3(0), Vec3(0)};
    aim.squirt->color = kPink.light;
    aim.squirt->start_width = 0.22f;

    Shooter& shooter = pot.add<Shooter>();
    const std::vector sprites{splat_picture(0), splat_picture(1), splat_picture(2)};
    // The three textures are made once and shared by all splats. `splats` is held by reference, so
    // that object must live as long as the shooter can fire.
    shooter.splatter = [sprites, &splats = root.add_child("Splats")](Object&) -> Object& {
        // New splats go to the end of the list, so the front one is the oldest and makes room for
        // the next.
        if (splats.children().size() >= kMostSplats) splats.children().front()->destroy();
        Object& splat = add_layer(splats, "Splat", {}, sprites[0], 0.72f);
        splat.add<Splatter>().sprites = sprites;
        // Added after `Splatter`, because it reworks the colour that it finds on the renderer when
        // it starts.
        splat.add<Icing>();
        return splat;
    };
    return shooter;
}

}  // namespace

void build_cookie_splat(Object& root) {
    // Every splat plays its sound through the controller's `_instance`, so the sound has to exist
    // before any icing lands.
    add_candy_sound(root);
    add_opening_shield(root);
    Camera& camera = root.add_child("Camera", {.at = {0, 0, -10}}).add<Camera>();
    camera.object().tag = kMainCameraTag;
    camera.orthographic = true;
    // The orthographic size is half the view's height, so at a hundred canvas units to the unit
    // this is the height over 200.
    camera.orthographic_size = kCanvasHeight / 200;
    add_table(root);
    // This also creates "Splats", which the hints below look up by name and use unchecked, so it
    // has to run before them.
    Shooter& shooter = add_icing_pot(root);

    const Interface ui = add_interface(root);
    Button& tick = add_corner_button(ui.canvas, "Done", Icon::Tick, Anchor::kBottomRight, 0, {.diameter = 112});
    DoneScreen& done = add_done_page(ui.canvas, ui.hints, "Splat Cookies", iced_cookie_picture());
    tick.on_click.add(done, &DoneScreen::DoneAppear);
    // Hiding the shooter's object takes away the pot and its squirt, so taps on the praise page no
    // longer add icing.
    for (Object* finished : {&tick.object(), &shooter.object()}) tick.on_click.add(*finished, &Object::hide);
    add_corner_button(ui.canvas, "Back", Icon::Previous, Anchor::kTopLeft, 0, {.diameter = 80})
        .on_click.add(done, &DoneScreen::BackButton);

    // Each hand goes with the thing it points at, the first one with the tick too.
    const auto splats = [&all = *root.find_child("Splats")] { return all.children().size(); };
    // The spot is about 2.18 from the middle, between the pot and the plate's edge, so a tap where
    // the hand points does squirt.
    hint_tap(ui.hints, Vec3(kCookieRing + 0.3f, -0.3f, 0)).shown_while([splats, &tick = tick.object()] {
        return splats() == 0 && tick.is_active();
    });
    hint_tap(ui.hints, {tick.object(), {-38, 34, 0}}).shown_while([splats] { return splats() >= kCookies; });
    add_fade(root);
}
