#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameDatabase;

// One game-server request as it arrived.
struct GameCall {
    std::string op;
    std::string authorization;
    // The "X-Signature" header; none when not sent.
    std::optional<std::string> signature;
    std::string body;
};

struct GameReply {
    int status = 200;
    std::string body;
};

// The game server's operations over its database. Signed operations ("link.*", "state.save", "track*") need
// a valid "X-Signature", and any signature sent must match (403); a missing, unknown or wrong-kind credential
// gives 401. Refusals carry the error envelope {"status":"error","code":N,"gameErrorMessage":...} and a log
// line naming the operation, never a credential. Safe to call from several threads at once.
class GameService {
public:
    using Log = std::function<void(const std::string&)>;

    // An empty key refuses every signed operation. Offers, events and versions come from files of the content
    // folder when present.
    GameService(GameDatabase& database, std::vector<std::uint8_t> signingKey, std::filesystem::path content,
                Log log);

    // The operation names it serves.
    static bool Serves(const std::string& op);
    GameReply Handle(const GameCall& call);

    // The social directory: the network's access token of a player and that player's id on the network.
    bool AddSocialUser(const std::string& accessToken, const std::string& userId);

private:
    struct Caller;
    struct Operation;
    static const Operation* Find(const std::string& op);

    bool SignatureValid(const GameCall& call) const;
    std::optional<Caller> Authorize(const Operation& operation, const std::string& authorization);
    GameReply Refuse(const std::string& op, int status, const std::string& message) const;
    GameReply ContentFile(const char* name) const;

    GameDatabase& database_;
    std::vector<std::uint8_t> signingKey_;
    std::filesystem::path content_;
    Log log_;

    friend struct GameOperations;
};
