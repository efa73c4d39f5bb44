#pragma once

#include "shell/done_screen.h"

// A full page of praise for the recipe in `picture`, unseen until `DoneAppear`. Its "Onward" button comes last.
DoneScreen& add_done_page(Object& canvas, std::string title, TexturePtr picture);
