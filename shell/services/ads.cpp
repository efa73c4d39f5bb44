/*
 * Passes the stored consent from AdsWrapper through KeltoAdsManager to the one shared adapter,
 * which starts the ads service. The service reports back through a callback, and only then is
 * isInitialized set.
 */
#include "shell/services/ads.h"

#include "engine/services/services.h"
#include "shell/keep_first.h"

namespace {

void log_adapter(const std::string& line) { debug_log("[KeltoAds PrimaryAdsManager] " + line); }

}  // namespace

void PrimaryAdsManager::become_shared() {
    if (keep_first(adManager, *this)) keep_screen_awake();
}

// Searches the loaded scenes if no adapter is registered yet, so a caller need not wait for the
// adapter's on_created.
PrimaryAdsManager* PrimaryAdsManager::sharedManager() {
    if (!adManager) {
        if (PrimaryAdsManager* found = find_first<PrimaryAdsManager>()) found->become_shared();
    }
    return adManager.get();
}

void PrimaryAdsManager::initializeAds(bool given_consent, std::function<void()> callback) {
    log_adapter("InitializationCalling");
    consent = given_consent;
    // The flag is the reverse of the consent: given sends "0", withheld sends "1".
    services().ads->initialize({{"npa", consent ? "0" : "1"}}, [self = Ref(*this), callback] {
        log_adapter("Initialization Successful");
        self->isInitialized = true;
        if (callback) callback();
    });
}

// Without an adapter nothing starts and the callback never runs.
void KeltoAdsManager::InitializeAds(bool consent, std::function<void()> callback) {
    if (PrimaryAdsManager* adapter = PrimaryAdsManager::sharedManager()) {
        adapter->initializeAds(consent, std::move(callback));
    }
}

void AdsWrapper::on_start() {
    if (!keep_first(instance, *this)) return;
    // Only a stored 1 counts as consent.
    KeltoAdsManager::InitializeAds(preferences().get_int(ConsentValue) == 1, [] {
        debug_log("Initialized with consent : " + std::to_string(preferences().get_int(ConsentValue)));
    });
}
