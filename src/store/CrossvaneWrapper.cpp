#include "store/CrossvaneWrapper.h"

#include "core/settings/BuildSettings.h"
#include "engine/Log.h"
#include "store/sdk/Crossvane.h"

namespace Norvanes::ADS {

using CrossvaneSDK::Crossvane;

void CrossvaneWrapper::Init() {
    Crossvane::Initialize(BuildSettings::Get().CROSSVANE_APP_ID);
}

void CrossvaneWrapper::CacheVideo(const std::string& placementId) {
    Crossvane::CacheVideo(placementId);
    Crossvane::CacheVideo(REWARDPLACEMENT);
    Crossvane::CacheVideo(JOURNALPLACEMENT);
}

void CrossvaneWrapper::Cache(const std::string& placementId) {
    Crossvane::CacheVideo(placementId);
}

bool CrossvaneWrapper::IsReadyVideo(const std::string& placementId) {
    return Crossvane::IsReadyVideo(placementId);
}

void CrossvaneWrapper::ShowVideo(ClickSender clickSender, const std::string& placementId) {
    Crossvane::ShowVideo(placementId);
    Engine::Debug::Log("[x] CrossvaneWrapper >> ShowVideo() | clickSender = " + ToString(clickSender));
}

void CrossvaneWrapper::Purchase(const std::string& productId, double price, const std::string& currency,
                                const std::optional<std::string>& receipt) {
    if (!receipt || receipt->empty()) {
        Engine::Debug::LogWarning("[x] CrossvaneWrapper >> Purchase(): no store receipt for " + productId +
                                  "; not reported");
        return;
    }
    const CrossvaneSDK::StoreProduct product{receipt, price, currency};
    Crossvane::PurchaseEvent(&product);
}

}  // namespace Norvanes::ADS
