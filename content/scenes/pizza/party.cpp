#include "content/props/party.h"
#include "content/props/chef.h"
#include "content/props/staging.h"
#include "content/props/ui/popups.h"
#include "content/props/viewpoint.h"
#include "content/scenes/pizza/pizzeria.h"
#include "engine/ui/button.h"

namespace {

constexpr Vec3 kDish{PizzaPan::kServed.x, kPizzeriaTop, PizzaPan::kServed.z};
// Small enough for his hat to stay below the stars of the popup's cheer, and on a wider screen he stands further to the
// right, clear of the right-hand star.
constexpr float kChefHeight = 3.25f;
constexpr Vec3 kChefPlace{3.75f, -1.05f, kServingTableBack + .65f};
constexpr float kChefAsideWhenWide = .5f;
constexpr float kNarrowestForBalloons = .25f;  // 2:1

Object& add_celebration(const Pizzeria& pizzeria) {
    Object& party = pizzeria.root.add_child("Celebration", {kDish}).hide();
    // The camera comes back from the oven through the left of the garland and over the left of the table, so the
    // garland is hooked up high there and the balloons stand on the right.
    const Vec2 hooks[] = {{-12, 2.8f}, {-6, 4}, {0, 2.8f}, {6, 4}, {12, 2.8f}};
    for (int i = 0; i < 4; ++i) {
        const auto hook = [&](Vec2 at) { return Vec3(at, kServingWall - .2f); };
        add_model(party, "Flags", {}, bunting(hook(hooks[i]), hook(hooks[i + 1]), 8));
    }
    // Either side of the view only on a screen wide enough to keep them whole through the sway; on a narrower one a
    // side of the picture would cut them. The narrower the screen, the nearer the middle they stand.
    const float narrow = narrowness(20.f / 9);
    if (narrow <= kNarrowestForBalloons) {
        add_model(party, "Dressing", {{5.7f - 2.4f * narrow, 0, 2.3f}}, balloon_bunch(2.7f));
        add_model(party, "Dressing", {{-4.9f + 3 * narrow, 0, 2}, {0, -25, 0}}, gift(1, 0xFF9DBE, 0xFFF3A8));
    }
    add_fireworks(party, {.55f, 1.4f, kServingWall - .6f}, 8);
    add_particles(party, kUp * .6f, twinkles(1.7f));

    const Vec3 place = kChefPlace + Vec3(kChefAsideWhenWide * (1 - narrowness(20.f / 9)), 0, 0);
    const ChefParts chef = add_chef(party, {place, {0, 22, 0}}, kChefHeight, ChefLook::Theo);
    when(
        chef.object, [] { return true; }, [chef] { chef.animator.set_trigger("Clap1"); });
    return party;
}

// The manager brings the anchor back to the topping view; the lens looks up from there, and sways.
Animator& add_camera_show(const Pizzeria& pizzeria) {
    Object &lens = pizzeria.camera.object(), &marker = pizzeria.manager.posSauceToDough->add_child("Marker");
    Keys<Vec3> places, angles;
    const auto key = [&](float time, float yaw) {
        const Pose view = viewpoint(kDish + Vec3(.55f, 1.02f, 0), 4.8f, 21, yaw);
        marker.set_position(view.at).set_angles(view.angles);
        places.push_back({time, marker.local_position()});
        const Vec3 turned = marker.local_angles();
        angles.push_back({time, {angle_between(0, turned.x), angle_between(0, turned.y), angle_between(0, turned.z)}});
    };
    key(0, -3);
    key(4, 4);
    key(8, -3);

    Clip rise("Rise", 3);
    rise.position(lens, {{1, Vec3(0)}, {3, places[0].value}}).angles(lens, {{1, Vec3(0)}, {3, angles[0].value}});
    Animator& animator = lens.add<Animator>().add(std::move(rise), "Sway");
    animator.add(Clip("Sway", 8).looping().position(lens, places).angles(lens, angles)).disable();
    return animator;
}

}  // namespace

void add_pizza_party(const Pizzeria& pizzeria) {
    MANAGER_PizzaMaking& manager = pizzeria.manager;
    manager.firework = add_celebration(pizzeria);
    manager._animCam = add_camera_show(pizzeria);

    const DonePopup popup = add_done_popup(pizzeria.ui.canvas);
    popup.home.on_click.add(manager, &MANAGER_PizzaMaking::DoneButton);
    hint_tap(pizzeria.ui.hints, popup.home.object()).shown_while([&home = popup.home] { return has_popped_in(home); });
    manager.donePopup = popup.object;
}
