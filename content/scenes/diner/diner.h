// The kitchen that the two sausage dishes share. Its stations stand in a row along the counter, each at z = 0, and
// the camera cuts from one to the next.
#pragma once

#include "content/props/kitchen/room.h"
#include "content/props/ui/interface.h"
#include "content/props/viewpoint.h"
#include "engine/ui/button.h"
#include "games/sausage/sausage_manager.h"
#include "shell/sound/sausage_sound_controller.h"

inline constexpr Vec3 kBoardPlace{4.4f, 0, 0}, kStovePlace{8.8f, 0, 0}, kFryerPlace{13.2f, 0, 0};
inline constexpr float kBoardHeight = .04f;

struct Diner {
    Object& root;
    // The counter's top is its y = 0. Each dish places and scales it to suit its tools' world coordinates.
    Object& stage;
    float unit;  // the world's length of one stage unit, for particles, streams and hints
    Interface ui;
    susuage::SoundController& sounds;
    Object& camera;

    Object& add_station(std::string name, const StationView& view) const;
    // Whether the camera is at that station now.
    std::function<bool()> looks_from(const Object& station) const;
    // A hidden tick in the corner, with its hint.
    Button& add_done_button(std::string name) const;
    // A sound that no component plays. Start it with `play_effect`; it ends with the scene.
    AudioSource& add_effect(const AudioClipPtr& clip) const;
    // Sparkles and a chime at that stage point, once, when the condition first holds.
    void cheer_when(Vec3 place, std::function<bool()> condition) const;
};

// 0 on a screen of 16:9 or narrower, 1 on one of 20:9 or wider, and in between on the others: for a view or a prop
// that would otherwise meet the neighbouring station's view.
float wideness();

// The room, its dressing, the sound, the interface, and the manager's camera and banner. The props beside the board
// stand `board_reach` to the left and the right of its middle.
Diner add_diner(Object& root, susuage::SausageManager& manager, const Pose& stage, const KitchenTheme& theme,
                float board_reach);

// Where to hinge a vessel so that tipping it to the left by that angle also carries its middle from `from` to `to`.
Vec3 pouring_pivot(Vec3 from, Vec3 to, float degrees);

// Shows `raw`, with `cooked` as a skin over it whose alpha is that of the material's colour.
Object& add_browning(Object& parent, const Pose& pose, const Model& raw, const Model& cooked, MaterialPtr browning);
Object& add_browning_sausage(Object& parent, float length, MaterialPtr browning);
