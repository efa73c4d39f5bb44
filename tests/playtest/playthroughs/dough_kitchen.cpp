#include "tests/playtest/playthroughs/dough_kitchen.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "games/donut_bread/mixer.h"
#include "games/donut_bread/tray_tools.h"
#include "tests/playtest/playthroughs/end_show.h"

namespace {

// Pixels of the canvas that a prop may reach past a side unnoticed.
constexpr float kSlack = 4;
// Below this height over the prop's own foot, in the counter's units, lie the soft shadows on the counter, which may
// reach past a side too.
constexpr float kShadowHeight = .03f;

// The heights of the counters whose mats are watched.
std::vector<float> watched_counters;
// How many watches of the shelves on the walls live, and how many of them watch the windows too.
int hangings_watched = 0, windows_watched = 0;

bool lies_on_a_watched_counter(const Object& mat) {
    constexpr float kNear = .05f;
    return std::ranges::any_of(watched_counters, [&](float top) { return std::abs(mat.position().y - top) < kNear; });
}

// Whether the triangle, seen on the screen, reaches across the upright line at `side` within the picture's height.
bool across_within_the_picture(const std::array<Vec2, 3>& corners, float side) {
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < 3; i++) {
        const Vec2 a = corners[i], b = corners[(i + 1) % 3];
        if ((a.x - side) * (b.x - side) >= 0) continue;
        const float y = a.y + (side - a.x) / (b.x - a.x) * (b.y - a.y);
        low = std::min(low, y);
        high = std::max(high, y);
    }
    return high > 0 && low < screen_size().y;
}

// Whether a triangle of the part reaches across the left, the right or the top side of the picture, or across a line
// `margin` inside one of them, past which a prop shows too little room round it to read as whole. A mat lies flat on
// the counter, which runs on below the picture: every triangle of it counts, but only across a side. What hangs on a
// wall casts no shadow below its place: every triangle of it counts, but across a side only within the picture's
// height.
bool cut_by_an_edge(const MeshRenderer& part, const ScreenProjection& on_screen, float unit, float margin, bool is_mat,
                    bool is_hanging) {
    const Mat4 place = part.object().matrix();
    const float foot = is_hanging ? std::numeric_limits<float>::lowest() : part.object().position().y;
    const std::vector<Vertex>& vertices = part.mesh->vertices;
    const std::vector<std::uint32_t>& indices = part.mesh->indices;
    const Vec2 size = screen_size();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 low = size, high{0};
        std::array<Vec2, 3> corners;
        float top = foot;
        bool in_front = true;
        for (size_t corner = 0; corner < 3; corner++) {
            const Vec3 point = transform_point(place, vertices[indices[i + corner]].position);
            const Vec3 seen = on_screen.world_to_screen(point);
            top = std::max(top, point.y);
            in_front = in_front && seen.z > 0;
            corners[corner] = Vec2(seen);
            low = glm::min(low, Vec2(seen));
            high = glm::max(high, Vec2(seen));
        }
        const auto across = [&](float left, float right, float top_side) {
            // A wall's hanging may lie above the picture, beyond where a side's line runs on.
            const bool beside = !is_hanging || (high.y > 0 && low.y < top_side);
            const bool a_side =
                beside && ((low.x < left - kSlack && high.x > left) || (low.x < right && high.x > right + kSlack));
            return a_side || (low.y < top_side && high.y > top_side + kSlack && high.x > 0 && low.x < size.x);
        };
        if (!in_front) continue;
        if (is_mat) {
            if (across_within_the_picture(corners, -kSlack) || across_within_the_picture(corners, size.x + kSlack))
                return true;
        } else if ((is_hanging || top > foot + kShadowHeight * unit) &&
                   (across(0, size.x, size.y) || (margin > 0 && across(margin, size.x - margin, size.y - margin)))) {
            return true;
        }
    }
    return false;
}

