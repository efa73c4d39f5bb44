// Starting the ads service, once a run, with the stored consent. No advertisement is ever asked for.
#pragma once

#include "engine/engine.h"

// The adapter, which talks to the ads port. It also keeps the screen awake.
class PrimaryAdsManager : public Component {
public:
    static inline Ref<PrimaryAdsManager> adManager;
    bool consent = false;
    bool isInitialized = false;

    // Null if the loaded scenes hold no adapter.
    static PrimaryAdsManager* sharedManager();
    void initializeAds(bool given_consent, std::function<void()> callback);

private:
    void on_created() override { become_shared(); }
    void become_shared();
};

class KeltoAdsManager {
public:
    static void InitializeAds(bool consent, std::function<void()> callback);
};

// The facade. The adapter must exist by the time it starts.
class AdsWrapper : public Component {
public:
    static constexpr const char* ConsentValue = "setConsent";
    static AdsWrapper* Instance() { return instance.get(); }

private:
    void on_start() override;

    static inline Ref<AdsWrapper> instance;
};

// The identifiers of this release with the ad networks.
class InfoHolder : public Component {
public:
    std::string primaryAppId;
    std::vector<std::string> interstitialId, bannerId, bigBannerId, rewardedId, rewardedInterId, openAppId;
    std::string fallbackAppId, fallbackBannerId, fallbackInterstitialId, fallbackRewardId;
    std::string thirdNetworkSdkKey;
};
