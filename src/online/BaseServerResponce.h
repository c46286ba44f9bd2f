#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/player_data/SaveUserData.h"

// A game-server reply: its status, code and error text.
struct BaseServerResponce {
    // ServerError stands for a network failure (no reply); GameError for a reply other than "ok".
    enum class ServerStatus : std::int32_t { ServerError = 0, GameError = 1, Ok = 2 };

    ServerStatus Status = ServerStatus::ServerError;
    int code = 0;
    std::string error;
};

// The "state.load" and "state.save" reply.
struct SaveResponce : BaseServerResponce {
    struct Data {
        std::optional<SaveUserData> state;
        std::optional<std::string> date;
        bool debug = false;
        bool qa = false;
    };
    // None after a network failure.
    std::optional<Data> data;
};

// The "link.login" reply: the account the server holds for this device.
struct LoginResponce : BaseServerResponce {
    struct Data {
        std::string id;
        std::string token;
        std::string session;
        // Why the server reports another account (the external service that links it).
        std::string reason;
    };
    std::optional<Data> data;
};
