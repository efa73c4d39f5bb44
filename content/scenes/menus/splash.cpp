/*
 * Builds the launch scene: the splash manager and the app's services first, then a meadow with the
 * logo, and a consent dialog on a canvas of its own. The dialog's four buttons each call one
 * method of the ConsentScript on that canvas; nothing here acts on an answer itself.
 */
#include "content/props/app_services.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/interface.h"
#include "content/props/ui/popups.h"
#include "content/props/ui/scenery.h"
#include "content/props/ui/typesetting.h"
#include "content/scenes/menus/menus.h"
#include "content/scenes/menus/stage.h"
#include "shell/my_constants.h"
#include "shell/services/consent_script.h"
#include "shell/splash_manager.h"

using namespace palette;

namespace {

constexpr const char* kConsentQuestion =
    "May the adverts in this game be chosen to suit your interests? Every dish can be cooked either way.";

void add_consent(Object& root) {
    Object& canvas = add_canvas(root, "Consent", kPopupOrder);
    const Dialog dialog = add_dialog(canvas, "ConsentDialog", "For grown-ups", {680, 430}, kBlue);
    Object& panel = dialog.panel.set_local_scale(1);
    add_text(panel, "Question", kConsentQuestion, typesetter({570, 120}, {30, kPlum}), {0, 92});

    ConsentScript& consent = canvas.add<ConsentScript>();
    consent.dialog = dialog.root;
    consent.PrivacyPolicy = MyConstants::PRIVACY;
    // Ties one button to one method of the script, passed as a member pointer, so the calls below
    // differ only in words, place, looks and method. They share a width of 270, which at -148 and
    // 148 leaves 26 between the columns.
    const auto add_answer = [&](std::string name, std::string words, Vec2 at, float height, const Tone& tone,
                                void (ConsentScript::*answer)()) {
        add_word_button(panel, std::move(name), std::move(words), at, {270, height}, tone)
            .on_click.add(consent, answer);
    };
    add_answer("ConsentNo", "No", {-148, -26}, 88, kOrange, &ConsentScript::No);
    add_answer("ConsentYes", "Yes", {148, -26}, 88, kGreen, &ConsentScript::Yes);
    add_answer("ConsentPrivacy", "Privacy policy", {-148, -130}, 70, kBlue, &ConsentScript::openPrivacyPolicy);
    add_answer("ConsentLater", "Ask me later", {148, -130}, 70, kLilac, &ConsentScript::Decline);
}

}  // namespace

void build_splash(Object& root) {
    root.add_child("SplashManager").add<SplashManager>();
    add_app_services(root);
    add_stage(root, meadow_picture(canvas_size()));
    Object& canvas = add_canvas(root, "Canvas");
    add_tablecloth(canvas, 96);
    add_image(canvas, "Logo", logo_picture(), {0, 30}).object().set_local_scale(1.3f);
    add_consent(root);
}
