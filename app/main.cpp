/*
 * Opens the window and speakers, builds the world, connects it to the host's services, then
 * launches it and runs the window. A standard exception from any of this is printed to stderr and
 * gives exit code 1.
 */
#include <cstdio>
#include <random>

#include "content/scenes/catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "host/desktop_services.h"
#include "host/game_window.h"
#include "host/speakers.h"

namespace {

void play() {
    GameWindow window;
    // Declared before the world, so it is destroyed after it. The audio port below gets the bare
    // pointer while ownership stays here.
    const std::unique_ptr<Speakers> speakers = Speakers::open();
    World game(window.size_in_pixels(), std::random_device()());
    game.on_trace = [](std::string_view kind, std::string_view name) {
        if (kind == "scene") debug_log("Opened " + std::string(name));
    };
    set_audio_port(speakers.get());
    install_desktop_services(user_data_folder());
    install_browser_links();
    add_scenes(game);
    game.launch();
    window.run();
}

}  // namespace

int main() {
    try {
        play();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Little Whisk cannot run: %s\n", failure.what());
        return 1;
    }
}