// Whether a corner of the part lies under the pause button or the settings button beside it.
bool under_a_corner_button(const MeshRenderer& part, const ScreenProjection& on_screen) {
    std::vector<ScreenRect> buttons;
    for (const char* name : {"PauseButton", "Settings"})
        if (const auto rect = Target(name).extent()) buttons.push_back(*rect);
    const Mat4 place = part.object().matrix();
    return std::ranges::any_of(part.mesh->vertices, [&](const Vertex& vertex) {
        const Vec3 seen = on_screen.world_to_screen(transform_point(place, vertex.position));
        return seen.z > 0 && std::ranges::any_of(buttons, [&](const ScreenRect& button) {
                   return seen.x > button.min.x && seen.x < button.max.x && seen.y > button.min.y &&
                          seen.y < button.max.y;
               });
    });
}

Condition dressing_uncut(float unit, float margin = 0) {
    return {"the dressing uncut by the sides and the top of the picture", [unit, margin] {
                const ScreenProjection on_screen(main_camera());
                const float inset = margin * screen_size().y / canvas_size().y;
                return std::ranges::none_of(find_all<MeshRenderer>(), [&](const MeshRenderer* part) {
                    const std::string& name = part->object().name;
                    const bool is_dressing = name == "Dressing" || name == "Foreground" || name == "Treats";
                    const bool is_mat = name == "Mat" && lies_on_a_watched_counter(part->object());
                    const bool is_hanging =
                        (hangings_watched > 0 && name == "Shelf") || (windows_watched > 0 && name == "Window");
                    if (!(is_dressing || is_mat || is_hanging) || !part->is_live()) return false;
                    return cut_by_an_edge(*part, on_screen, unit, inset, is_mat, is_hanging) ||
                           (is_hanging && under_a_corner_button(*part, on_screen));
                });
            }};
}

// The boxes, in world space, of the pieces of a model that share no corner with one another.
std::vector<Bounds> piece_boxes(const MeshRenderer& part) {
    const std::vector<Vertex>& vertices = part.mesh->vertices;
    const std::vector<std::uint32_t>& indices = part.mesh->indices;
    std::vector<std::uint32_t> leader(vertices.size());
    std::iota(leader.begin(), leader.end(), 0u);
    const auto find = [&](std::uint32_t corner) {
        while (leader[corner] != corner) corner = leader[corner] = leader[leader[corner]];
        return corner;
    };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        leader[find(indices[i + 1])] = find(indices[i]);
        leader[find(indices[i + 2])] = find(indices[i]);
    }
    std::map<std::uint32_t, Bounds> pieces;
    const Mat4 place = part.object().matrix();
    for (std::uint32_t corner = 0; corner < vertices.size(); corner++)
        pieces[find(corner)].include(transform_point(place, vertices[corner].position));
    std::vector<Bounds> boxes;
    for (const auto& [_, box] : pieces) boxes.push_back(box);
    return boxes;
}

std::optional<Vec3> handle_tip(const Object& thing) {
    std::optional<Vec3> tip;
    float reach = 0;
    for (const MeshRenderer* part : find_all<MeshRenderer>()) {
        if (!part->is_live() || !part->mesh || !part->object().is_within(thing)) continue;
        const Mat4 place = part->object().matrix();
        for (const Vertex& corner : part->mesh->vertices) {
            const Vec3 point = transform_point(place, corner.position);
            const Vec3 across = (point - thing.position()) * Vec3(1, 0, 1);
            if (glm::length(across) > reach) {
                reach = glm::length(across);
                tip = point;
            }
        }
    }
    return tip;
}

bool inside(const Bounds& box, Vec3 point) {
    return glm::all(glm::greaterThan(point, box.min)) && glm::all(glm::lessThan(point, box.max));
}

}  // namespace

Condition handle_clear_of_dressing(std::string path) {
    return {"the tip of the handle of " + path + " clear of the dressing", [path] {
                const Object* thing = Target(path).find();
                const std::optional<Vec3> tip = thing ? handle_tip(*thing) : std::nullopt;
                if (!tip) return true;
                return std::ranges::none_of(find_all<MeshRenderer>(), [&](const MeshRenderer* part) {
                    if (part->object().name != "Dressing" || !part->is_live() || !part->mesh) return false;
                    return std::ranges::any_of(piece_boxes(*part),
                                               [&](const Bounds& box) { return inside(box, *tip); });
                });
            }};
}

