#pragma once

#include "shell/done_screen.h"

// A full page of praise for the recipe in `picture`, unseen until `DoneAppear`. Its "Onward" button comes last, with a
// hand on `hints` to show the tap, which goes with the tap.
DoneScreen& add_done_page(Object& canvas, Object& hints, std::string title, TexturePtr picture);
