#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/popups.h"
#include "content/scenes/diner/stations.h"
#include "shell/final_done_popup.h"

void add_final_popup(const Diner& diner, susuage::SausageManager& manager) {
    // Its button leads to the hub without a sound.
    const DonePopup popup = add_done_popup(diner.ui.canvas, {.quiet = true});
    popup.home.on_click.add(popup.object.add<susuage::FinalDonePopup>(), &susuage::FinalDonePopup::FinalDoneButton);
    hint_tap(diner.ui.hints, popup.home.object()).shown_while([&home = popup.home] { return has_popped_in(home); });
    // The blank line that clears the banner would slide past as an empty lozenge.
    when_shown(popup.object, [&banner = *manager.textRecipe] { banner.disable(); });
    manager.finalDonePopup = popup.object;
}
