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
// a valid "X-Signature", and any signature sent must match (403); a missing, unknown, expired or wrong-kind
// credential gives 401. An outside identity counts only with its platform's identity token
// (Engine::IdentityToken): the social network's access token is one, and a games-services id comes with
// "<service>Token"; a login naming an id without a valid one is refused (401). A device alone logs in only
// to an account without linked identities; an identity bound to one account is never bound to another
// (409). Refusals carry the error envelope {"status":"error","code":N,"gameErrorMessage":...} and a log line
// naming the operation, never a credential or a receipt. "track.offline" keeps one row per event, an event
// sent again (same session, type, time and values) once. "track.deposit" takes a store receipt payload signed
// with the store key (Engine::StoreReceipt): a bad, missing or unreadable one is answered Ok without data,
// one without an order id is a test purchase, and an order sent again keeps the id it got first. Safe to call
// from several threads at once.
class GameService {
public:
    using Log = std::function<void(const std::string&)>;

    struct Settings {
        // The request signing key; empty refuses every signed operation.
        std::vector<std::uint8_t> signingKey;
        // The platforms' identity-token key; empty refuses every outside identity.
        std::vector<std::uint8_t> identityKey;
        // The store stand-in's receipt key; empty refuses every receipt.
        std::vector<std::uint8_t> storeKey;
        // A session ends this long after its last use.
        std::int64_t sessionIdleMs = 60 * 60 * 1000;
        // Milliseconds since 1970; empty takes the system clock.
        std::function<std::int64_t()> clock;
    };

    // "log" records per account and minute.
    static constexpr std::int64_t kLogsPerMinute = 30;
    // How far a save's "previous" may lie ahead of both the server's clock and the stored date.
    static constexpr std::int64_t kPreviousAheadMs = 60 * 1000;

    // The seed of the "versions" table, in the content folder: {"<platform>": {"latest": N, "least": N}}.
    static constexpr const char* kVersionsFile = "server/versions.json";

    // The seed of the "offers" and "offer_segments" tables, in the content folder: {"segments": [entry...],
    // "list": [entry...]} with the entries of the "offers.list" reply, each with a text "id". An offer may
    // add "platforms" (texts; none serves every platform), "gameversion" (the least game version served) and
    // "endsIn" (seconds from the server's start to the offer's "end").
    static constexpr const char* kOffersFile = "server/offers.json";

    GameService(GameDatabase& database, Settings settings, std::filesystem::path content, Log log);

    // Sets the versions of the platforms in kVersionsFile (others are left); nothing when the file is
    // absent. False, with the reason, when it cannot be read whole or written.
    bool SeedVersions(std::string& error);
    // Upserts the segments and offers of kOffersFile by id, in its order; nothing when the file is absent.
    // False, with the reason, when it cannot be read whole or written.
    bool SeedOffers(std::string& error);

    // The operation names it serves.
    static bool Serves(const std::string& op);
    GameReply Handle(const GameCall& call);

private:
    struct Caller;
    struct Operation;
    static const Operation* Find(const std::string& op);

    bool SignatureValid(const GameCall& call) const;
    std::optional<Caller> Authorize(const Operation& operation, const std::string& authorization);
    GameReply Refuse(const std::string& op, int status, const std::string& message) const;
    GameReply ContentFile(const char* name) const;
    std::int64_t Now() const;
    // The player an identity token proves for the service; empty when it proves none.
    std::string Player(const std::string& service, const std::string& token) const;

    GameDatabase& database_;
    Settings settings_;
    std::filesystem::path content_;
    Log log_;
    // When the service started, for the offers' ends.
    std::int64_t startMs_;

    friend struct GameOperations;
};
