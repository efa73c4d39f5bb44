// Steps that the donuts and the bread share.
#pragma once

#include "tests/playtest/player.h"
#include "tests/playtest/step_check.h"

// The component of that type on the active object of that name passes the test. False while there is no such object.
template <class T, class Test>
Condition state_of(std::string name, Test test) {
    return {"the next state of " + name, [=] {
                const Object* object = Target(name).find();
                return object && test(object->require<T>());
            }};
}

// Once the camera has come to rest and a hint hand shows, no prop of the dressing is cut by a side or the top of the
// picture: no triangle of the models named "Dressing", "Foreground" or "Treats" has corners both inside and outside it.
// `unit` is the world's length of one unit of the counter, by which its props and their shadows are scaled. With a
// `margin`, in pixels of the canvas, no prop reaches nearer than that to those sides either, unless it lies beyond
// them.
void expect_dressing_uncut(Player& player, float unit = 1, float margin = 0);

// The tip of the handle of the thing at `path` (the point of its models farthest across the counter from its origin,
// as a pan's or a basket's handle is) lies outside the box of every piece of the dressing: a handle that reaches back
// over a prop would run through it. The dressing of a station is one model, so its pieces are its runs of triangles
// that share corners: a pot's body, a spoon, a leaf. True while there is no such thing.
Condition handle_clear_of_dressing(std::string path);

// Every tenth of a second while this lives, the same holds however the camera moves: for a view that sways, as an end
// show's does. Each look projects every triangle of the dressing, too slow for every step.
class DressingUncut {
public:
    explicit DressingUncut(Device& device, float unit = 1) : device_(device), unit_(unit) {}

private:
    void check();

    Device& device_;
    float unit_;
    int steps_ = 0;
    StepCheck watch_{device_, [this] { check(); }};
};

// No model of those named `names` has a corner under the pause button or the settings button beside it.
Condition clear_of_corner_buttons(std::vector<std::string> names);

// While this lives, the looks above also see that no mat on the counter whose top is at `counter_top` is cut by a side
// of the picture. The bottom may cut one, as the counter runs on below it. A mat on the floor is left out: the tables
// in front of it may hide it, and the looks cannot see what is hidden.
class MatsWatched {
public:
    explicit MatsWatched(float counter_top);
    ~MatsWatched();
    MatsWatched(const MatsWatched&) = delete;
    MatsWatched& operator=(const MatsWatched&) = delete;
};

// While this lives, the looks above also see that no window or wall shelf of the room is cut by a side or the top of
// the picture, nor lies under the pause button or the settings button beside it. With `Windows::Left`, only the
// shelves: for a room whose windows reach above the picture.
class HangingsWatched {
public:
    enum class Windows { Watched, Left };
    explicit HangingsWatched(Windows windows = Windows::Watched);
    ~HangingsWatched();
    HangingsWatched(const HangingsWatched&) = delete;
    HangingsWatched& operator=(const HangingsWatched&) = delete;

private:
    Windows windows_;
};

// Holds each in turn until it has gone.
void pour_ingredients(Player& player, const std::vector<std::string>& names);
// Head up and down, on and off, head up and down, until the mixer's `report` is heard.
void run_mixer(Player& player, const std::string& name, const std::string& report);
// Taps the spray or the piping bag once for each mould.
void visit_moulds(Player& player, const std::string& tool, int moulds);
