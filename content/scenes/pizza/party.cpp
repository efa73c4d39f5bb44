#include "content/props/party.h"
#include "content/props/chef.h"
#include "content/props/ui/popups.h"
#include "content/props/viewpoint.h"
#include "content/scenes/pizza/pizzeria.h"
#include "engine/ui/button.h"

namespace {

constexpr Vec3 kDish{PizzaPan::kServed.x, kPizzeriaTop, PizzaPan::kServed.z};
constexpr float kBehindTable = 5.2f;

Object& add_celebration(const Pizzeria& pizzeria) {
    Object& party = pizzeria.root.add_child("Celebration", {kDish}).hide();
    add_model(party, "Backdrop", {{0, -4, kBehindTable + 1.6f}}, party_backdrop({34, 11}, 0x62C8F5));
    for (float left : {-12.f, -6.f, 0.f, 6.f}) {
        add_model(party, "Flags", {},
                  bunting({left, 2.6f, kBehindTable + 1.3f}, {left + 6, 2.6f, kBehindTable + 1.3f}, 8));
    }
    add_model(party, "Balloons", {{6.4f, 0, 3}}, balloon_bunch(3));
    add_fireworks(party, {0, 1.4f, kBehindTable + .7f}, 10);
    add_particles(party, kUp * .6f, twinkles(1.7f));

    const ChefParts chef = add_chef(party, {{3, -.9f, kBehindTable - .5f}, {0, 15, 0}}, 3.7f, ChefLook::Theo);
    when(
        chef.object, [] { return true; },
        [chef, &sounds = pizzeria.sounds] {
            chef.animator.set_trigger("Clap1");
            sounds.PlayGoodJobSound();
        });
    return party;
}

// The manager brings the anchor back to the topping view; the lens looks up from there, and sways.
Animator& add_camera_show(const Pizzeria& pizzeria) {
    Object &lens = pizzeria.camera.object(), &marker = pizzeria.manager.posSauceToDough->add_child("Marker");
    Keys<Vec3> places, angles;
    const auto key = [&](float time, float yaw) {
        const Pose view = viewpoint(kDish + Vec3(.2f, .7f, .3f), 5.4f, 24, yaw);
        marker.set_position(view.at).set_angles(view.angles);
        places.push_back({time, marker.local_position()});
        const Vec3 turned = marker.local_angles();
        angles.push_back({time, {angle_between(0, turned.x), angle_between(0, turned.y), angle_between(0, turned.z)}});
    };
    key(0, -7);
    key(4, 7);
    key(8, -7);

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
    hint_tap(pizzeria.ui.hints, popup.home.object());
    manager.donePopup = popup.object;
}
