#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// GameShowed_1 to GameShowed_5: the ids of the games shown, null past the last one.
using GamesShowed = std::array<std::optional<std::string>, 5>;
// The first five of the ids.
GamesShowed FirstFiveGames(const std::vector<std::string>& gameIds);

struct MoreGamesOpenContainer {
    int LevelId = 0;
    GamesShowed GameShowed{};
};

struct MoreGamesActionContainer {
    int LevelId = 0;
    std::optional<std::string> ChooseGame;
    int ButtonsAction = 0;  // 1 for a pressed card, 0 for closing the list
    GamesShowed GameShowed{};
    int Opened = 0;  // a CrossPromo_Opened value
};

// The more-games list opened ("more_games_open").
class MoreGamesOpen_Event {
public:
    static constexpr const char* EVENT_NAME = "more_games_open";
    void Send(const MoreGamesOpenContainer& container);
};

// A more-games card pressed or the list closed ("more_games_action"); "opened" goes only with a card.
class MoreGamesAction_Event {
public:
    static constexpr const char* EVENT_NAME = "more_games_action";
    void Send(const MoreGamesActionContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
