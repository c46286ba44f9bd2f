#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"

// Settings asset "CrossPromoSettings": the maker's other games that the more-games cards, the cross-promotion
// icon and the rewarded videos' placements promote, and the one favoured.
class CrossPromoSettings : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "CrossPromoSettings";
    // The folder of bundle "commonresources" that holds the games' banners and icons.
    static constexpr const char* kPicturesFolder = "UI/MoreGames";

    struct GameInfo {
        std::string gameID;
        std::string bannerName;        // the card's picture
        std::string iconLincToGoogle;  // carried, not read
        std::string linkToGooglePlay;  // the store page
        std::string linkToAppStore;    // carried for iOS
        std::string bundleId;          // the Android package id
        std::string placementIdReward;
        std::string placementIdJournal;

        ENGINE_JSON_FIELDS(gameID, bannerName, iconLincToGoogle, linkToGooglePlay, linkToAppStore, bundleId,
                           placementIdReward, placementIdJournal)
    };

    bool isShowIcon = false;
    std::string ActiveGame;
    // Granted videos for which the favoured game's placements come first.
    int ShowCount = 2;
    std::vector<GameInfo> Games;

    ENGINE_JSON_FIELDS(isShowIcon, ActiveGame, ShowCount, Games)

    // The first unsound member (a negative ShowCount, a game without its id); empty when sound.
    std::string Check() const;
    // The favoured game; null, logged once per asset, when ActiveGame names none.
    const GameInfo* GetActiveGame() const;
    // The sprite named ActiveGame in the pictures folder of bundle "commonresources"; empty (logged) when the
    // bundle holds none.
    std::string GetIcon() const;
    // The games with the favoured one first, the others in asset order.
    std::vector<const GameInfo*> DisplayOrder() const;
    // The games' ids in asset order.
    std::vector<std::string> GameIds() const;

    // Starts the game installed under the package id, else opens its store page; true when the game started.
    static bool StartGameOrStorePage(const std::string& bundleId, const std::string& storeLink);

private:
    mutable bool _reportedNoActiveGame = false;
};
