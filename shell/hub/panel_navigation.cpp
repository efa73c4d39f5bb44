/*
 * Moves the strip by tweening its x to the entry of `positions` for the selected page. The index
 * changes as soon as a slide begins, and on_update derives from it which arrows can be used.
 */
#include "shell/hub/panel_navigation.h"

#include "engine/tween/sequence.h"
#include "engine/ui/button.h"

namespace {

constexpr int kLastPage = 6;

}  // namespace

void PanelNavigation::on_start() {
    if (!rehndeDo) call_later("MoveToLevel", 1, [this] { MoveToLevel(); });
}

void PanelNavigation::MoveToLevel() {
    selectedIndex = kLastPage;
    navigating = true;
    // The time grows with the six pages crossed: a duration of 0.5 gives 3 s. at() throws if
    // `positions` has fewer than seven entries.
    play_sequence(*this).move_x(GamePlayPanel, positions.at(kLastPage), duration * kLastPage, anim).then([this] {
        navigating = false;
    });
}

void PanelNavigation::on_update() {
    rightArrow->interactable = selectedIndex != kLastPage;
    leftArrow->interactable = selectedIndex != 0;
}

void PanelNavigation::Right() { turn_page(1, rightArrow, Vec3(1), Vec3(0.75f)); }

void PanelNavigation::Left() { turn_page(-1, leftArrow, {-1, 1, 1}, {-0.75f, 0.75f, 1}); }

void PanelNavigation::turn_page(int pages, Button& arrow, Vec3 pressed_scale, Vec3 rest_scale) {
    const int page = selectedIndex + pages;
    // Arrow presses are ignored during the automatic slide, which would otherwise compete with
    // them for the strip's x.
    if (navigating || page < 0 || page >= std::ssize(positions)) return;
    selectedIndex = page;
    play_sequence(*this).move_x(GamePlayPanel, positions[page], duration, anim);
    play_sequence(*this)
        .scale(arrow.object(), pressed_scale, 0.1f, Ease::InOutSine)
        .scale(arrow.object(), rest_scale, 0.1f, Ease::InOutSine);
    rehndeDo = true;
}
