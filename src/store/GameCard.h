#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "store/CrossPromoSettings.h"
#include "ui/PopupTemplates.h"

// One card of the settings window's more-games tab: a promoted game's banner and name; a click starts the
// game when it is installed, else opens its store page.
class GameCard : public Engine::Component {
public:
    static constexpr const char* kTemplate = "GameCard";
    using GameClickHandler = Engine::Event<>;

    // The card's template (the banner, the play label and the button bound to OnClickToPlayOrRedirect) and
    // the settings window's more-games tab, which makes a card per game of the island's cross-promotion
    // settings.
    static void Register();

    // The banner: the picture of that name in the more-games folder of bundle "commonresources"; none,
    // logged, when the bundle lacks it.
    void SetImage(const std::string& iconName);
    // Takes the game's id (its name is the text "GameCard.<id>"), package id and store links.
    void GameInfo(const CrossPromoSettings::GameInfo& info);
    // Starts the game or opens its store page, reports "more_games_action", then tells the listeners.
    void OnClickToPlayOrRedirect();
    GameClickHandler& OnGameButtonWasClicked() { return onGameButtonWasClicked_; }

    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<LocalizedLabel> gameName;
    std::string gameID;
    std::string bundleId;
    std::string linkToGooglePlay;
    std::string linkToAppStore;

private:
    GameClickHandler onGameButtonWasClicked_;
};
