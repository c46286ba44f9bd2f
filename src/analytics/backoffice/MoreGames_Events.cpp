/*
 * Reports the opening of the more-games list and the action that ends it. FirstFiveGames cuts the
 * id list to the fixed size both containers hold, and PutGamesShowed writes those slots as
 * numbered keys in either event.
 */
#include "analytics/backoffice/MoreGames_Events.h"

#include <string>

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

namespace {

// Slots count from 0 and keys from 1, so games[0] goes out as "game_showed1" and is logged as
// "gameShowed_1". Unset slots are passed on too.
void PutGamesShowed(BackOfficeEvent& event, const GamesShowed& games) {
    for (std::size_t i = 0; i < games.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        event.String("game_showed" + n, "gameShowed_" + n, games[i]);
    }
}

}  // namespace

GamesShowed FirstFiveGames(const std::vector<std::string>& gameIds) {
    GamesShowed games{};
    // Both bounds are needed: seven ids fill five slots and drop two, while two ids leave the last
    // three slots unset.
    for (std::size_t i = 0; i < games.size() && i < gameIds.size(); ++i) games[i] = gameIds[i];
    return games;
}

void MoreGamesOpen_Event::Send(const MoreGamesOpenContainer& c) {
    BackOfficeEvent event("MoreGamesOpen_Event");
    event.Int("level_id", "levelId", c.LevelId);
    PutGamesShowed(event, c.GameShowed);
    event.Send(EVENT_NAME);
}

void MoreGamesAction_Event::Send(const MoreGamesActionContainer& c) {
    BackOfficeEvent event("MoreGamesAction_Event");
    event.Int("level_id", "levelId", c.LevelId)
        .String("choose_game", "chooseGame", c.ChooseGame)
        .Int("buttons_action", "buttonsAction", c.ButtonsAction);
    PutGamesShowed(event, c.GameShowed);
    // Closing the list sends no "opened" key; the value then appears in the log line only.
    if (c.ButtonsAction == 1)
        event.Int("opened", "opened", c.Opened);
    else
        event.Label("opened", std::to_string(c.Opened));
    event.Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
