// What the end shows, and the other views that keep a face in the picture, of several dishes share.
#pragma once

#include <optional>

#include "tests/playtest/player.h"
#include "tests/playtest/step_check.h"

// Every part that shows of the object at `path` lies inside the picture. False while there is no such object.
Condition whole_in_picture(std::string path);

// A point of the object at `path` that the picture's edge cuts off: a corner of one of its triangles well outside the
// picture while another corner lies inside. None while it is whole, wholly out of the picture or absent; soft shadows
// may reach past an edge.
std::optional<Vec3> cut_by_the_picture(const std::string& path);

// No sliver of the object at `path` shows at an edge of the picture: it lies wholly inside it or wholly outside.
Condition whole_or_out_of_picture(std::string path);

// The lowest edge of the widget at the path `path` stands at least `margin` canvas units above the bottom of the
// picture: a picture of the chef in a corner, for one, shows down to where it ends. False while there is no such
// widget.
Condition clear_above_bottom(std::string path, float margin);

// Once the chef of the end show (at the path `chef`) stands in her place, for `seconds` (long enough for the camera to
// swing there and back) she stays whole in the picture, nothing drawn in front of her hides her face, and the cheer
// of the done popup covers no part of her head or hat.
void watch_the_chef(Player& player, const std::string& chef, double seconds);

// For `seconds`, no part of the object at the path `subject` reaches past the sides or the top of the picture, nor up
// behind the widget at the path `overhead` (a timer or a bar along the top): where the oven's face is, for one.
void watch_beneath(Player& player, const std::string& subject, const std::string& overhead, double seconds);

// Ten times a second while this lives, nothing of the objects at the paths `in_front` hides any part that the picture
// shows of those at the paths `behind`: the balloons and the gift beside a plate of apples on sticks, for one.
class SeenPast {
public:
    SeenPast(Device& device, std::vector<std::string> behind, std::vector<std::string> in_front);

private:
    void check();

    Device& device_;
    std::vector<std::string> behind_, in_front_;
    int steps_ = 0;
    StepCheck watch_{device_, [this] { check(); }};
};
