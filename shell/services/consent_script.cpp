/*
 * Decides at start whether to ask for ad consent, and stores the answer in the preferences.
 * Whether the question was answered and what was answered are separate keys, so a refusal can be
 * told from no answer yet.
 */
#include "shell/services/consent_script.h"

#include "engine/services/links.h"
#include "engine/services/preferences.h"
#include "shell/services/ads.h"

namespace {

constexpr const char* kConsent = AdsWrapper::ConsentValue;
constexpr const char* kAnswered = "showConsent";
constexpr const char* kFromOtherScene = "Coming_From_OtherScene";

// Resets the mark at quit too, so that one left at 1 cannot suppress the question at the next
// launch.
void forget_other_scene() {
    if (preferences().get_int(kFromOtherScene) == 1) preferences().set(kFromOtherScene, 0);
}

}  // namespace

bool ConsentScript::showConsent() const { return preferences().get_int(kAnswered) == 0; }

bool ConsentScript::getuserconsent() const { return preferences().get_int(kConsent) != 0; }

void ConsentScript::on_start() {
    // With the mark at 1 the dialog stays as the scene placed it, and the time scale below follows
    // from that.
    if (preferences().get_int(kFromOtherScene) == 0) {
        dialog->set_active(showConsent());
        if (!showConsent()) {
            debug_log(preferences().get_int(kConsent) == 1 ? "Consent Given as True" : "Consent Given as False");
        }
        debug_log("Initailizing start called...");
    }
    // Only a question in view may hold the game: one left hidden would keep it still with nothing to answer.
    set_time_scale(showConsent() && dialog->is_shown() ? 0 : 1);
    // Has to follow the check above, which reads the mark.
    forget_other_scene();
}

void ConsentScript::on_app_quit() { forget_other_scene(); }

void ConsentScript::close(const std::string& button, int consent) {
    set_time_scale(1);
    dialog->hide();
    preferences().set(kConsent, consent);
    debug_log("Consent: " + button + " pressed Consent Given " + std::to_string(consent));
}

void ConsentScript::Yes() {
    preferences().set(kAnswered, 1);
    close("Yes", 1);
}

void ConsentScript::No() {
    preferences().set(kAnswered, 1);
    close("No", 0);
}

// Stores 0 as No does, but leaves kAnswered alone, so showConsent() stays true.
void ConsentScript::Decline() { close("Decline", 0); }

void ConsentScript::openPrivacyPolicy() {
    preferences().set(kAnswered, 1);
    open_link(PrivacyPolicy);
}
