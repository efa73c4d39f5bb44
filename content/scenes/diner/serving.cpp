#include "content/art/attach.h"
#include "content/props/chef.h"
#include "content/props/effects.h"
#include "content/props/party_table.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/popups.h"
#include "content/scenes/diner/stations.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween_component.h"
#include "games/common/moves.h"
#include "shell/final_done_popup.h"

namespace {

// Far beyond the kitchen's wall.
constexpr Vec3 kParty{60, 0, 0};
constexpr Vec3 kChefPlace{1.25f, kPartyFloor, (kPartyTableBack + kPartyWall) / 2};

void turn_to_and_fro(Object& dish) {
    auto& swing = dish.add<RotationTween>();
    swing.from = {0, -14, 0};
    swing.to = {0, 14, 0};
    swing.duration = 3;
    swing.ease = Ease::InOutSine;
    swing.loop = Loop::PingPong;
}

}  // namespace

Object& add_serving(const Diner& diner, susuage::SausageManager& manager, const Model& dish) {
    Object& party = add_party_table(diner.stage, kParty).hide();
    turn_to_and_fro(add_standing(party, "Dish", {{0, .005f, -.02f}}, dish));
    add_particles(party, {0, .3f, .1f}, rising_steam(.22f * diner.unit));
    add_particles(party, kUp * .3f, twinkles(.42f * diner.unit));
    // The fireworks' width is both a local and a world measure, so their parent is of the world's scale.
    Object& sky = party.add_child("Sky", {.at = {0, .85f, kPartyWall - .15f}, .scale = Vec3(1 / diner.unit)});
    add_fireworks(sky, {}, 3 * diner.unit);
    const ChefParts chef = add_chef(party, {kChefPlace - kUp * 1.5f, {0, 18, 0}}, 1.7f, ChefLook::Rusty);
    when(
        party, [] { return true; },
        [chef] {
            chef.animator.set_trigger("dancing");
            // He pops up from behind the table as the camera draws back.
            glide(chef.object, kChefPlace, .6f, Ease::OutBack, 2.3f);
        });

    Object& close = diner.add_station("DishView", {kParty + kUp * .18f, 1.45f, 36});
    Object& wide = diner.add_station("PartyView", {kParty + Vec3(.08f, .3f, 0), 1.7f, 20});
    when_shown(party, [&, &camera = diner.camera, &sounds = diner.sounds] {
        cut_to_station(camera, close);
        glide_and_turn(camera, wide.local_position(), wide.local_angles(), 2, Ease::InOutSine, 1.2f);
        sounds.PlayFinalDoneButtonSound();
    });

    const DonePopup popup = add_done_popup(diner.ui.canvas);
    popup.home.on_click.add(popup.object.add<susuage::FinalDonePopup>(), &susuage::FinalDonePopup::FinalDoneButton);
    hint_tap(diner.ui.hints, popup.home.object()).shown_while([&home = popup.home] { return has_popped_in(home); });
    // The blank line that clears the banner would slide past as an empty lozenge.
    when_shown(popup.object, [&banner = *manager.textRecipe] { banner.disable(); });
    manager.finalDonePopup = popup.object;
    return party;
}
