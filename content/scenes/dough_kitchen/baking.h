// Greasing a pan, and the oven on the counter.
#pragma once

#include <optional>

#include "content/props/kitchen/oven.h"
#include "content/scenes/dough_kitchen/dough_kitchen.h"
#include "games/donut_bread/cookers.h"
#include "games/donut_bread/tray_tools.h"

inline constexpr float kPanX = 26, kCounterOvenX = 39;
// Where a pan stands.
inline constexpr Vec3 kOnOvenDoor{kCounterOvenX, .35f, -1.6f}, kOnOvenShelf{kCounterOvenX, .62f, 1};
inline constexpr StationView kOvenView{{kCounterOvenX, 1.15f, -.7f}, 6.2f, 24};

// Its door is "OvenDoor" and its switch "OvenSwitch". The lamp glows and the fan turns while `is_on` holds.
OvenParts add_counter_oven(const DoughKitchen& kitchen, Tint color, std::function<bool()> is_on);

inline constexpr float kSprayCanHeight = 1.25f, kSprayCanRadius = .25f;
// Where the spray can waits over each spot, and how it sprays. It tips by `tilt` about `pivot` (from its middle, turned
// by `turn` about the vertical), which stands at `from_spot` from the spot that it greases; or, where `line_z` is set,
// at that z of the pan's whatever the spot's, so that it can wait on the counter behind a pan of two rows. A can of
// another `height` keeps its shape, and the hint points at `grip` of its height up it.
struct SprayStance {
    Vec3 from_spot{.95f, 1, 0};
    Vec3 tilt{0, 0, 50};
    Vec3 pivot{0};
    float turn = 0;
    std::optional<float> line_z;
    float height = kSprayCanHeight;
    float grip = .5f;
};

// Greases six `spots`, which are in the space of `pan` as it stands at kPanX, and leaves a sheen on each.
Bread_OilSpray& add_oil_spray(const DoughKitchen& kitchen, Object& pan, const std::vector<Vec3>& spots,
                              float sheen_radius, const SprayStance& stance = {});

// Sends the tool to each of these local places in turn, from `away` and back there, with a hint at `grip`.
void route_tray_tool(const DoughKitchen& kitchen, TrayTool& tool, const std::vector<Vec3>& places, Vec3 away,
                     Vec3 grip);

// Lets the pan be dragged into the oven and out, with hints. Its messages go to `receiver`.
Bread_PanEnter& add_pan_dragging(const DoughKitchen& kitchen, Object& pan, Vec3 size, Object& receiver);
