// The candy apples' scene: a counter with the tray and the stove, and a party table for the plate. An apple is 1 wide,
// and both tops are at y = 0.
#pragma once

#include "content/art/attach.h"
#include "content/art/painter.h"
#include "content/art/place.h"
#include "content/art/shapes.h"
#include "content/props/effects.h"
#include "content/props/kitchen/room.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/interface.h"
#include "games/candy/apple.h"
#include "games/candy/candy_manager.h"
#include "games/candy/candy_sound.h"

inline constexpr int kChoices = 6;  // on the bars of sticks, faces and plates

// What tells the three levels apart.
struct CandyRecipe {
    Tint skin, first_coat, second_coat, bow, party;
    KitchenTheme theme;
    void (*paint_face)(Painter& p, int index);  // on a square of 256
};

struct SweetShop {
    Object& root;
    Interface ui;
    SoundController_Candy& sounds;
    MANAGER_HalloweenCandy& manager;
    CandyRecipe recipe;
    std::vector<TexturePtr> faces;

    Object& add_marker(const Pose& pose) const { return root.add_child("Station", pose); }
};

inline constexpr Vec3 kCandyStove{-11, 0, 0};
inline constexpr Vec3 kDippingPlace{-2.05f, 0, 0};
inline constexpr Vec3 kPlatePlace{40, 0, 0};
inline constexpr float kPlatterRadius = 2.05f, kPlatterFloor = .08f;
// Where the apples stand on the plate.
inline constexpr std::array<Vec3, 3> kPlatedApples{
    {{-1.12f, kPlatterFloor, .15f}, {0, kPlatterFloor, -.35f}, {1.12f, kPlatterFloor, .15f}}};

// In the order in which they must be built.
void add_sweet_shop_room(const SweetShop& shop);
void add_apple_tray(const SweetShop& shop);
void add_stem_pliers(const SweetShop& shop);
void add_melting_station(const SweetShop& shop);
void add_choice_bars(const SweetShop& shop);
void add_sprinkle_bar(const SweetShop& shop);
void add_candy_party(const SweetShop& shop);
