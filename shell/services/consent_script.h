#pragma once

#include "engine/engine.h"

// The ad-consent dialog, which freezes the game until it is answered. An answer takes effect at the next launch.
class ConsentScript : public Component {
public:
    std::string PrivacyPolicy;  // its address
    Ref<Object> dialog;

    void Yes();
    void No();
    // Closes the dialog without an answer, so it comes back.
    void Decline();
    void openPrivacyPolicy();
    void ShowConsentDialog() { dialog->show(); }

    // True until the dialog has been answered.
    bool showConsent() const;
    bool getuserconsent() const;

private:
    void on_start() override;
    void on_app_quit() override;
    void close(const std::string& button, int consent);
};
