/*
 * Checks that preferences on disk outlive restarts, cut-off writes, damage, folders that refuse a
 * write and a killed process, and that event files stay small and only web addresses may open. A
 * test works in its own temporary folder, removed afterwards. A World with the desktop services
 * installed stands for one launch, while a PreferenceFile on the same path shows what really
 * reached the disk. A value that is set can be read at once and is written by the next step or
 * when the World ends.
 */
#include "host/desktop_services.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "content/scenes/catalogue.h"
#include "engine/core/scenes.h"
#include "engine/services/analytics.h"
#include "engine/services/services.h"
#include "host/files.h"
#include "host/preference_file.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class DataFolder : public testing::Test {
protected:
    ~DataFolder() override { fs::remove_all(folder); }

    static fs::path make_folder() {
        std::string pattern = fs::temp_directory_path() / "whisk-XXXXXX";
        // mkdtemp writes the final name into the pattern itself, so it needs a string that can be
        // changed. The path is built from it before the string goes away.
        return mkdtemp(pattern.data());
    }

    // Must be declared before file, which is built from it.
    const fs::path folder = make_folder();
    const fs::path file = folder / "preferences.jsonl";
};

TEST_F(DataFolder, PreferencesOutliveALaunchAndAWriteThatWasCutShort) {
    {
        World first;
        install_desktop_services(folder);
        preferences().set("count", -7);
        first.step();
        EXPECT_EQ(PreferenceFile(file).load().size(), 1);
        preferences().set("name", "a \"b\"]\n🎂");  // no step follows this one
    }
    // Half a line in the side file, as a launch stopped in the middle of a write would leave it;
    // the next launch must read the main file and ignore this.
    std::ofstream(file.string() + ".new") << "[\"count\",";
    World second;
    install_desktop_services(folder);
    EXPECT_EQ(preferences().get_int("count"), -7);
    EXPECT_EQ(preferences().get_string("name"), "a \"b\"]\n🎂");
    // The value is text, so asking for a number gives the default, 0.
    EXPECT_EQ(preferences().get_int("name"), 0);
    EXPECT_EQ(preferences().get_string("missing"), "");
}

TEST_F(DataFolder, ADamagedFileGivesUpWhatIsReadableAndIsSetAside) {
    // Damage costs only the entries it touches: a last line cut short, stray bytes between two
    // good lines, a zero byte in place of a line break. In the fourth case 1.5 is no whole number,
    // 99999999999 does not fit a 32-bit int and the key 3 is no text, so "c" alone is left. The s
    // suffix keeps the text after the zero byte.
    const std::pair<std::string, PreferenceValues> cases[] = {
        {"[\"a\",1]\n[\"b\",12", {{"a", 1}}},
        {"[\"a\",1]\n\xff\xfe{[\n[\"b\",\"x\"]\n", {{"a", 1}, {"b", "x"}}},
        {"[\"a\",1]\0[\"b\",2]\n"s, {{"a", 1}, {"b", 2}}},
        {"[\"a\",1.5]\n[\"b\",99999999999]\n[3,4]\n[\"c\",2]\n", {{"c", 2}}},
        {"not a preference file", {}},
    };
    int number = 0;
    for (const auto& [text, readable] : cases) {
        std::ofstream(file) << text;
        EXPECT_EQ(PreferenceFile(file).load(), readable) << text;
        // The second load must find a repaired file and set nothing aside. Another copy would take
        // the next number, and the following case would find the wrong text under its own.
        EXPECT_EQ(PreferenceFile(file).load(), readable) << text;
        EXPECT_EQ(read_file(file.string() + ".damaged-" + std::to_string(++number)), text);
    }
}

TEST_F(DataFolder, AFailedWriteIsLoggedAndLosesNothing) {
    PreferenceFile(file).save({{"kept", 1}});
    // A folder in the place of the side file makes the write fail.
    fs::create_directory(file.string() + ".new");  // stops even a user whom permissions do not
    World game;
    std::string logged;
    game.on_trace = [&](std::string_view, std::string_view line) { logged = line; };
    install_desktop_services(folder);
    preferences().set("fresh", 2);
    game.step();
    EXPECT_TRUE(logged.starts_with("Could not write"));
    EXPECT_EQ(preferences().get_int("fresh"), 2);
    EXPECT_EQ(PreferenceFile(file).load(), (PreferenceValues{{"kept", 1}}));
}

