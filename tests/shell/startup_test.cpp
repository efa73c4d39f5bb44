/*
 * Follows the game from launch to menu: splash screens and the defaults they store, locked items,
 * the consent dialog, and the ad, analytics and notification services. Scenes are built from the
 * real components, and open loads one and lets it run briefly. Preferences carry over between the
 * scenes of a test, which is how a second launch is played out. For ads and notifications a test
 * swaps in a recording port before the services scene opens, then checks what reached it.
 */
#include <set>

#include "content/props/app_services.h"
#include "engine/services/services.h"
#include "shell/key_to_check.h"
#include "shell/my_utils.h"
#include "shell/services/ads.h"
#include "shell/services/analytics_starter.h"
#include "shell/services/consent_script.h"
#include "shell/services/local_notification.h"
#include "shell/splash_manager.h"
#include "tests/support/engine_test.h"

namespace {

struct FakeAds : AdsPort {
    std::vector<std::string> npa;

    void initialize(const RequestExtras& extras, std::function<void()> on_done) override {
        // The at call throws if the extras hold no npa entry, so leaving it out can't go
        // unnoticed.
        npa.push_back(extras.at("npa"));
        // The base still gets the request with on_done, so recording doesn't take the place of its
        // own handling.
        AdsPort::initialize(extras, on_done);
    }
};

struct FakeNotifications : NotificationPort {
    std::vector<Notification> pending;

    void cancel_all() override { pending.clear(); }
    void send(const Notification& notification, const std::string&) override { pending.push_back(notification); }
};

template <class Fake, class Port>
Fake& install(std::unique_ptr<Port>& port) {
    // The slot owns the new port and drops the old one. The returned reference is good for as long
    // as the slot isn't filled again.
    port = std::make_unique<Fake>();
    return static_cast<Fake&>(*port);
}

class Startup : public EngineTest {
protected:
    Startup() {
        game.add_scene("splash", [](Object& root) { root.add_child("Splash").add<SplashManager>(); });
        game.add_scene("menu", [](Object&) {});
        game.add_scene("donut", [](Object& root) { root.add_child("Splash").add<DonutGame::SplashManager>(); });
        game.add_scene("services", add_app_services);
        game.add_scene("consent", [this](Object& root) {
            consent = root.add_child("Consent").add<ConsentScript>();
            consent->dialog = root.add_child("Dialog").hide();
            consent->PrivacyPolicy = "https://example.org/privacy";
        });
    }

    void open(std::string_view scene) {
        load_scene(scene);
        step(2);
    }

