#pragma once

// The platform's games services (achievements, leaderboard). No games-services SDK is present yet.
class SocialServices {
public:
    SocialServices() = delete;

    // Loads the achievement id table once per run; there is no table without the SDK.
    static void Init() {}
};
