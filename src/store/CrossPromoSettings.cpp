#include "store/CrossPromoSettings.h"

#include "core/content/CommonSprites.h"
#include "engine/Log.h"
#include "platform/Platform.h"

std::string CrossPromoSettings::Check() const {
    if (ShowCount < 0) return "ShowCount";
    for (const GameInfo& game : Games)
        if (game.gameID.empty()) return "Games.gameID";
    return {};
}

const CrossPromoSettings::GameInfo* CrossPromoSettings::GetActiveGame() const {
    for (const GameInfo& game : Games)
        if (game.gameID == ActiveGame) return &game;
    if (!_reportedNoActiveGame) {
        _reportedNoActiveGame = true;
        Engine::Debug::LogError("[ERROR] CrossPromoSettings >> ActiveGame <" + ActiveGame +
                                "> names no game: videos take \"default\", the icon stays hidden");
    }
    return nullptr;
}

std::string CrossPromoSettings::GetIcon() const {
    if (HasCommonSprite(kPicturesFolder, ActiveGame)) return ActiveGame;
    Engine::Debug::LogError("[ERROR] CrossPromoSettings >> no icon \"" + std::string(kPicturesFolder) + "/" +
                            ActiveGame + ".png\"");
    return {};
}

std::vector<const CrossPromoSettings::GameInfo*> CrossPromoSettings::DisplayOrder() const {
    std::vector<const GameInfo*> order;
    if (const GameInfo* favoured = GetActiveGame()) order.push_back(favoured);
    for (const GameInfo& game : Games)
        if (game.gameID != ActiveGame) order.push_back(&game);
    return order;
}

std::vector<std::string> CrossPromoSettings::GameIds() const {
    std::vector<std::string> ids;
    for (const GameInfo& game : Games) ids.push_back(game.gameID);
    return ids;
}

bool CrossPromoSettings::StartGameOrStorePage(const std::string& bundleId, const std::string& storeLink) {
    if (Platform::PackageManager().StartLaunchIntent(bundleId)) return true;
    Platform::UrlOpener().OpenURL(storeLink);
    return false;
}