void expect_dressing_uncut(Player& player, float unit, float margin) {
    const Condition at_rest{"the camera at rest", [] {
                                // Some levels carry the camera on a frame that glides between the stations.
                                for (const Object* it = &main_camera().object(); it; it = it->parent())
                                    if (is_tweening(*it)) return false;
                                return true;
                            }};
    player.wait_until(hint_showing() && at_rest);
    player.expect(dressing_uncut(unit, margin));
}

MatsWatched::MatsWatched(float counter_top) { watched_counters.push_back(counter_top); }
MatsWatched::~MatsWatched() { watched_counters.pop_back(); }

Condition clear_of_corner_buttons(std::vector<std::string> names) {
    return {"the props clear of the corner buttons", [names] {
                const ScreenProjection on_screen(main_camera());
                return std::ranges::none_of(find_all<MeshRenderer>(), [&](const MeshRenderer* part) {
                    return std::ranges::find(names, part->object().name) != names.end() && part->is_live() &&
                           part->mesh && under_a_corner_button(*part, on_screen);
                });
            }};
}

HangingsWatched::HangingsWatched(Windows windows) : windows_(windows) {
    ++hangings_watched;
    if (windows_ == Windows::Watched) ++windows_watched;
}
HangingsWatched::~HangingsWatched() {
    --hangings_watched;
    if (windows_ == Windows::Watched) --windows_watched;
}

void DressingUncut::check() {
    constexpr int kStepsBetweenLooks = 12;
    if (++steps_ % kStepsBetweenLooks != 0) return;
    const Condition uncut = dressing_uncut(unit_);
    if (uncut.holds()) return;
    device_.shoot("dressing cut");
    throw std::runtime_error("expected " + uncut.description);
}

void pour_ingredients(Player& player, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        player.wait_until(appeared(name));
        expect_dressing_uncut(player);
        const auto is_full = [](const Image& fill) { return fill.fill_amount >= 1; };
        player.hold(name, state_of<Image>(name + "Bar/Fill", is_full));
    }
}

void run_mixer(Player& player, const std::string& name, const std::string& report) {
    constexpr Vec2 kUpward{0, 70};
    const std::string head = name + "Head", button = name + "Switch";
    const int runs = player.device().times_traced("sound", "hand-mixer");
    const Condition started = player.traced("sound", "hand-mixer", runs + 1);
    const Condition done = player.heard(report);
    const auto head_is = [&](auto test) { return state_of<LeverMachine>(head, test) || done; };

    expect_dressing_uncut(player);
    player.swipe(head, kUpward, head_is([](auto& lever) { return lever.isHookedUp || !lever.isFirstTime; }));
    // Raised, the head waits whole in the picture to be swiped down.
    const Condition at_rest{head + " at rest", [head] {
                                const Object* lever = Target(head).find();
                                return lever && !is_tweening(*lever);
                            }};
    player.wait_until(hint_showing() && at_rest);
    player.expect(whole_in_picture(head));
    player.swipe(head, -kUpward, head_is([](auto& lever) { return !lever.isFirstTime; }));
    player.tap(button, started);
    player.wait(2);
    player.look("mixing");
    player.tap(button, state_of<MachineSwitch>(button, [](auto& it) { return !it.isMachineRunning; }));
    player.swipe(head, kUpward, head_is([](auto& lever) { return lever.isHookedUp; }));
    player.swipe(head, -kUpward, done);
    player.expect_times("sound", "hand-mixer", runs + 1);
}

void visit_moulds(Player& player, const std::string& tool, int moulds) {
    player.wait_until(shown(tool));
    expect_dressing_uncut(player);
    for (int mould = 1; mould <= moulds; mould++) {
        const auto has_begun = [mould](const TrayTool& it) {
            return it.totalCount > mould || (it.totalCount == mould && it.particle->is_shown());
        };
        player.tap(tool, state_of<TrayTool>(tool, has_begun) || gone(tool));
    }
}
