/*
 * Builds the more-games cards of the settings window and handles their clicks. Register gives the
 * window two functions and sets up the card template; it has to run before cards are made, since
 * MakeCards instantiates that template. Both functions read the cross-promotion settings from the
 * HUD when called and give an empty result while there are none. SetImage and GameInfo fill a
 * card, and its click handler uses the fields GameInfo stored to start the game, report the click
 * and raise the card's event.
 */
#include "store/GameCard.h"

#include <functional>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "core/Core.h"
#include "core/content/CommonSprites.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"
#include "ui/UISettingsWindow.h"

namespace {

// The card's rect is set by the tab it lies in: the banner takes its left part, the game's name and the play
// label the rest.
constexpr float kPadding = 20;
constexpr float kBannerShare = 0.5f;
constexpr int kFont = 56;

// Null while there is no HUD or it holds no settings, so callers test the result before use.
const CrossPromoSettings* Settings() {
    const UIGameController* hud = UIGameController::Instance();
    return hud ? hud->CrossPromo().get() : nullptr;
}

// With shown set, the ids come in display order, the same order MakeCards adds the cards in;
// otherwise as the settings list them.
std::vector<std::string> GameIds(bool shown) {
    const CrossPromoSettings* settings = Settings();
    if (!settings) return {};
    if (!shown) return settings->GameIds();
    std::vector<std::string> ids;
    for (const CrossPromoSettings::GameInfo* game : settings->DisplayOrder()) ids.push_back(game->gameID);
    return ids;
}

std::vector<Engine::Ref<GameCard>> MakeCards(Engine::Transform& parent,
                                             const std::function<void()>& clicked) {
    std::vector<Engine::Ref<GameCard>> cards;
    const CrossPromoSettings* settings = Settings();
    if (!settings) return cards;
    for (const CrossPromoSettings::GameInfo* game : settings->DisplayOrder()) {
        Engine::GameObject* object = Engine::Instantiate(GameCard::kTemplate, &parent);
        auto* card = object ? object->GetComponent<GameCard>() : nullptr;
        // A card that cannot be made is skipped, so the result may be shorter than the list of
        // games.
        if (!card) continue;
        card->SetImage(game->bannerName);
        card->GameInfo(*game);
        object->transform().SetLocalScale({1, 1, 1});
        card->OnGameButtonWasClicked().Subscribe(clicked);
        cards.emplace_back(card);
    }
    return cards;
}

}  // namespace

void GameCard::Register() {
    UISettingsWindow::SetMoreGamesContent({.gameIds = GameIds, .makeCards = MakeCards});
    Engine::Templates::Register(kTemplate, [](Engine::GameObject& root) {
        auto* card = root.AddComponent<GameCard>();
        PopupTemplates::AddPanel(root, kTemplate);
        Engine::GameObject* banner = Engine::GameObject::Create("Banner", &root.transform());
        card->image = banner->AddComponent<Engine::UI::Image>();
        // On a card 600 wide the banner runs from 20 to 300, and both texts from 320 to 580.
        PopupTemplates::Place(banner->transform(), {0, 0}, {kBannerShare, 1}, {kPadding, kPadding},
                              {0, -kPadding});
        Engine::UI::Text* name =
            PopupTemplates::Style(*PopupTemplates::AddLocalizedLabel(root, "Name", {}), kFont);
        PopupTemplates::Place(name->transform(), {kBannerShare, 0.5f}, {1, 1}, {kPadding, 0},
                              {-kPadding, -kPadding});
        card->gameName = name->GetComponent<LocalizedLabel>();
        Engine::UI::Text* label =
            PopupTemplates::Style(*PopupTemplates::AddLocalizedLabel(root, "Label", "GameCard.Play"), kFont);
        PopupTemplates::Place(label->transform(), {kBannerShare, 0}, {1, 0.5f}, {kPadding, kPadding},
                              {-kPadding, 0});
        // The handler holds a reference and tests it at the click instead of relying on a raw
        // pointer.
        root.AddComponent<Engine::UI::Button>()->onClick().Subscribe([kept = Engine::Ref<GameCard>(card)] {
            if (kept) kept->OnClickToPlayOrRedirect();
        });
    });
}

void GameCard::SetImage(const std::string& iconName) {
    if (!image) return;
    // A banner that is not found leaves the image with the sprite it had.
    if (HasCommonSprite(CrossPromoSettings::kPicturesFolder, iconName)) {
        image->SetSprite(iconName);
        return;
    }
    Engine::Debug::LogError("[ERROR] GameCard >> no banner \"" +
                            std::string(CrossPromoSettings::kPicturesFolder) + "/" + iconName + ".png\"");
}

void GameCard::GameInfo(const CrossPromoSettings::GameInfo& info) {
    gameID = info.gameID;
    bundleId = info.bundleId;
    linkToGooglePlay = info.linkToGooglePlay;
    linkToAppStore = info.linkToAppStore;
    if (gameName) {
        // The template made this label with an empty key. An id "abc" gives "GameCard.abc", and
        // the language-switch call makes the label take up the new key.
        gameName->key = "GameCard." + gameID;
        gameName->OnLanguageSwitch();
    }
}

void GameCard::OnClickToPlayOrRedirect() {
    const bool opened = CrossPromoSettings::StartGameOrStorePage(bundleId, linkToGooglePlay);
    namespace BO = Norvanes::Analytics::BackOfficeAnalytics;
    BO::MoreGamesActionContainer container;
    container.LevelId = Norvanes::Analytics::LevelDataHelper::Get_LevelId_Main();
    container.ChooseGame = gameID;
    container.ButtonsAction = 1;
    if (const CrossPromoSettings* settings = Settings())
        container.GameShowed = BO::FirstFiveGames(settings->GameIds());
    container.Opened =
        static_cast<int>(opened ? BO::CrossPromo_Opened::GAME : BO::CrossPromo_Opened::LINK_GOOGLE_PLAY);
    // Without the core or its analytics no report is sent, but the listeners below are still told.
    if (Core::HasInstance())
        if (auto* analytics = Core::Instance()->AnalyticsController())
            analytics->BackOffice()->MoreGamesAction()->Send(container);
    onGameButtonWasClicked_.Raise();
}
