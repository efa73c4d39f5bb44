#pragma once

#include "content/props/party_table.h"
#include "content/scenes/bakery/table_view.h"

class ToppingManager;

// The party table round `centre`, with the buttons and the end show. Returns a hidden cue: showing it as the camera
// leaves the kitchen takes the lens to `view` in `arrival` seconds. Let it get there before the side bar shows.
// `treats` as for the party table.
Object& add_topping_table(const Bakery& bakery, ToppingManager& manager, Vec3 centre, const TableView& view,
                          float arrival, const BalloonPlaces& balloons, const TableTreats& treats);
