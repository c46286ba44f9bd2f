#pragma once

#include <optional>
#include <string>

#include "store/IAdsSource.h"

namespace Norvanes::ADS {

// The rewarded videos of the Crossvane SDK, and its purchase report.
class CrossvaneWrapper : public IAdsSource {
public:
    static constexpr const char* REWARDPLACEMENT = "rewarded_video_zolt";
    static constexpr const char* JOURNALPLACEMENT = "cross_promo_zolt";

    // Initialises the SDK with the build settings' app id.
    void Init();
    // Caches the placement, then "rewarded_video_zolt" and "cross_promo_zolt".
    void CacheVideo(const std::string& placementId);
    // Caches the placement alone.
    void Cache(const std::string& placementId);
    bool IsReadyVideo(const std::string& placementId) override;
    void ShowVideo(ClickSender clickSender, const std::string& placementId) override;
    // A confirmed store purchase: the store receipt's purchase JSON and signature go to the SDK with the
    // price and currency. Without a receipt the report is logged and dropped; the receipt is never logged.
    void Purchase(const std::string& productId, double price, const std::string& currency,
                  const std::optional<std::string>& receipt);
};

}  // namespace Norvanes::ADS
