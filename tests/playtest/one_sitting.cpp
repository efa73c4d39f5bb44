// All thirteen levels in one launch, twice over, and each left once half-way while one of its loops is sounding.
#include <malloc.h>

#include <cmath>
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

// The allocator's count wanders by a few kilobytes, up and down, from one round to the next.
constexpr long kMemorySlack = 24 * 1024;

// In seconds. A loop must outlast the pause popup's opening, and comes a little earlier or later from visit to visit.
constexpr double kLongLoop = 2, kDrift = 4;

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

bool is_loop(const AudioSource& source) { return source.loop && !source.is_music; }

// Stands in for the speakers, and knows what they are playing: the engine's own account of its sources could be wrong.
class Speakers : public AudioPort {
public:
    void prepare(const AudioClipPtr&) override {}
    void play(Voice voice, const AudioClipPtr& clip, float volume, bool loop) override {
        voices_[voice] = {clip, volume, loop ? INFINITY : now_ + clip->seconds};
    }
    void set_volume(Voice voice, float volume) override {
        if (voices_.contains(voice)) voices_[voice].volume = volume;
    }
    void stop(Voice voice) override { voices_.erase(voice); }
    void advance(double seconds) override {
        now_ += seconds;
        std::erase_if(voices_, [this](const auto& voice) { return voice.second.ends_at <= now_; });
    }

    std::vector<AudioClipPtr> heard() const {
        std::vector<AudioClipPtr> clips;
        for (const auto& [voice, playing] : voices_) {
            if (playing.volume > 0) clips.push_back(playing.clip);
        }
        return clips;
    }

private:
    struct Playing {
        AudioClipPtr clip;
        float volume;
        double ends_at;
    };
    std::map<Voice, Playing> voices_;
    double now_ = 0;
};

// A loop that sounds by itself, with no finger down, and when it was heard: in seconds since the hub was left.
struct HeardLoop {
    std::string clip;
    double time;
};

class Sitting {
public:
    explicit Sitting(const Options& options) : device_(options, &speakers_), player_(device_) {}

    Census play_round(bool first) {
        for (const std::string& level : kLevels) {
            const HeardLoop loop = play_through(level);
            if (first) leave_during(level, loop);
        }
        require(device_.errors() == 0, "there were engine errors");
        return take_census();
    }

private:
    // Tells `listen` on every step of each loop that sounds by itself.
    void play(const std::string& level, const std::function<void(const HeardLoop&)>& listen) {
        device_.after_step = [&, began = device_.now()]() mutable {
            if (at_hub().holds()) began = device_.now();
            for (const AudioSource& source : playing_sources()) {
                if (is_loop(source) && !pointer_held()) listen({source.clip->name, device_.now() - began});
            }
        };
        player_.expects_hints = false;
        Playthrough::all().at(level)(player_);
        device_.after_step = nullptr;
    }

    // Returns the middle one of the level's long loops.
    HeardLoop play_through(const std::string& level) {
        std::printf("%s\n", level.c_str());
        std::map<std::string, std::pair<double, double>> spells;  // from when until when each clip last sounded
        std::vector<HeardLoop> long_loops;
        play(level, [&](const HeardLoop& loop) {
            auto& [from, until] = spells[loop.clip];
            if (loop.time - std::exchange(until, loop.time) > 0.1) from = loop.time;
            if (until - from > kLongLoop) long_loops.push_back({loop.clip, from});
        });
        check_hub();
        require(!long_loops.empty(), level + " has no loop that sounds by itself");
        return long_loops[long_loops.size() / 2];
    }

    void leave_during(const std::string& level, const HeardLoop& chosen) {
        std::printf("%s, left at %.0f s during \"%s\"\n", level.c_str(), chosen.time, chosen.clip.c_str());
        try {
            play(level, [&](const HeardLoop& loop) {
                if (loop.clip == chosen.clip && loop.time > chosen.time - kDrift) throw Interrupted();
            });
            require(false, level + " ended before it could be left");
        } catch (const Interrupted&) {
            device_.after_step = nullptr;
        }
        // At once: a patient tap would let the loop end first.
        for (auto kind : {TouchSample::Kind::Up, TouchSample::Kind::Down, TouchSample::Kind::Up}) {
            device_.touch(kind, 0, Target("PauseButton").touch_point().value());
        }
        player_.wait(0.5f);
        require(time_scale() == 0 && std::ranges::any_of(playing_sources(), is_loop),
                level + " was not paused in the middle of a loop");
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
        require(speakers_.heard() == std::vector{hub_tune_}, "the speakers play more than the hub's tune");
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

    Speakers speakers_;  // before the device, which tells it of every sound until the end
    Device device_;
    Player player_;
    std::vector<std::weak_ptr<Texture>> textures_;
    AudioClipPtr hub_tune_;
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