TEST_F(DataFolder, AReadOnlyFileIsReadAndPlayGoesOn) {
    PreferenceFile(file).save({{"kept", 1}, {"name", "x"}});
    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(file, read_only);
    // Permissions do not stop root; a folder in which nothing can be replaced does, as a full disk would.
    fs::create_directory(file.string() + ".new");
    {
        World game;
        install_desktop_services(folder);
        EXPECT_EQ(preferences().get_int("kept"), 1);
        preferences().set("fresh", 2);
        game.step();
        EXPECT_EQ(preferences().get_int("fresh"), 2);
        EXPECT_EQ(preferences().get_string("name"), "x");
    }
    fs::remove(file.string() + ".new");
    World again;
    install_desktop_services(folder);
    EXPECT_EQ(preferences().get_int("kept"), 1);
    EXPECT_EQ(preferences().get_string("name"), "x");
    // The file is still read-only, but with the side file's place free again the save succeeds.
    // The 2 set during the blocked launch never reached the disk.
    preferences().set("fresh", 3);
    again.step();
    EXPECT_EQ(PreferenceFile(file).load(), (PreferenceValues{{"fresh", 3}, {"kept", 1}, {"name", "x"}}));
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

// Each step writes a counter and a long text that ends in it, so a file that holds one without the other was torn.
TEST_F(DataFolder, AKillInTheMiddleOfAWriteLosesNothingThatWasStored) {
    PreferenceFile(file).save({{"kept", 1}});
    for (int round = 0; round < 6; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            World game;
            install_desktop_services(folder);
            // The long text stretches a write, so that the kill is likely to land inside one.
            const std::string padding(200'000, 'p');
            for (int i = preferences().get_int("count") + 1; i < 1'000'000; ++i) {
                preferences().set("count", i);
                preferences().set("padding", padding + std::to_string(i));
                game.step();
            }
            // Ends the child without running the exit handlers it shares with the test program.
            _exit(0);
        }
        // The kill comes after 30 to 85 milliseconds, 11 later in each round, to hit different
        // moments.
        usleep(30'000 + round * 11'000);
        kill(writer, SIGKILL);
        ASSERT_EQ(waitpid(writer, nullptr, 0), writer);

        const PreferenceValues values = PreferenceFile(file).load();
        EXPECT_EQ(values.at("kept"), PreferenceValues::mapped_type(1)) << round;
        // The first kill may come before anything was written.
        if (values.contains("count")) {
            const std::string& padding = std::get<std::string>(values.at("padding"));
            // The 'p' in front makes the whole number match: a count of 2 would fit a text ending
            // in 12, but "p2" does not.
            EXPECT_TRUE(padding.ends_with('p' + std::to_string(std::get<int>(values.at("count"))))) << round;
        }
        EXPECT_FALSE(fs::exists(file.string() + ".damaged-1")) << round;
    }
}

// A stored mark of having come from another scene leaves the unanswered question hidden; it must not hold the game.
TEST_F(DataFolder, ALaunchMarkedAsComingFromAnotherSceneReachesTheMainMenu) {
    for (int from_other_scene : {1, 2}) {
        PreferenceFile(file).save({{"Coming_From_OtherScene", from_other_scene}});
        World game;
        install_desktop_services(folder);
        add_scenes(game);
        game.launch();
        // The limit of 240 steps turns a launch that hangs into a failed check.
        for (int step = 0; step < 240 && active_scene_name() != "MainMenu"; ++step) game.step();
        EXPECT_EQ(active_scene_name(), "MainMenu") << from_other_scene;
    }
}

TEST_F(DataFolder, TheEventFilesStayBounded) {
    World game;
    install_desktop_services(folder);
    // Over a million characters go in, yet all files in the folder together must stay below
    // 150,000 bytes and still hold the newest event.
    for (int i = 0; i < 1000; ++i) log_event("Event", "Padding", std::string(1000, 'x'));
    log_event("Last");
    uintmax_t size = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) size += entry.file_size();
    EXPECT_LT(size, 150'000);
    EXPECT_NE(read_file(folder / "events.jsonl")->find("Last"), std::string::npos);
}

TEST(Links, OnlyWebAddressesMayOpen) {
    for (const char* good : {"http://example.org", "https://example.org/a?b=c&d"}) EXPECT_TRUE(is_web_address(good));
    // The whole text has to be an address: a space in front or a line break inside is enough to
    // refuse it.
    for (const char* bad :
         {"", "file:///etc/passwd", "--help", " https://example.org", "https://a b", "https://a\nb"}) {
        EXPECT_FALSE(is_web_address(bad)) << bad;
    }
}

}  // namespace
