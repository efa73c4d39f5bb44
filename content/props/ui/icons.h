// The fat, plain symbols on the buttons and badges.
#pragma once

#include "content/art/painter.h"

enum class Icon {
    Play,
    Home,
    Pause,
    Next,
    Previous,
    Tick,
    Cross,
    Restart,
    Camera,
    Music,
    MusicOff,
    Effects,
    EffectsOff,
    Gear,
    Star,
    Heart,
    More,
    Shield,
    Lock,
    Drop,
    Clock,
    Flame,
    ChefHat,
};

// Paints the icon round the origin, to suit a button of radius 1. `detail` is the colour of its inner markings.
void paint_icon(Painter& p, Icon icon, Color color, Color detail);
