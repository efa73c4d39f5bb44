// What the burger's three scenes share. They are small: a bun is a tenth of a unit wide.
#pragma once

#include "content/art/attach.h"
#include "content/props/drop_zone.h"
#include "content/props/effects.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/power_switch.h"
#include "content/props/kitchen/room.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/interface.h"
#include "content/props/viewpoint.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "games/burger/services.h"

class Button;
class Slider;
class TwoPressSwitch;

namespace Burger {

// The worktop of the bun and patty scenes, and the line along which their tools slide.
inline constexpr float kCounter = -.33f, kLane = .9713f;
constexpr Vec3 on_counter(float x, float z = kLane) { return {x, kCounter, z}; }
inline constexpr float kMatThickness = .0019f;  // the wood lies this much lower, so that things stand on the mats

struct Stage {
    Object& root;
    Interface ui;
    Object& camera;
    ParticleSimulate& stars;

    Object& station(const StationView& view) const { return root.add_child("Station", view.pose()); }
    Object& marker(Vec3 place) const { return root.add_child("Marker", {place}); }
};

// The x of the shelves and the windows on the kitchen's wall, where most of the scenes' views keep them whole or out.
inline const std::vector<float> kWallShelves{-.22f, .58f, 1.28f, 1.58f};
inline const std::vector<float> kWindows{-.62f, .1f, .9f, 2.22f};

// A camera with its star burst, and a kitchen whose work place is at x = 1.
Stage add_stage(Object& root, const Interface& ui, const StationView& view, const KitchenTheme& theme,
                float counter_top, std::vector<float> shelves = kWallShelves, std::vector<float> windows = kWindows);
// The same for a scene that is loaded into the level, with a canvas and a fade of its own.
Stage add_sub_stage(Object& root, const StationView& view, const KitchenTheme& theme,
                    std::vector<float> shelves = kWallShelves, std::vector<float> windows = kWindows);
// The view stepped back by `extra` on a 4:3 screen, and by less on wider ones, so that the props either side of its
// subject stay whole where the sides of the picture are lost.
StationView stepped_back(StationView view, float extra);

// Props against the wall, either side of a station.
Object& dress_station(const Stage& stage, float x, float clear_width, int variant,
                      DressedSides sides = DressedSides::Both);

// Props placed one by one against the wall, for a station whose neighbours or views leave no room for the usual
// pair either side: each stands `along` from x, tall ones nearer the wall than low ones, turned to the middle.
struct WallProp {
    Model model;
    float along;
    bool is_tall;
};
void dress_by_hand(const Stage& stage, float x, const std::vector<WallProp>& props);

// The props of the usual dressing, at the size that a station's props have.
Model wall_plant();
Model wall_utensil_pot();
Model wall_cookie_jar();
Model wall_fruit_bowl();
Model wall_butter_dish();

struct NextPopup {
    Object& object;
    Button& next;
};
NextPopup add_next_popup(const Stage& stage, std::string cheer);

// ---- Touches

// The collider of something that the finger carries.
BoxCollider& add_grip(Object& object, Vec3 size, Vec3 centre = Vec3(0));
// Gives the switch a finger-sized collider and a click, unless it is one that works in silence.
enum class Click { Heard, Silent };
BoxCollider& make_pressable(const PowerSwitch& look, std::string name, Click click = Click::Heard);
void wire_switch(TwoPressSwitch& knob, const PowerSwitch& look, std::string name, Click click = Click::Heard);

// ---- Looks and sounds

// When the object is first shown, it comes to its place from that far off.
Object& slides_in(Object& object, Vec3 from, float seconds = .6f);
// A hidden model that swells from nothing once it is shown.
Object& add_growing(Object& parent, Vec3 place, const Model& model, float seconds, float delay = 0);
// A ring that marks where something belongs.
Object& add_ring_marker(Object& parent, Vec3 place, float radius);

// Raw food under a cooked skin, which fades in with the overlay's alpha.
Object& add_cooking(Object& parent, const Model& raw, const Model& cooked, const MaterialPtr& overlay);
// A slider that its disabled animator fills in that time. Its bar shows while it runs, and a bell rings at the end.
Slider& add_cooking_bar(const Stage& stage, float seconds);

// It falls silent when its object is hidden.
AudioSource& add_sound(Object& object, const AudioClipPtr& clip);
// Plays the sound each time the condition comes true; a loop lasts as long as it holds.
void sound_while(Object& object, const AudioClipPtr& clip, std::function<bool()> condition);

}  // namespace Burger
