#pragma once

#include <optional>
#include <string>

// A game-server account: its id, token and session, and the date of its last known server save.
struct GameServerAccount {
    std::string GameId;
    std::string GameToken;
    std::string Session;
    // None until the first check or upload.
    std::optional<std::string> SaveDate;

    bool HasSession() const { return !Session.empty(); }
};
