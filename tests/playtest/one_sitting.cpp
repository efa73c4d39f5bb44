// All thirteen levels in one launch, twice over, and each left once half-way while one of its loops is sounding.
#include <malloc.h>

#include <cstdio>

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/newcomers.h"
#include "engine/render/renderer.h"
#include "engine/ui/widget.h"
#include "tests/playtest/playthrough.h"
#include "tests/playtest/playthroughs/opening.h"

namespace {

const std::vector<std::string> kLevels{"cake",          "cupcake",       "pancake",    "candy-white", "donut-oven",
                                       "candy-pumpkin", "donut-machine", "candy-blue", "burger-beef", "donut-fry",
                                       "sandwich",      "one-pot",       "pizza"};

// What the allocator keeps at hand counts as used, and differs a little from one round to the next.
constexpr long kMemorySlack = 64 * 1024;

struct Interrupted {};

struct Census {
    long objects = 0, textures = 0, bytes = 0;
};

void require(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error(what);
}

long count_objects(const Object& object) {
    long count = 1;
    for (const auto& child : object.children()) count += count_objects(*child);
    return count;
}

bool a_loop_sounds() {
    return std::ranges::any_of(playing_sources(), [](AudioSource& source) { return source.loop && !source.is_music; });
}

class Sitting {
public:
    explicit Sitting(const Options& options) : device_(options), player_(device_) {}

    Census play_round(bool first) {
        for (const std::string& level : kLevels) {
            std::vector<double> loop_times = play(level);
            if (first) leave_half_way(level, loop_times);
        }
        require(device_.errors() == 0, "there were engine errors");
        return take_census();
    }

private:
    // Returns the moments at which a loop was sounding with no finger down, in seconds since the hub was left.
    std::vector<double> play(const std::string& level, double interrupt_from = INFINITY) {
        std::printf("%s%s\n", level.c_str(), std::isinf(interrupt_from) ? "" : ", left half-way");
        std::vector<double> loop_times;
        double began = device_.now();
        device_.after_step = [&] {
            if (at_hub().holds()) began = device_.now();
            loop_steps_ = !pointer_held() && a_loop_sounds() ? loop_steps_ + 1 : 0;
            if (loop_steps_ < 30) return;
            loop_times.push_back(device_.now() - began);
            if (loop_times.back() >= interrupt_from) throw Interrupted();
        };
        player_.expects_hints = false;
        Playthrough::all().at(level)(player_);
        device_.after_step = nullptr;
        check_hub();
        return loop_times;
    }

    void leave_half_way(const std::string& level, const std::vector<double>& loop_times) {
        require(!loop_times.empty(), level + " has no loop that sounds by itself");
        try {
            play(level, loop_times[loop_times.size() / 2] - 2);
            require(false, level + " ended before it could be left");
        } catch (const Interrupted&) {
            device_.after_step = nullptr;
        }
        // At once: a patient tap would let the loop end first.
        for (auto kind : {TouchSample::Kind::Up, TouchSample::Kind::Down, TouchSample::Kind::Up}) {
            device_.touch(kind, 0, Target("PauseButton").touch_point().value());
        }
        player_.wait(0.5f);
        require(time_scale() == 0 && a_loop_sounds(), level + " was not paused in the middle of a loop");
        player_.expects_hints = false;
        player_.tap("PauseHome", at_hub());
        check_hub();
    }

    void check_hub() {
        open_hub(player_);
        player_.wait(3);
        const auto sounding = playing_sources();
        require(sounding.size() == 1 && sounding[0]->is_music, "the hub's music is not all that sounds");
        if (!hub_tune_) hub_tune_ = sounding[0]->clip;
        require(sounding[0]->clip == hub_tune_, "a level's tune plays on in the hub");
        require(time_scale() == 1, "time stands still");
        require(world().roots().size() == 2, "a scene that a level loaded is still there");
        // What is kept across scenes is services alone.
        for (Component* component : find_all<Component>()) {
            const bool visible = dynamic_cast<Renderer*>(component) || dynamic_cast<Widget*>(component);
            require(!visible || !component->object().is_within(world().kept_root()),
                    component->object().name + " would show in the next level");
        }
    }

    Census take_census() {
        for (const TexturePtr& texture : Newcomers<Texture>::take()) textures_.push_back(texture);
        std::erase_if(textures_, [](const auto& texture) { return texture.expired(); });
        textures_.shrink_to_fit();
        Newcomers<Material>::take();
        player_.forget_trace();
        Census census{.textures = std::ssize(textures_), .bytes = static_cast<long>(mallinfo2().uordblks)};
        for (const auto& root : world().roots()) census.objects += count_objects(*root);
        std::printf("at the hub: %ld objects, %ld textures, %ld bytes\n", census.objects, census.textures,
                    census.bytes);
        return census;
    }

    Device device_;
    Player player_;
    std::vector<std::weak_ptr<Texture>> textures_;
    AudioClipPtr hub_tune_;
    int loop_steps_ = 0;
};

}  // namespace

int main() {
    try {
        Sitting sitting({});
        const Census first = sitting.play_round(true), second = sitting.play_round(false);
        require(second.objects <= first.objects, "objects pile up");
        require(second.textures <= first.textures, "textures pile up");
        require(second.bytes <= first.bytes + kMemorySlack, "memory piles up");
        return 0;
    } catch (const std::exception& failure) {
        std::printf("FAILED: %s\n", failure.what());
        return 1;
    }
}
