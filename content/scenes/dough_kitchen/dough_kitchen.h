// The kitchen of the donuts and the bread: one long counter whose top is y = 0, with its stations side by side along
// z = 0. The mixing bowl, of radius 1, is filled at the origin.
#pragma once

#include "content/art/attach.h"
#include "content/props/drop_zone.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/room.h"
#include "content/props/staging.h"
#include "content/props/ui/bars.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/interface.h"
#include "content/props/ui/settings_panel.h"
#include "content/props/viewpoint.h"
#include "engine/physics/collider.h"
#include "shell/sound/donut_sound_controller.h"

inline constexpr Vec3 kRight{1, 0, 0};
// From the middle of a station to where its tools wait, out of view on the widest screen.
inline constexpr float kWings = 8;

struct DoughKitchen {
    Object& root;
    Interface ui;
    Donut::SoundController& sounds;
    Object& rig;  // the parent of the camera and its stations
    Object& camera;
};

inline constexpr StationView kBowlView{{0, .88f, 0}, 4.1f, 34};

DoughKitchen add_dough_kitchen(Object& root, DishFamily family);
// A room of the right scale; the scene gives it its ends, windows, shelves and colours.
KitchenRoom dough_room();
Object& add_station(const DoughKitchen& kitchen, std::string name, const StationView& view);
// `wide` on a screen of `wide_from` or wider, `narrow` on one of 4:3, and in between on the others: for dressing that
// keeps whole where the sides of the picture are lost.
float by_screen(float wide, float narrow, float wide_from = 20.f / 9);
// Whether the screen's width over height is `wide` or more, give or take its rounding to whole pixels.
bool is_as_wide_as(float wide);
// Props either side of the station at `x`, behind the lane along which its tools slide.
void dress_station(const DoughKitchen& kitchen, float x, float clear_width, int variant,
                   DressedSides sides = DressedSides::Both);
// Things lying about in the near corners of the picture, at `left` and `right`.
void dress_foreground(const DoughKitchen& kitchen, Vec3 left, Vec3 right, int variant);

// An empty parent under which a component's `fixed` local position lies at `at`.
Object& add_frame(Object& parent, Vec3 fixed, Vec3 at);
// A timer that is in the top right corner at local x `shown_x`, and starts off screen.
FillBar add_sliding_timer(const DoughKitchen& kitchen, std::string name, float shown_x);

// Shows `baked` in its raw colour, with its own colours over that as far as `browning` lets them.
void attach_baking(Object& object, const MeshPtr& baked, Tint raw, const MaterialPtr& browning);
