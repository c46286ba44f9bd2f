#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"

// Settings asset "CrossPromoSettings": the games the cross-promotion icon and the more-games cards show.
class CrossPromoSettings : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "CrossPromoSettings";

    struct GameInfo {
        std::string gameID;
        std::string bundleId;          // the Android package name
        std::string iconLincToGoogle;  // the store page
        std::string bannerName;
        // The game's rewarded-video placement.
        std::string placementIdReward;

        ENGINE_JSON_FIELDS(gameID, bundleId, iconLincToGoogle, bannerName, placementIdReward)
    };

    bool isShowIcon = false;
    std::string ActiveGame;
    std::vector<GameInfo> Games;
    // Rewarded videos taken from cross-promotion placements before "default".
    int ShowCount = 0;

    ENGINE_JSON_FIELDS(isShowIcon, ActiveGame, Games, ShowCount)

    // The game shown first; null when ActiveGame names none.
    const GameInfo* GetActiveGame() const {
        for (const GameInfo& game : Games)
            if (game.gameID == ActiveGame) return &game;
        return nullptr;
    }
};
