/*
 * Gives the root children for ads, the daily reminder and analytics, then passes it on for the
 * sound controller. The ad identifiers are copied from the generated settings before the other
 * services are added. Nothing looks for an earlier set, so call it once.
 */
#include "content/props/app_services.h"

#include "content/sound/controllers.h"
#include "generated/settings.h"
#include "shell/services/ads.h"
#include "shell/services/analytics_starter.h"
#include "shell/services/local_notification.h"

namespace {

void add_ad_identifiers(Object& adapter) {
    InfoHolder& info = adapter.add<InfoHolder>();
    info.primaryAppId = settings::kAdsAppId;
    info.interstitialId = settings::kInterstitialIds;
    info.bannerId = settings::kBannerIds;
    info.bigBannerId = settings::kBigBannerIds;
    info.rewardedId = settings::kRewardedIds;
    info.rewardedInterId = settings::kRewardedInterstitialIds;
    info.openAppId = settings::kOpenAppIds;
    info.fallbackAppId = settings::kFallbackAppId;
    info.fallbackBannerId = settings::kFallbackBannerId;
    info.fallbackInterstitialId = settings::kFallbackInterstitialId;
    info.fallbackRewardId = settings::kFallbackRewardId;
    info.thirdNetworkSdkKey = settings::kThirdNetworkKey;
}

}  // namespace

void add_app_services(Object& root) {
    // `object()` leads back from the manager to the child that holds it, so the identifiers sit
    // beside the manager.
    add_ad_identifiers(root.add_child("Ads adapter").add<PrimaryAdsManager>().object());
    root.add_child("Ads").add<AdsWrapper>();
    root.add_child("Daily reminder").add<LOcalNotification>();
    root.add_child("Analytics").add<AnalyticsStarter>();
    add_sound_controller(root);
}
