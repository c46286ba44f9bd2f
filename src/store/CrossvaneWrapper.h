#pragma once

#include <string>
#include <utility>

// The Crossvane cross-promotion and rewarded-video SDK. The SDK is not present yet: nothing is initialised or
// cached; the application user id is kept.
class CrossvaneWrapper {
public:
    void Init() {}
    // Caches the placement, then "rewarded_video_zolt" and "cross_promo_zolt".
    void CacheVideo(const std::string&) {}
    // The game-server user id handed to the SDK.
    void SetAppUserId(std::string id) { appUserId_ = std::move(id); }
    const std::string& AppUserId() const { return appUserId_; }

private:
    std::string appUserId_;
};
