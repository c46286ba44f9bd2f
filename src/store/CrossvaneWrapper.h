#pragma once

#include <string>

// The Crossvane cross-promotion and rewarded-video SDK. The SDK is not present yet: nothing is initialised or
// cached.
class CrossvaneWrapper {
public:
    void Init() {}
    // Caches the placement, then "rewarded_video_zolt" and "cross_promo_zolt".
    void CacheVideo(const std::string&) {}
};
