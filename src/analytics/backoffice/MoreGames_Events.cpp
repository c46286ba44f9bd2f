#include "analytics/backoffice/MoreGames_Events.h"

#include <string>

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

namespace {

void PutGamesShowed(BackOfficeEvent& event, const GamesShowed& games) {
    for (std::size_t i = 0; i < games.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        event.Text("game_showed" + n, "gameShowed_" + n, games[i]);
    }
}

}  // namespace

void MoreGamesOpen_Event::Send(const MoreGamesOpenContainer& c) {
    BackOfficeEvent event(EVENT_NAME, "MoreGamesOpen_Event");
    event.Int("level_id", "levelId", c.LevelId);
    PutGamesShowed(event, c.GameShowed);
    event.Send();
}

void MoreGamesAction_Event::Send(const MoreGamesActionContainer& c) {
    BackOfficeEvent event(EVENT_NAME, "MoreGamesAction_Event");
    event.Int("level_id", "levelId", c.LevelId)
        .Text("choose_game", "chooseGame", c.ChooseGame)
        .Int("buttons_action", "buttonsAction", c.ButtonsAction);
    PutGamesShowed(event, c.GameShowed);
    if (c.ButtonsAction == 1)
        event.Int("opened", "opened", c.Opened);
    else
        event.LogOnly("opened", c.Opened);
    event.Send();
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