    Ref<ConsentScript> consent;
};

TEST_F(Startup, TheScreenIs640HighAndTheMenuOpensAfterHalfASecond) {
    // The width follows the display's shape and is cut to a whole number: 640 * 1920 / 1080 is
    // 1137.8, giving 1137, and 2048 by 1536 gives 853.
    for (auto [x, y, width] : {std::array{1920, 1080, 1137}, {2400, 1080, 1422}, {2048, 1536, 853}}) {
        game.display = {{x, y}, {x, y}};
        open("splash");
        EXPECT_EQ(screen_size(), Vec2(width, 640));
        // Together with the two steps in open, the splash must still be there after 61 steps and
        // gone after 62.
        step(59);
        EXPECT_EQ(active_scene_name(), "splash");
        step();
        EXPECT_EQ(active_scene_name(), "menu");
    }
}

TEST_F(Startup, DefaultsAreWrittenOnceButSoundComesBackOnAtEveryLaunch) {
    open("splash");
    for (auto key : {"CakeMaskBrush0", "CupCakeFruitSelect4", "PanCakeLiquid6"}) EXPECT_TRUE(MyUtils::GetBool(key));
    // A locked item is stored as false rather than left out, so the key must exist as well as read
    // false.
    EXPECT_TRUE(preferences().has("CakeMaskBrush7") && !MyUtils::GetBool("CakeMaskBrush7"));
    EXPECT_FALSE(preferences().has("CupCakeDecoration3"));

    // This changes a stored default. If a later splash wrote its defaults again, the item would be
    // locked once more.
    MyUtils::SetBool("CakeMaskBrush1", true);
    for (const char* scene : {"splash", "donut"}) {
        MyUtils::SetBool("keysound", false);
        open(scene);
        EXPECT_TRUE(MyUtils::GetBool("keysound") && MyUtils::GetBool("CakeMaskBrush1")) << scene;
    }
    // The cake splash has already written its defaults, so the donut splash must not add its own.
    EXPECT_FALSE(preferences().has("Donut1"));
}

TEST_F(Startup, WhicheverSplashComesFirstWritesItsOwnDefaults) {
    open("donut");
    run(0.5f);
    EXPECT_EQ(active_scene_name(), "menu");
    for (auto key : {"Donut1", "Donut7", "Sprinkles4", "box0", "box1", "box3"})
        EXPECT_TRUE(MyUtils::GetBool(key)) << key;
    for (auto key : {"Donut8", "Sprinkles1", "box2", "box4", "box5"})
        EXPECT_TRUE(preferences().has(key) && !MyUtils::GetBool(key)) << key;
    open("splash");
    // With the donut splash first it is the other way round: the cake keys stay unwritten.
    EXPECT_FALSE(preferences().has("CakeMaskBrush0"));
}

TEST_F(Startup, AStoredTextReadsBackAndAMissingOneIsEmpty) {
    MyUtils::SetString("chef", "Mia");
    EXPECT_EQ(MyUtils::GetString("chef"), "Mia");
    EXPECT_EQ(MyUtils::GetString("guest"), "");
}

TEST_F(Startup, ALockedItemRunsNothingUntilItIsEarned) {
    int uses = 0;
    CustomSceneEvent& use = add_object().add<CustomSceneEvent>();
    use.Event.add([&] { ++uses; });
    KeyToCheck& item = add_object().add<KeyToCheck>();
    item.videoLockIcon = add_object();
    item.keyToCheck = "CakeMaskBrush1";
    item.isRewardNeeded = true;
    step();
    // No splash has run in this test, so nothing is stored under CakeMaskBrush1 and the item
    // counts as locked.
    item.KeyCheck(use);
    EXPECT_TRUE(uses == 0 && item.videoLockIcon->is_shown());
    item.RewardedVideoComplete();
    // The reward unlocks the item but must not run the event itself; otherwise this check would
    // bring the count to 2.
    item.KeyCheck(use);
    EXPECT_TRUE(uses == 1 && !item.videoLockIcon->is_shown());
}

TEST_F(Startup, TheConsentDialogFreezesTheGameAndComesBackUntilAnswered) {
    const std::tuple<void (ConsentScript::*)(), float, int, bool> cases[] = {
        // button, time scale after it, stored consent, asked again
        {&ConsentScript::Yes, 1, 1, false},
        {&ConsentScript::No, 1, 0, false},
        {&ConsentScript::Decline, 1, 0, true},
        {&ConsentScript::openPrivacyPolicy, 0, 0, false},
    };
    for (const auto& [button, scale, stored, asked_again] : cases) {
        // Clearing showConsent lets the dialog come up again after the answer given in the
        // previous case.
        preferences().set("showConsent", 0);
        open("consent");
        EXPECT_TRUE(time_scale() == 0 && consent->dialog->is_shown());
        (*consent.*button)();
        // Reading the policy is not an answer: the dialog stays up and the game stays frozen,
        // though the next opening doesn't ask again.
        EXPECT_EQ(time_scale(), scale);
        EXPECT_EQ(consent->dialog->is_shown(), scale == 0);
        EXPECT_EQ(preferences().get_int("setConsent"), stored);
        EXPECT_EQ(consent->getuserconsent(), stored == 1);
        open("consent");
        EXPECT_EQ(consent->dialog->is_shown(), asked_again);
        // After the policy case the old scene was left frozen, so the new one must also set the
        // time scale back to 1.
        EXPECT_EQ(time_scale(), asked_again ? 0 : 1);
    }
    EXPECT_EQ(times_traced("log", "Open link https://example.org/privacy"), 1);
}

TEST_F(Startup, ComingFromAnotherSceneLeavesTheDialogAloneAndTheGameRunning) {
    // Both values keep the dialog away, but a 1 is used up and becomes 0, while a 2 stays.
    for (auto [from_other_scene, kept] : {std::pair{1, 0}, {2, 2}}) {
        preferences().set("Coming_From_OtherScene", from_other_scene);
        open("consent");
        EXPECT_FALSE(consent->dialog->is_shown());
        EXPECT_EQ(time_scale(), 1) << from_other_scene;
        EXPECT_EQ(preferences().get_int("Coming_From_OtherScene"), kept);
    }
    EXPECT_TRUE(consent->showConsent());
    consent->Yes();
    // Asking for the dialog directly shows it even after a Yes, and doesn't freeze the game.
    consent->ShowConsentDialog();
    EXPECT_TRUE(consent->dialog->is_shown() && time_scale() == 1);
}

TEST_F(Startup, OnlyTheStartersOwnEventsWaitForAnalyticsToBeReady) {
    auto& starter = add_object().add<AnalyticsStarter>();
    wake();
    // The starter isn't ready before the first step, and this event is dropped rather than held
    // back: Early is absent from the trace below. LevelStartCall runs just as early but does get
    // through.
    starter.LogEvent("Early");
    add_object().add<AnalyticsCustomCallings>().LevelStartCall();
    step();
    starter.LogEvent("Ready");
    EXPECT_EQ(traced("analytics"), (std::vector<std::string>{"LevelProgression Started Level1", "Ready"}));
}

TEST_F(Startup, TheServicesStartOnceARunEvenWhileFrozenAndOnlyExactConsentCounts) {
    const FakeAds& ads = install<FakeAds>(services().ads);
    // Only a stored 1 counts as consent, so 2 must still send npa as "1".
    preferences().set("setConsent", 2);
    set_time_scale(0);
    open("services");
    // The second opening brings another set of services, of which one of each must remain, without
    // a second ad start.
    open("services");
    EXPECT_EQ(ads.npa, std::vector<std::string>{"1"});
    EXPECT_EQ(times_traced("log", "Initialized with consent : 2"), 1);
    EXPECT_TRUE(PrimaryAdsManager::sharedManager()->isInitialized);
    EXPECT_TRUE(AnalyticsStarter::Instance->analyticsInitialized);
    EXPECT_FALSE(game.display.may_sleep);
    EXPECT_EQ(find_all<AdsWrapper>(), std::vector{AdsWrapper::Instance()});
    EXPECT_EQ(find_all<PrimaryAdsManager>().size(), 1);
    EXPECT_EQ(find_all<AnalyticsStarter>().size(), 1);
    EXPECT_EQ(find_all<LOcalNotification>().size(), 1);
}

TEST_F(Startup, EveryPauseAndResumeLeavesOneReminderADayAhead) {
    const FakeNotifications& notifications = install<FakeNotifications>(services().notifications);
    open("services");
    std::set<std::string> wordings;
    for (int i = 0; i < 40; ++i) {
        // Even rounds pause and odd ones resume. Either way the pending reminder must be replaced,
        // so the count stays at 1 rather than growing or falling to 0.
        game.set_app_paused(i % 2 == 0);
        ASSERT_EQ(notifications.pending.size(), 1);
        const Notification& reminder = notifications.pending[0];
        EXPECT_EQ(reminder.fire_time - services().calendar->now(), std::chrono::hours(24));
        wordings.insert(reminder.title + reminder.text);
    }
    // The wording varies from one reminder to the next, and all four texts must turn up within the
    // forty rounds.
    EXPECT_EQ(wordings.size(), 4);
}

}  // namespace
