#include "engine/physics/collider.h"
#include "engine/ui/widget.h"
#include "tests/playtest/target.h"
#include "tests/playtest/unscripted.h"

namespace {

using Kind = TouchSample::Kind;

class Monkey {
public:
    explicit Monkey(Device& device) : device_(device), random_(device.options().seed * 104729 + 3) {}

    void act() {
        float choice = random_.real();
        if (choice < 0.01f) {
            device_.set_app_paused(true);
            device_.set_app_paused(false);
        } else if (choice < 0.1f) {
            wait(random_.real(0, 3));
        } else {
            gesture(choice < 0.2f ? 2 : 1, choice < 0.65f ? random_.integer(5, 150) : 0);
        }
        wait(random_.real(0, 0.2f));
    }

private:
    void wait(double seconds) {
        for (double end = device_.now() + seconds - kTimeSlack; device_.now() < end;) device_.step();
    }

    // Mostly something that answers: pure chance would seldom get past the first tool.
    Vec2 somewhere() {
        float choice = random_.real();
        std::optional<Vec2> aimed = choice < 0.6f ? aim_at<Collider>() : std::nullopt;
        if (choice < 0.63f && !aimed) aimed = aim_at<TouchReceiver>();
        const Vec2 point = aimed.value_or(Vec2(random_.real(), random_.real()) * screen_size());
        // Seldom a way out of the level, or it would never see the later stations.
        const Object* button = widget_receiver_at(point);
        const bool leaves = button && (button->name == "PauseHome" || button->name == "SettingsHome");
        return leaves && random_.real() < 0.9f ? somewhere() : point;
    }

    template <class T>
    std::optional<Vec2> aim_at() {
        std::vector<T*> things = find_all<T>();
        for (int looks = 0; looks < 20 && !things.empty(); ++looks) {
            if (auto at = Target(things[random_.integer(0, things.size())]->object()).place()) return at;
        }
        return std::nullopt;
    }

    void gesture(int fingers, int samples) {
        Vec2 at[2] = {somewhere(), somewhere()}, goal[2] = {somewhere(), somewhere()};
        bool rests = random_.real() < 0.25f;
        for (int i = 0; i <= samples + 1; ++i) {
            for (int finger = 0; finger < fingers; ++finger) {
                if (i > 0 && i <= samples && !rests) at[finger] += (goal[finger] - at[finger]) * 0.15f;
                if (i % 20 == 19) goal[finger] = somewhere();
                device_.touch(i == 0 ? Kind::Down : i > samples ? Kind::Up : Kind::Move, finger, at[finger]);
            }
            wait(1.0 / 60);
        }
    }

    Device& device_;
    Random random_;
};

}  // namespace

void monkey(Device& device, double seconds) {
    Monkey animal(device);
    for (double next_shot = 0; device.now() < seconds; animal.act()) {
        if (device.now() < next_shot) continue;
        device.shoot("monkey");
        next_shot += 10;
    }
}
