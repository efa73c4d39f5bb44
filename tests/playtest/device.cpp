/*
 * Runs the game for a playthrough and keeps what it leaves behind: traces, a record of the input,
 * pictures, sound and timings. launch() builds a world and hooks note() into its trace; step()
 * advances it, feeds the bench, checks the sounds and launches again if the game has quit. Touches
 * and pauses go to the world and into the record, stamped with a clock that runs on across
 * launches. finish() comes last, as it writes the sound and the figures.
 */
#include "tests/playtest/device.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "content/scenes/catalogue.h"
#include "engine/audio/audio_source.h"
#include "host/desktop_services.h"
#include "host/offscreen.h"
#include "host/sound_recorder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStepsBetweenSoundChecks = 60;

std::string make_temporary_folder() {
    // mkdtemp overwrites the six X's in place, so it needs this writable string.
    std::string path = fs::temp_directory_path() / "little-whisk-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    return path;
}

void open_if_named(std::ofstream& file, const std::string& path) {
    // The file stays closed, and is_open() later tells that it was not asked for.
    if (path.empty()) return;
    file.open(path);
    if (!file) throw std::runtime_error("cannot write " + path);
}

template <class... Values>
std::string printed(const char* format, Values... values) {
    char text[96];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

Device::Device(Options options, AudioPort* speakers) : options_(std::move(options)), speakers_(speakers) {
    open_if_named(trace_file_, options_.trace);
    open_if_named(record_file_, options_.record);
    if (!options_.shots.empty()) fs::create_directories(options_.shots);
    if (options_.bench || !options_.shots.empty()) screen_ = std::make_unique<Offscreen>();
    if (!options_.sound.empty()) {
        recorder_ = std::make_unique<SoundRecorder>();
        speakers_ = recorder_.get();
    }
    // The folder is made after the files are opened: if the constructor throws there, the
    // destructor does not run and no folder is left over.
    data_folder_ = make_temporary_folder();
    launch();
}

Device::~Device() {
    // The world goes before the folder that its services were given.
    world_.reset();
    std::error_code ignored;
    fs::remove_all(data_folder_, ignored);
}

void Device::launch() {
    // The time has to be read while the old world is still there. It becomes the base for the new
    // one, so now() does not start over.
    if (world_) launched_at_ = now();
    world_.reset();
    // Each launch gets its own seed: 7 is followed by 8, and a run with the same options repeats
    // the same series.
    world_ = std::make_unique<World>(options_.screen, options_.seed + launches_++);
    // The hook is set before the world launches, so that note() hears of the first scene too.
    world_->on_trace = [this](std::string_view kind, std::string_view name) { note(kind, name); };
    install_desktop_services(data_folder_);
    if (speakers_) set_audio_port(speakers_);
    add_scenes(*world_);
    world_->launch();
}

double Device::now() const { return launched_at_ + real_time(); }

void Device::step() {
    double began = wall_ms();
    world_->step();
    // note() raises the flag when a scene opens, be it in launch() or in a step. Reading it also
    // clears it, so one opening marks one step.
    if (options_.bench) bench_.after_step(began, std::exchange(opened_scene_, false), *screen_);
    if (world_->clock.steps % kStepsBetweenSoundChecks == 0) check_sounds();
    // A launch replaces the world, so it follows everything that looks at the finished step;
    // `after_step` already sees the new world.
    if (world_->quit_requested) launch();
    if (after_step) after_step();
}

void Device::check_sounds() const {
    int tunes = 0;
    for (const AudioSource& source : playing_sources()) {
        tunes += source.is_music;
        if (source.loop && !source.is_music && active_scene_name() == "Cake_SelectionScreen") {
            throw std::runtime_error("the loop " + source.clip->name + " has outlived its level");
        }
    }
    if (tunes > 1) throw std::runtime_error("two tunes are playing at once");
}

void Device::touch(TouchSample::Kind kind, int finger, Vec2 position) {
    // The names are picked by the value of the kind, so their order must match the enumerators of
    // TouchSample::Kind.
    static constexpr const char* kNames[] = {"down", "move", "up"};
    world_->system<TouchScreen>().push({real_time(), kind, finger, position});
    // Nine significant digits are enough to read a float back exactly.
    record(printed("%s %d %.9g %.9g", kNames[static_cast<int>(kind)], finger, position.x, position.y));
}

void Device::set_app_paused(bool paused) {
    world_->set_app_paused(paused);
    record(paused ? "pause" : "resume");
}

void Device::record(const std::string& action) {
    if (record_file_.is_open()) record_file_ << printed("%.6f ", now()) << action << '\n';
}

void Device::shoot(const std::string& name) {
    if (options_.shots.empty()) return;
    std::string file = printed("%03d-", ++shots_);
    // Other characters become dashes, so "Cake 1" as the first picture is saved as 001-Cake-1.png.
    // The letter is unsigned because isalnum does not accept negative values.
    for (unsigned char letter : name) file += std::isalnum(letter) ? static_cast<char>(letter) : '-';
    screen_->draw();
    screen_->save_png(fs::path(options_.shots) / (file + ".png"));
}

void Device::finish() {
    record("end");
    if (recorder_ && !recorder_->save_wav(options_.sound)) throw std::runtime_error("cannot write " + options_.sound);
    if (options_.bench) std::puts(bench_.report().c_str());
}

void Device::note(std::string_view kind, std::string_view name) {
    // A pair not seen before starts at 0, so its first trace makes it 1.
    ++traced_[{std::string(kind), std::string(name)}];
    errors_ += kind == "error";
    opened_scene_ |= kind == "scene";
    if (!trace_file_.is_open()) return;
    trace_file_ << nlohmann::ordered_json{{"t", std::round(now() * 1e4) / 1e4}, {"kind", kind}, {"name", name}} << '\n';
}

int Device::times_traced(const std::string& kind, const std::string& name) const {
    auto found = traced_.find({kind, name});
    return found == traced_.end() ? 0 : found->second;
}
