/*
 * Answers the game's server operations out of the SQLite state and fills the version and offer
 * tables from the content folder. A call enters at Handle, which finds its row in the table inside
 * Find, checks the signature, turns the credential into a Caller, parses the body and only then
 * runs the matching GameOperations function. Those functions are stateless: they work on the
 * calling thread's connection, and lasting state sits in the database. Multi-step writes run under
 * a Transaction object, so an early return rolls back what was written so far. The versions and
 * offers operations read only their tables, so the two seed methods must have run before those
 * tables hold the content folder's data.
 */
#include "devserver/GameService.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <utility>

#include "devserver/GameDatabase.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/IdentityToken.h"
#include "engine/Json.h"
#include "engine/StoreReceipt.h"

namespace {

// The kinds of credential an Authorization text can carry; Authorize maps the leading word to one
// of these and compares it with the list in the operation's row.
enum class Scheme { Session, Bearer, Facebook, Device };

// Random lower-case hex of `bytes` bytes.
std::string RandomHex(int bytes) {
    // Two digits come from each byte, so the text is twice as long as the argument: RandomHex(8)
    // gives a 16-character account id and RandomHex(32) a 64-character token.
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        // One draw from the device is spent per byte and only its low eight bits are kept; 0x3f,
        // for example, becomes "3" and then "f".
        const auto byte = static_cast<unsigned>(device()) & 0xffu;
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xfu];
    }
    return text;
}

// The data text is spliced in as it stands, so it must already be valid JSON. An empty text leaves
// the "data" member out altogether, which is not the same as sending an empty object.
std::string Ok(const std::string& dataText = {}) {
    return dataText.empty() ? R"({"status":"ok"})" : R"({"status":"ok","data":)" + dataText + "}";
}

// The body of every reply that is not a success. Handle reads "gameErrorMessage" back out of it
// for the log line, so the member's name has to stay the same in both places.
std::string Envelope(int code, const std::string& message) {
    Engine::Json json = Engine::Json::object();
    json["status"] = "error";
    json["code"] = code;
    json["gameErrorMessage"] = message;
    return Engine::DumpJson(json);
}

// An absent member, one of another type and an empty text all come back as the empty text, so
// callers test for empty and treat the three alike.
std::string Text(const Engine::Json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// true or 1.
bool Flag(const Engine::Json& body, const char* key) {
    // Anything else counts as false, including 2, 1.0 and the text "true". The gift operations
    // bind the result as 1 or 0 for the "request" column.
    const auto it = body.find(key);
    if (it == body.end()) return false;
    return (it->is_boolean() && it->get<bool>()) || (it->is_number_integer() && it->get<std::int64_t>() == 1);
}

// The strings of an array member; none when it is absent or holds anything else.
std::optional<std::vector<std::string>> Texts(const Engine::Json& body, const char* key) {
    const auto it = body.find(key);
    // No value means a malformed member, which callers answer with 400. An empty array is valid
    // and gives an empty list, so a gift call that names nobody succeeds without touching a row.
    if (it == body.end() || !it->is_array()) return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& element : *it) {
        if (!element.is_string()) return std::nullopt;
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

}  // namespace

// Who sent the call, as Authorize established it. A session fills account and session, a bearer
// token or a device only the account, and a Facebook token the social user plus the account if one
// is bound to it. For an operation without schemes all three stay empty.
struct GameService::Caller {
    std::string account;
    std::string session;
    // The social-network user id, when known.
    std::string socialUser;
};

// One row of the table in Find: what Handle must check before the call, and the function that
// carries it out.
struct GameService::Operation {
    const char* name;
    // True refuses a call without a signature. False makes the signature optional, but one that is
    // sent is still checked and a wrong one refused.
    bool isSigned;
    // None: no credential is read.
    std::vector<Scheme> schemes;
    // Called by Handle only after its checks, so the connection is not null and the body is a JSON
    // object, empty when the request had no body.
    GameReply (*handle)(GameService& service, sqlite3* db, const Caller& caller, const Engine::Json& body);
    // An ended session of the account still proves who sends (a past session's offline events).
    bool endedSessions = false;
};

// The operations' bodies; a database failure answers 500.
struct GameOperations {
    using Caller = GameService::Caller;

    // The text is SQLite's latest error on this connection, so this must run before another
    // statement replaces it. In "return Fail(db)" the reply is built before the local Transaction
    // is destroyed, so the rollback does not disturb the message.
    static GameReply Fail(sqlite3* db) {
        return {500,
                Envelope(500, std::string("database error: ") + (db ? sqlite3_errmsg(db) : "no connection"))};
    }
    // The HTTP status and the code inside the envelope are the same number here, in contrast to
    // GameError.
    static GameReply Refused(int status, const std::string& message) {
        return {status, Envelope(status, message)};
    }
    static GameReply BadBody(const std::string& message) { return Refused(400, message); }
    // For outcomes the game itself has to handle: the HTTP status stays 200 and only the code in
    // the body tells of the error. Handle therefore writes no log line for it.
    static GameReply GameError(int code, const std::string& message) {
        return {200, Envelope(code, message)};
    }

    // The first column of the first row as text; empty when there is none.
    template <class... Values>
    static std::string Lookup(sqlite3* db, const char* sql, const Values&... values) {
        // Values are bound in argument order, which must match the order of the question marks in
        // the SQL. They go in as text, so a query with a number to bind needs a Statement of its
        // own.
        Statement statement(db, sql);
        (statement.Bind(std::string_view(values)), ...);
        // A failed statement gives the empty text too. Code that must tell a failure from a
        // missing row uses a Statement and asks Failed, as LoadState does.
        return statement.Next() ? statement.Text(0) : std::string();
    }
    // The account an outside identity is bound to, or empty. The pair is the table's primary key,
    // so there is at most one.
    static std::string Owner(sqlite3* db, const std::string& service, const std::string& credential) {
        return Lookup(db, "SELECT account FROM identities WHERE service = ? AND credential = ?", service,
                      credential);
    }
    static std::string AccountByToken(sqlite3* db, const std::string& token) {
        return Lookup(db, "SELECT id FROM accounts WHERE token = ?", token);
    }
    // The first account made on the device.
    static std::string AccountByDevice(sqlite3* db, const std::string& device) {
        // The row id settles the order of two accounts created in the same millisecond, so that a
        // device leads to the same account each time.
        return Lookup(db, "SELECT id FROM accounts WHERE device = ? ORDER BY created, rowid LIMIT 1", device);
    }
    // One identity of whichever service is enough. Login and Authorize ask this before they let a
    // device id stand for the account.
    static bool Linked(sqlite3* db, const std::string& account) {
        return !Lookup(db, "SELECT service FROM identities WHERE account = ? LIMIT 1", account).empty();
    }
    // The identities a login names, as (service, player); none when one of them lacks its proof. The social
    // network's access token is its proof; a games-services id comes with "<service>Token".
    static std::optional<std::vector<std::pair<std::string, std::string>>> Identities(
        const GameService& server, const Engine::Json& body) {
        std::vector<std::pair<std::string, std::string>> identities;
        // The order matters to Login: when the identities belong to different accounts, the first
        // one found here decides which account is answered.
        for (const std::string name : {"facebook", "gplay", "gamecenter"}) {
            const std::string named = Text(body, name.c_str());
            // A service the body does not name is skipped, so a login without outside identities
            // gives an empty list, which is a valid result and not a refusal.
            if (named.empty()) continue;
            const bool social = name == "facebook";
            // For "facebook" the named value is itself the token and the player id comes out of
            // it. For the others the id is only a claim: "gplay": "g1" needs a "gplayToken" whose
            // player is also "g1".
            const std::string player =
                server.Player(name, social ? named : Text(body, (name + "Token").c_str()));
            if (player.empty() || (!social && player != named)) return std::nullopt;
            identities.emplace_back(name, player);
        }
        return identities;
    }

    // Picks the account in a fixed order: the account token, then an identity bound to another
    // account (which overrides the token), then the device, and last a new account. Identities
    // without an owner are then bound to the result and a new session is opened. Earlier sessions
    // are left in place.
    static GameReply Login(GameService& server, sqlite3* db, const Caller&, const Engine::Json& body) {
        const std::string device = Text(body, "device");
        const std::string token = Text(body, "token");
        const auto proven = Identities(server, body);
        if (!proven) return Refused(401, "an outside identity without a valid identity token");
        const auto& identities = *proven;
        // The write lock is taken before the first lookup. Two logins from the same new device
        // would otherwise both find no account and each create one.
        Transaction transaction(db, true);
        if (!transaction.Began()) return Fail(db);
        std::string account;
        std::string reason;
        // An unknown token is not refused: the account stays empty and the steps below go on as if
        // no token had been sent.
        if (!token.empty()) account = AccountByToken(db, token);
        // An identity of another account answers that account, with the service that ties the player to it.
        for (const auto& [service, credential] : identities) {
            // With a token of account A and a facebook identity owned by B, the answer is B with
            // the reason "facebook". Without a token the account is still empty here, so a known
            // identity also sets the reason.
            const std::string owner = Owner(db, service, credential);
            if (!owner.empty() && owner != account) {
                account = owner;
                reason = service;
                break;
            }
        }
        // The device alone proves nothing of a linked account: its identity's proof is needed then.
        if (account.empty() && !device.empty()) {
            // Reached only when neither the token nor an identity led to an account. An unlinked
            // account found here is reused, and the identities of this login are bound to it
            // below.
            account = AccountByDevice(db, device);
            // This applies even when the login brings proven identities, since none of them had an
            // owner. The return rolls the transaction back with nothing written.
            if (!account.empty() && Linked(db, account))
                return Refused(401, "the device's account is linked: a proof of its identity is needed");
        }
        if (account.empty()) {
            // The id is what the other tables refer to; the separate, longer token is the secret
            // that later logins and bearer calls present. Losing the commit below undoes this
            // insert as well.
            account = RandomHex(8);
            Statement create(db, "INSERT INTO accounts (id, token, device, created) VALUES (?, ?, ?, ?)");
            if (!create.Bind(account).Bind(RandomHex(32)).Bind(device).Bind(server.Now()).Run())
                return Fail(db);
        }
        // A binding that exists already is left alone. If the facebook identity belongs to B and
        // the gplay one to C, the login answers B and the gplay identity stays with C.
        for (const auto& [service, credential] : identities) {
            Statement bind(
                db, "INSERT OR IGNORE INTO identities (service, credential, account) VALUES (?, ?, ?)");
            if (!bind.Bind(service).Bind(credential).Bind(account).Run()) return Fail(db);
        }
        // Read back from the table because the account may be an existing one, and for a new one
        // the token was generated inside the insert and not kept.
        const std::string accountToken = Lookup(db, "SELECT token FROM accounts WHERE id = ?", account);
        if (accountToken.empty()) return Fail(db);
        // The session starts with "used" equal to its creation time, so the idle period counts
        // from the login until Authorize first moves it on.
        const std::string session = RandomHex(16);
        Statement open(db, "INSERT INTO sessions (session, account, created, used) VALUES (?, ?, ?, ?)");
        if (!open.Bind(session).Bind(account).Bind(server.Now()).Bind(server.Now()).Run() ||
            !transaction.Commit())
            return Fail(db);
        Engine::Json data = Engine::Json::object();
        data["id"] = account;
        data["token"] = accountToken;
        data["session"] = session;
        data["reason"] = reason;
        data["ab"] = Engine::Json::array();
        return {200, Ok(Engine::DumpJson(data))};
    }

    // The token is the service's identity token (the social network's access token).
    static GameReply LinkService(GameService& server, sqlite3* db, const Caller& caller,
                                 const Engine::Json& body) {
        // Binds a further identity to the bearer's account. Unlike Login it never switches
        // accounts: an identity that belongs to someone else is refused.
        const std::string service = Text(body, "service");
        const std::string token = Text(body, "token");
        if (service != "facebook" && service != "gplay" && service != "gamecenter")
            return GameError(1, "unknown service");
        if (token.empty()) return GameError(2, "no credential for the service");
        // Verified before the write lock is taken, so a bad token does not hold up other writers.
        const std::string player = server.Player(service, token);
        if (player.empty()) return Refused(401, "no valid identity token for the service");
        Transaction transaction(db, true);
        if (!transaction.Began()) return Fail(db);
        const std::string owner = Owner(db, service, player);
        // Linking the same identity again succeeds without a write, so a client that lost the
        // first reply can simply repeat the call. The untouched transaction is rolled back on
        // return.
        if (owner == caller.account) return {200, Ok()};
        if (!owner.empty()) return Refused(409, "the identity is bound to another account");
        // A plain insert is enough, because the owner was looked up under the same write lock and
        // no other connection can have bound the pair since.
        Statement bind(db, "INSERT INTO identities (service, credential, account) VALUES (?, ?, ?)");
        if (!bind.Bind(service).Bind(player).Bind(caller.account).Run() || !transaction.Commit())
            return Fail(db);
        return {200, Ok()};
    }

    // The reply is put together as text, so that the stored state, which can be large, goes out
    // without being parsed again. SaveState wrote it with DumpJson, so it is valid JSON.
    static GameReply LoadState(GameService& service, sqlite3* db, const Caller& caller, const Engine::Json&) {
        Statement save(db, "SELECT state, date FROM saves WHERE account = ?");
        save.Bind(caller.account);
        // The object is left open here and closed in the last line. "ts" and "date" are quoted, so
        // the game receives them as texts and not as numbers.
        std::string data =
            R"({"ts":")" + std::to_string(service.Now()) + R"(","uls":false,"debug":false,"qa":false)";
        // An account that has never saved gets neither "state" nor "date"; the reply is still Ok.
        if (save.Next())
            data += R"(,"state":)" + save.Text(0) + R"(,"date":")" + std::to_string(save.Int(1)) + "\"";
        // Next returns false both for no row and for an error, so only this check keeps a database
        // failure from looking like an account without a save.
        if (save.Failed()) return Fail(db);
        return {200, Ok(data + "}")};
    }

    // Guards against overwriting newer progress: the client sends in "previous" the date of the
    // state it built on, and an upload based on an older date than the stored one is turned away.
    // The new date in the reply is what the next upload must bring.
    static GameReply SaveState(GameService& service, sqlite3* db, const Caller& caller,
                               const Engine::Json& body) {
        const auto state = body.find("state");
        const auto previous = body.find("previous");
        if (state == body.end() || !state->is_object()) return BadBody("\"state\" must be an object");
        if (previous == body.end() || !previous->is_number_integer())
            return BadBody("\"previous\" must be a whole number");
        // The check and the write under one write lock, so that two uploads never both replace one date.
        Transaction transaction(db, true);
        if (!transaction.Began()) return Fail(db);
        Statement stored(db, "SELECT date FROM saves WHERE account = ?");
        stored.Bind(caller.account);
        // Read once, so that the date limit, the stored date and the "ts" of the reply all rest on
        // the same moment.
        const std::int64_t now = service.Now();
        const std::int64_t claimed = previous->get<std::int64_t>();
        std::int64_t date = now;
        // Without a stored state the stored date counts as 0 and the first upload is accepted with
        // whatever "previous" passes the limit below.
        const bool holds = stored.Next();
        const std::int64_t storedDate = holds ? stored.Int(0) : 0;
        if (stored.Failed()) return Fail(db);
        // A date the server never gave.
        if (claimed > std::max(now, storedDate) + GameService::kPreviousAheadMs)
            return BadBody("\"previous\" lies ahead of the server's clock");
        if (holds) {
            // With a stored date of 1000, a "previous" of 999 gets code 100, while 1000 goes
            // through.
            if (claimed < storedDate) return GameError(100, "the server holds a newer state");
            // Dates of one account always rise, even when the clock stands still or goes back:
            // with 1000 stored and a clock of 900 the new date is 1001. An equal date would let a
            // second upload based on the old state pass the check above.
            date = std::max(date, storedDate + 1);
        }
        // One row per account, so each accepted upload replaces the state before it and no older
        // one is kept.
        Statement write(
            db,
            "INSERT INTO saves (account, state, lang, date) VALUES (?, ?, ?, ?) ON CONFLICT (account) "
            "DO UPDATE SET state = excluded.state, lang = excluded.lang, date = excluded.date");
        if (!write.Bind(caller.account)
                 .Bind(Engine::DumpJson(*state))
                 .Bind(Text(body, "lang"))
                 .Bind(date)
                 .Run() ||
            !transaction.Commit())
            return Fail(db);
        return {200, Ok(R"({"date":")" + std::to_string(date) + R"(","ts":")" + std::to_string(now) +
                        R"(","uls":false})")};
    }

    // The user id from the credential if there is one, else the facebook identity bound to the
    // account. Empty when the account has none, which Check then reports as zero gifts.
    static std::string SocialUserOf(sqlite3* db, const Caller& caller) {
        if (!caller.socialUser.empty() || caller.account.empty()) return caller.socialUser;
        return Lookup(db, "SELECT credential FROM identities WHERE service = 'facebook' AND account = ?",
                      caller.account);
    }

    // Gifts and requests for gifts share one table; the flag selects which of the two is counted.
    // A failed query counts as 0.
    static std::int64_t OpenGifts(sqlite3* db, const std::string& user, bool requests) {
        Statement count(db, "SELECT COUNT(*) FROM gifts WHERE receiver = ? AND request = ? AND open = 1");
        count.Bind(user).Bind(std::int64_t{requests});
        return count.Next() ? count.Int(0) : 0;
    }

    // The account's payment rows in order; a row that is no JSON object is left out.
    static Engine::Json Payments(sqlite3* db, const std::string& account) {
        Engine::Json payments = Engine::Json::array();
        // A Facebook caller can have no game account yet, and then there is nothing to look up.
        if (account.empty()) return payments;
        Statement rows(db, "SELECT body FROM payments WHERE account = ? ORDER BY id");
        rows.Bind(account);
        while (rows.Next())
            if (auto payment = Engine::ParseJson(rows.Text(0)); payment && payment->is_object())
                payments.push_back(std::move(*payment));
        return payments;
    }

    // Callers of three kinds end up here, so the gift counts go by the social user and the
    // payments by the account, and either may be missing. "ts" is a number in this reply, not a
    // text as in LoadState.
    static GameReply Check(GameService& service, sqlite3* db, const Caller& caller, const Engine::Json&) {
        const std::string user = SocialUserOf(db, caller);
        Engine::Json data = Engine::Json::object();
        data["requests"] = user.empty() ? 0 : OpenGifts(db, user, true);
        data["gifts"] = user.empty() ? 0 : OpenGifts(db, user, false);
        data["payments"] = Payments(db, caller.account);
        data["ts"] = service.Now();
        return {200, Ok(Engine::DumpJson(data))};
    }

    // Stores the whole body as one event row under the given kind; the caller turns false into the
    // failure reply.
    static bool Record(const GameService& service, sqlite3* db, const Caller& caller, const char* kind,
                       const Engine::Json& body) {
        Statement event(db, "INSERT INTO events (account, session, kind, body, time) VALUES (?, ?, ?, ?, ?)");
        return event.Bind(caller.account)
            .Bind(caller.session)
            .Bind(kind)
            .Bind(Engine::DumpJson(body))
            .Bind(service.Now())
            .Run();
    }

    static GameReply Track(GameService& service, sqlite3* db, const Caller& caller,
                           const Engine::Json& body) {
        return Record(service, db, caller, "track", body) ? GameReply{200, Ok()} : Fail(db);
    }

    // One row per event; an event sent again (a reply lost on the way) is kept once.
    static GameReply TrackOffline(GameService&, sqlite3* db, const Caller& caller, const Engine::Json& body) {
        const auto actions = body.find("actions");
        if (actions == body.end() || !actions->is_array()) return BadBody("\"actions\" must be an array");
        // The whole batch is checked before the first insert, so one bad action stores none of
        // them. The loop further down relies on this when it reads "time" without looking for it
        // first.
        for (const Engine::Json& action : *actions) {
            const auto time = action.find("time");
            if (!action.is_object() || Text(action, "type").empty() || time == action.end() ||
                !time->is_number_integer())
                return BadBody("each action must be an object with a \"type\" and a whole \"time\"");
        }
        Transaction transaction(db, true);
        if (!transaction.Began()) return Fail(db);
        for (const Engine::Json& action : *actions) {
            Statement add(db,
                          "INSERT OR IGNORE INTO offline_events (account, session, type, time, body) "
                          "VALUES (?, ?, ?, ?, ?)");
            // The caller's session is part of the unique key. It may be one that has already
            // ended, which the table in Find allows for this operation, so a late batch is still
            // filed under the session it was sent with.
            if (!add.Bind(caller.account)
                     .Bind(caller.session)
                     .Bind(Text(action, "type"))
                     .Bind(action["time"].get<std::int64_t>())
                     .Bind(Engine::DumpJson(action))
                     .Run())
                return Fail(db);
        }
        if (!transaction.Commit()) return Fail(db);
        // Events of an older session of the account are taken, and the current session is handed over.
        Statement newest(
            db, "SELECT session FROM sessions WHERE account = ? ORDER BY created DESC, rowid DESC LIMIT 1");
        // The newest session is read after the commit. The caller's own session is a row of this
        // table, so finding no row at all is treated as a failure.
        newest.Bind(caller.account);
        if (!newest.Next()) return Fail(db);
        Engine::Json data = Engine::Json::object();
        // Sent only when it differs: a batch that arrives with session S1 after a login opened S2
        // is answered with S2, while one from S2 gets an empty object.
        if (newest.Text(0) != caller.session) data["session"] = newest.Text(0);
        return {200, Ok(Engine::DumpJson(data))};
    }

    // The receipt's payload must be signed with the store key. A bad, missing or unreadable one is answered
    // Ok without data (the game leaves the purchase open); one without an order id is a test purchase.
    static GameReply Deposit(GameService& service, sqlite3* db, const Caller& caller,
                             const Engine::Json& body) {
        // The product and order ids used below come from the verified receipt, not from the other
        // members of the body.
        const auto receipt = Engine::StoreReceipt::Verify(Text(body, "receipt"), service.settings_.storeKey);
        if (!receipt) {
            service.log_("devserver: track.deposit: the receipt is not the store's");
            return {200, Ok()};
        }
        Engine::Json data = Engine::Json::object();
        // A test purchase gets a fresh id on each call and leaves no row behind, so sending it
        // again gives a different id.
        if (receipt->orderId.empty()) {
            data["id"] = RandomHex(12);
            data["test"] = true;
            return {200, Ok(Engine::DumpJson(data))};
        }
        // The lookup and the insert share one write lock, so that the same order sent twice at
        // once ends as one row with one id.
        Transaction transaction(db, true);
        if (!transaction.Began()) return Fail(db);
        // A known receipt keeps the id it got first.
        Statement known(db, "SELECT id FROM deposits WHERE store_order = ?");
        known.Bind(receipt->orderId);
        std::string id;
        // For a known order nothing is written: the row keeps its first account, product and body,
        // and the reply repeats the first id.
        if (known.Next()) {
            id = known.Text(0);
        } else {
            id = RandomHex(12);
            Statement add(db,
                          "INSERT INTO deposits (store_order, id, account, product, sandbox, body) "
                          "VALUES (?, ?, ?, ?, 0, ?)");
            // The receipt is dropped from the copy that is stored; the order and product ids taken
            // from it have columns of their own.
            Engine::Json stored = body;
            stored.erase("receipt");
            if (!add.Bind(receipt->orderId)
                     .Bind(id)
                     .Bind(caller.account)
                     .Bind(receipt->productId)
                     .Bind(Engine::DumpJson(stored))
                     .Run())
                return Fail(db);
        }
        // The failure of the lookup is tested only here, because Next gives false for an error as
        // well as for an unknown order. An insert made after a failed lookup is rolled back.
        if (known.Failed() || !transaction.Commit()) return Fail(db);
        data["id"] = id;
        data["test"] = false;
        return {200, Ok(Engine::DumpJson(data))};
    }

    static GameReply Notify(GameService&, sqlite3* db, const Caller& caller, const Engine::Json& body) {
        const std::string name = Text(body, "template");
        if (name.empty()) return BadBody("\"template\" must be a text");
        const auto timeout = body.find("timeout");
        // A missing "timeout", or one that is not a whole number, is stored as 0 and not refused.
        const std::int64_t seconds =
            timeout != body.end() && timeout->is_number_integer() ? timeout->get<std::int64_t>() : 0;
        Statement add(db, "INSERT INTO notifications (account, template, timeout) VALUES (?, ?, ?)");
        // A Facebook player without a game account is filed under the social user id, so the
        // account column can hold either kind of id.
        const std::string owner = caller.account.empty() ? caller.socialUser : caller.account;
        return add.Bind(owner).Bind(name).Bind(seconds).Run() ? GameReply{200, Ok()} : Fail(db);
    }

    // Goes by the social user alone, so it works for players without a game account. Accepted
    // gifts are no longer open and do not appear.
    static GameReply GiftsList(GameService&, sqlite3* db, const Caller& caller, const Engine::Json& body) {
        Statement list(
            db, "SELECT sender FROM gifts WHERE receiver = ? AND request = ? AND open = 1 ORDER BY id");
        list.Bind(caller.socialUser).Bind(std::int64_t{Flag(body, "requests")});
        Engine::Json data = Engine::Json::array();
        while (list.Next()) data.push_back(Engine::Json{{"user", list.Text(0)}});
        return list.Failed() ? Fail(db) : GameReply{200, Ok(Engine::DumpJson(data))};
    }

    // Adds one row per name in "to", all or none. A name given twice gets two gifts, since the
    // table has no unique key over sender and receiver.
    static GameReply GiftsSend(GameService&, sqlite3* db, const Caller& caller, const Engine::Json& body) {
        const auto to = Texts(body, "to");
        if (!to) return BadBody("\"to\" must be an array of texts");
        Transaction transaction(db, true);
        for (const auto& receiver : *to) {
            Statement add(db, "INSERT INTO gifts (sender, receiver, request, open) VALUES (?, ?, ?, 1)");
            if (!add.Bind(caller.socialUser).Bind(receiver).Bind(std::int64_t{Flag(body, "requests")}).Run())
                return Fail(db);
        }
        return transaction.Commit() ? GameReply{200, Ok()} : Fail(db);
    }

    // Closes every gift of the chosen kind from each named sender, so two open gifts from one
    // player go with a single name. The rows stay in the table, and a sender with nothing open
    // changes nothing and is no error.
    static GameReply GiftsAccept(GameService&, sqlite3* db, const Caller& caller, const Engine::Json& body) {
        const auto from = Texts(body, "from");
        if (!from) return BadBody("\"from\" must be an array of texts");
        Transaction transaction(db, true);
        for (const auto& sender : *from) {
            Statement close(db,
                            "UPDATE gifts SET open = 0 WHERE receiver = ? AND sender = ? AND request = ?");
            if (!close.Bind(caller.socialUser).Bind(sender).Bind(std::int64_t{Flag(body, "requests")}).Run())
                return Fail(db);
        }
        return transaction.Commit() ? GameReply{200, Ok()} : Fail(db);
    }

    // The segments and the offers served to the request's "platform" and "gameversion", in seed order; an
    // offer that ends some seconds after the start gets its "end" in milliseconds.
    static GameReply Offers(GameService& service, sqlite3* db, const Caller&, const Engine::Json& body) {
        const Engine::JsonNode request(body);
        const std::string platform = request["platform"].AsString();
        const std::int64_t gameVersion = request["gameversion"].AsLong();
        Engine::Json data = {{"segments", Engine::Json::array()}, {"list", Engine::Json::array()}};
        // Segments are sent to every caller; only the offers below are filtered by platform and
        // version.
        Statement segments(db, "SELECT body FROM offer_segments ORDER BY position, id");
        while (segments.Next())
            if (auto segment = Engine::ParseJson(segments.Text(0), nullptr))
                data["segments"].push_back(*segment);
        Statement offers(
            db, "SELECT body, platforms, least_game_version, ends_in FROM offers ORDER BY position, id");
        while (offers.Next()) {
            const std::optional<Engine::Json> platforms = Engine::ParseJson(offers.Text(1), nullptr);
            // An empty list means every platform. A list that cannot be parsed means none, so the
            // offer is left out.
            const bool served =
                platforms && (platforms->empty() ||
                              std::find(platforms->begin(), platforms->end(), platform) != platforms->end());
            // The stored version is the least one served: an offer with 5 is skipped for a request
            // of version 4 and sent for 5 and above.
            if (!served || offers.Int(2) > gameVersion) continue;
            std::optional<Engine::Json> offer = Engine::ParseJson(offers.Text(0), nullptr);
            if (!offer) continue;
            // The end is counted from the creation of this object, not from the request, so all
            // callers see the same moment: 3600 gives the start plus 3600000 milliseconds. With 0
            // no "end" is added.
            if (offers.Int(3) > 0) (*offer)["end"] = service.startMs_ + offers.Int(3) * 1000;
            data["list"].push_back(std::move(*offer));
        }
        if (segments.Failed() || offers.Failed()) return Fail(db);
        return {200, Ok(Engine::DumpJson(data))};
    }
    // The special events in the table's order, each {"id", "start", "end"}.
    static GameReply Events(GameService&, sqlite3* db, const Caller&, const Engine::Json&) {
        Statement rows(db, "SELECT id, start_date, end_date FROM special_events ORDER BY rowid");
        Engine::Json data = Engine::Json::array();
        while (rows.Next())
            data.push_back({{"id", rows.Text(0)}, {"start", rows.Text(1)}, {"end", rows.Text(2)}});
        return rows.Failed() ? Fail(db) : GameReply{200, Ok(Engine::DumpJson(data))};
    }
    // Per platform: "<platform>" the newest build and "<platform>Least" the least one served, as texts.
    static GameReply Versions(GameService&, sqlite3* db, const Caller&, const Engine::Json&) {
        Statement rows(db, "SELECT platform, latest, least FROM versions ORDER BY platform");
        Engine::Json data = Engine::Json::object();
        while (rows.Next()) {
            // A row of android, 12 and 10 gives "android": "12" and "androidLeast": "10". Seeded
            // names hold no capitals, so the second key cannot collide with another platform's
            // name.
            data[rows.Text(0)] = std::to_string(rows.Int(1));
            data[rows.Text(0) + "Least"] = std::to_string(rows.Int(2));
        }
        return rows.Failed() ? Fail(db) : GameReply{200, Ok(Engine::DumpJson(data))};
    }
    // The server's clock in milliseconds, unless the content folder holds "v2/gettime.json".
    static GameReply Time(GameService& service, sqlite3*, const Caller&, const Engine::Json&) {
        // The file's text is the whole reply and is not checked or wrapped. An empty file counts
        // as a missing one, and then the clock answers.
        GameReply reply = service.ContentFile("v2/gettime.json");
        if (reply.body.empty()) reply.body = R"({"data":)" + std::to_string(service.Now()) + "}";
        return reply;
    }

    // Keeps the record of a purchase as the game sent it, with a limit on how many one account may
    // store within a minute.
    static GameReply Log(GameService& service, sqlite3* db, const Caller& caller, const Engine::Json& body) {
        const std::int64_t now = service.Now();
        // Count and insert happen under the write lock, so that parallel calls cannot all see a
        // count just below the limit and together exceed it.
        Transaction transaction(db, true);
        if (!transaction.Began()) return Fail(db);
        // A sliding window: it covers the 60000 milliseconds before now, not a calendar minute.
        // Refused calls add no row and so do not prolong the refusal.
        Statement recent(db, "SELECT COUNT(*) FROM purchases WHERE account = ? AND time > ?");
        if (!recent.Bind(caller.account).Bind(now - 60 * 1000).Next()) return Fail(db);
        if (recent.Int(0) >= GameService::kLogsPerMinute) return Refused(429, "too many records this minute");
        Statement add(db, "INSERT INTO purchases (account, body, time) VALUES (?, ?, ?)");
        if (!add.Bind(caller.account).Bind(Engine::DumpJson(body)).Bind(now).Run() || !transaction.Commit())
            return Fail(db);
        return {200, Ok()};
    }
};

namespace {

using S = Scheme;
using G = GameOperations;

}  // namespace

// Holds the table of operations: name, signature needed, accepted credentials, function and, for
// one of them, the leave to use ended sessions. The array's size must match its rows, as a spare
// entry would have a null name that the comparison cannot take. The table is static, so the
// returned pointer stays valid.
const GameService::Operation* GameService::Find(const std::string& op) {
    static const std::array<Operation, 17> kOperations = {{
        {"link.login", true, {}, &G::Login},
        {"link.service", true, {S::Bearer}, &G::LinkService},
        {"state.load", false, {S::Session}, &G::LoadState},
        {"state.save", true, {S::Session}, &G::SaveState},
        {"state.check", false, {S::Session, S::Facebook, S::Device}, &G::Check},
        {"track", true, {S::Session}, &G::Track},
        {"track.offline", true, {S::Session}, &G::TrackOffline, true},
        {"track.deposit", true, {S::Session}, &G::Deposit},
        {"notifications.enqueue", false, {S::Session, S::Facebook, S::Device}, &G::Notify},
        {"gifts.list", false, {S::Facebook}, &G::GiftsList},
        {"gifts.send", false, {S::Facebook}, &G::GiftsSend},
        {"gifts.accept", false, {S::Facebook}, &G::GiftsAccept},
        {"offers.list", false, {}, &G::Offers},
        {"events.list", false, {}, &G::Events},
        {"versions", false, {}, &G::Versions},
        {"gettime", false, {}, &G::Time},
        {"log", false, {S::Session}, &G::Log},
    }};
    for (const auto& operation : kOperations)
        if (op == operation.name) return &operation;
    return nullptr;
}

// The database is held by reference and must outlive this object. The start time comes from Now,
// which reads the settings, so the class has to declare the settings before the start time.
GameService::GameService(GameDatabase& database, Settings settings, std::filesystem::path content, Log log)
    : database_(database),
      settings_(std::move(settings)),
      content_(std::move(content)),
      log_(std::move(log)),
      startMs_(Now()) {}

// Writes the versions file into the table, updating platforms that are already there. Without the
// file the table stays as it is and the call succeeds; one bad entry makes the whole seeding fail.
bool GameService::SeedVersions(std::string& error) {
    const std::filesystem::path file = content_ / kVersionsFile;
    std::error_code missing;
    // The overload with an error code does not throw; a path that cannot be examined is treated
    // like a missing file.
    if (!std::filesystem::exists(file, missing)) return true;
    const auto text = Engine::Files::ReadText(file, &error);
    const auto json = text ? Engine::ParseJson(*text, &error) : std::nullopt;
    if (!json || !json->is_object()) {
        error = file.string() + " is not a JSON object";
        return false;
    }
    // A whole number from 0 to the 32-bit limit; -1 when the member is none.
    const auto number = [](const Engine::Json& entry, const char* key) -> std::int64_t {
        // For an entry that is no object the iterator is its own end, so the next line answers -1
        // for it as for a missing member.
        const auto it = entry.is_object() ? entry.find(key) : entry.end();
        if (it == entry.end() || !it->is_number_integer()) return -1;
        const auto value = it->get<std::int64_t>();
        // Every unusable number ends up as -1, which the caller refuses: -5 is raised to -1, and
        // 3000000000 lies above the 32-bit limit.
        return value <= std::numeric_limits<std::int32_t>::max() ? std::max<std::int64_t>(value, -1) : -1;
    };
    sqlite3* db = database_.Connection();
    // Entries are checked and written in the same loop, so the transaction is what keeps earlier
    // platforms from being stored when a later one is refused.
    Transaction transaction(db, true);
    if (!transaction.Began()) {
        error = "cannot write the versions";
        return false;
    }
    for (const auto& [platform, entry] : json->items()) {
        const bool named = !platform.empty() && std::all_of(platform.begin(), platform.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        });
        const std::int64_t latest = number(entry, "latest");
        const std::int64_t least = number(entry, "least");
        // With a latest of 12, a least of 10 or 12 is accepted and 13 is refused, since then not
        // even the newest build would be served.
        if (!named || latest < 0 || least < 0 || least > latest) {
            error = file.string() + ": \"" + platform +
                    "\" needs a lower-case name and whole \"latest\" and \"least\" from 0, least not above "
                    "latest";
            return false;
        }
        Statement set(
            db,
            "INSERT INTO versions (platform, latest, least) VALUES (?, ?, ?) ON CONFLICT (platform) "
            "DO UPDATE SET latest = excluded.latest, least = excluded.least");
        if (!set.Bind(platform).Bind(latest).Bind(least).Run()) {
            error = std::string("cannot write the versions: ") + sqlite3_errmsg(db);
            return false;
        }
    }
    if (!transaction.Commit()) {
        error = "cannot write the versions";
        return false;
    }
    return true;
}

// Writes the offers file into two tables. Positions record the order in the file, which the offers
// operation sorts by. Rows whose id the file does not list are left as they are.
bool GameService::SeedOffers(std::string& error) {
    const std::filesystem::path file = content_ / kOffersFile;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return true;
    const auto text = Engine::Files::ReadText(file, &error);
    const auto json = text ? Engine::ParseJson(*text, &error) : std::nullopt;
    const auto fail = [&](const std::string& why) {
        error = file.string() + ": " + why;
        return false;
    };
    if (!json || !json->is_object()) return fail("not a JSON object");
    // A missing member, or one that is no array, counts as an empty list and not as an error.
    const auto array = [&](const char* key) {
        const auto it = json->find(key);
        return it != json->end() && it->is_array() ? *it : Engine::Json::array();
    };
    const Engine::Json segments = array("segments");
    const Engine::Json offers = array("list");
    // Checked whole before anything is written.
    std::set<std::string> segmentIds, offerIds;
    // The insert into the set also finds duplicates: it reports false for an id seen before.
    // Offers have a set of their own, so a segment and an offer may share an id.
    for (const Engine::Json& entry : segments)
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
            !segmentIds.insert(entry["id"].get<std::string>()).second)
            return fail("every segment needs a text \"id\" of its own");
    for (const Engine::Json& entry : offers) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
            !offerIds.insert(entry["id"].get<std::string>()).second)
            return fail("every offer needs a text \"id\" of its own");
        const auto platforms = entry.find("platforms");
        if (platforms != entry.end() &&
            (!platforms->is_array() || !std::all_of(platforms->begin(), platforms->end(),
                                                    [](const Engine::Json& p) { return p.is_string(); })))
            return fail("\"" + entry["id"].get<std::string>() + "\": \"platforms\" is no list of texts");
        // Both are optional. The 32-bit limit also keeps the later step from seconds to
        // milliseconds well inside 64 bits.
        for (const char* key : {"gameversion", "endsIn"}) {
            const auto number = entry.find(key);
            if (number != entry.end() &&
                (!number->is_number_integer() || number->get<std::int64_t>() < 0 ||
                 number->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()))
                return fail("\"" + entry["id"].get<std::string>() + "\": \"" + key +
                            "\" is no whole number from 0");
        }
    }
    sqlite3* db = database_.Connection();
    Transaction transaction(db, true);
    if (!transaction.Began()) return fail("cannot write the offers");
    std::int64_t position = 0;
    for (const Engine::Json& entry : segments) {
        Statement set(db,
                      "INSERT INTO offer_segments (id, position, body) VALUES (?, ?, ?) ON CONFLICT (id) "
                      "DO UPDATE SET position = excluded.position, body = excluded.body");
        if (!set.Bind(entry["id"].get<std::string>()).Bind(position++).Bind(Engine::DumpJson(entry)).Run())
            return fail(std::string("cannot write the offers: ") + sqlite3_errmsg(db));
    }
    // Offers are numbered from 0 again, as they are sorted in a table of their own.
    position = 0;
    // Taken by value because members are erased from it below.
    for (Engine::Json entry : offers) {
        // The defaults leave an offer unrestricted: an empty list is every platform, version 0 is
        // every version from 0 up, and 0 seconds means no end.
        const Engine::Json platforms = entry.value("platforms", Engine::Json::array());
        const std::int64_t least = entry.value("gameversion", std::int64_t{0});
        const std::int64_t endsIn = entry.value("endsIn", std::int64_t{0});
        // These members are conditions for the server and live in their own columns, so the body
        // sent to the game does not carry them. They must be read before this line removes them.
        for (const char* key : {"platforms", "gameversion", "endsIn"}) entry.erase(key);
        Statement set(
            db,
            "INSERT INTO offers (id, position, platforms, least_game_version, ends_in, body) "
            "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET position = excluded.position, "
            "platforms = excluded.platforms, least_game_version = excluded.least_game_version, "
            "ends_in = excluded.ends_in, body = excluded.body");
        if (!set.Bind(entry["id"].get<std::string>())
                 .Bind(position++)
                 .Bind(Engine::DumpJson(platforms))
                 .Bind(least)
                 .Bind(endsIn)
                 .Bind(Engine::DumpJson(entry))
                 .Run())
            return fail(std::string("cannot write the offers: ") + sqlite3_errmsg(db));
    }
    if (!transaction.Commit()) return fail("cannot write the offers");
    return true;
}

bool GameService::Serves(const std::string& op) {
    return Find(op) != nullptr;
}

// Runs the checks from the cheapest to the operation itself: name, signature, connection,
// credential, body. The first that fails decides the status (404, 403, 500, 401 or 400) and the
// operation is not run.
GameReply GameService::Handle(const GameCall& call) {
    const Operation* operation = Find(call.op);
    if (!operation) return Refuse(call.op, 404, "unknown operation");
    // Before the body is read at all.
    if ((operation->isSigned || call.signature) && !SignatureValid(call))
        return Refuse(call.op, 403, call.signature ? "wrong signature" : "missing signature");
    // Each server thread gets a connection of its own here, and the operation uses it to the end
    // of the call.
    sqlite3* db = database_.Connection();
    if (!db) return Refuse(call.op, 500, "no database connection");
    // Stays empty for operations that list no credential, such as the login; an Authorization text
    // sent with them is not looked at.
    Caller caller;
    if (!operation->schemes.empty()) {
        auto authorized = Authorize(*operation, call.authorization);
        if (!authorized) return Refuse(call.op, 401, "missing, unknown or wrong-kind credential");
        caller = std::move(*authorized);
    }
    Engine::Json body = Engine::Json::object();
    std::string error;  // given, so that the server's threads never write to the engine log
    // A request without a body, such as a GET, reaches the operation as an empty object, so
    // members are simply missing there.
    if (!call.body.empty()) {
        auto parsed = Engine::ParseJson(call.body, &error);
        if (!parsed || !parsed->is_object()) return Refuse(call.op, 400, "the body is not a JSON object");
        body = std::move(*parsed);
    }
    GameReply reply = operation->handle(*this, db, caller, body);
    // Refusals made by the operation itself are logged here, with the message taken back out of
    // the reply. Those from the checks above were logged by Refuse, so no refusal appears twice.
    if (reply.status >= 500)
        log_("devserver: " + call.op + " failed (" + std::to_string(reply.status) + ")");
    else if (reply.status != 200)
        log_("devserver: " + call.op + " refused (" + std::to_string(reply.status) + "): " +
             Engine::JsonNode(
                 Engine::ParseJson(reply.body, &error).value_or(Engine::Json()))["gameErrorMessage"]
                 .AsString());
    return reply;
}

bool GameService::SignatureValid(const GameCall& call) const {
    // With an empty signing key no signature can be right, so signed operations are refused
    // altogether.
    if (settings_.signingKey.empty() || !call.signature) return false;
    const std::optional<Engine::Bytes> sent = Engine::Crypto::Base64Decode(*call.signature);
    // The HMAC runs over the body's bytes exactly as they arrived. Parsing the body and writing it
    // again first could change spaces or member order, and the signature would no longer match.
    const Engine::Sha1Digest expected =
        Engine::Crypto::HmacSha1(Engine::AsBytes(call.body), settings_.signingKey);
    // Text that is not valid Base64 leaves no value, and the test for that must come before the
    // comparison that reads it.
    return sent && Engine::Crypto::ConstantTimeEquals(*sent, expected);
}

// Turns "<word> <credential>" into a Caller, or gives no value when the credential is malformed,
// unknown or of a kind the operation does not take. For a session it also writes: a successful
// check extends the session, even if the body is refused afterwards.
std::optional<GameService::Caller> GameService::Authorize(const Operation& operation,
                                                          const std::string& authorization) {
    // The text is split at the first blank and the word must match exactly, capitals included:
    // "Session abc" is a session, "session abc" is refused.
    const auto blank = authorization.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    const std::string_view word = std::string_view(authorization).substr(0, blank);
    const std::string credential = authorization.substr(blank + 1);
    static constexpr std::array<std::pair<std::string_view, Scheme>, 4> kSchemes = {
        {{"Session", Scheme::Session},
         {"Bearer", Scheme::Bearer},
         {"Facebook", Scheme::Facebook},
         {"Device", Scheme::Device}}};
    std::optional<Scheme> scheme;
    for (const auto& [name, kind] : kSchemes)
        if (word == name) scheme = kind;
    // A genuine credential of the wrong kind fails here before any lookup; a bearer token, for
    // example, does not open state.load.
    if (!scheme || credential.empty() ||
        std::find(operation.schemes.begin(), operation.schemes.end(), *scheme) == operation.schemes.end())
        return std::nullopt;
    sqlite3* db = database_.Connection();
    Caller caller;
    switch (*scheme) {
        case Scheme::Session: {
            // An idle session has ended; a used one lasts on from now. An ended one is not brought back.
            bool live = false;
            {
                // Finished before the write: a pending read would keep an old snapshot that cannot write.
                Statement known(db, "SELECT account, used >= ? FROM sessions WHERE session = ?");
                // The first bound value belongs to the comparison in the select list. With the
                // default of one hour, a session last used exactly 3600000 milliseconds ago is
                // still live, and one millisecond later it has ended.
                if (!known.Bind(Now() - settings_.sessionIdleMs).Bind(credential).Next()) return std::nullopt;
                live = known.Int(1) != 0;
                // Only track.offline lets an ended session through, and the session's row must
                // still exist to name the account.
                if (!live && !operation.endedSessions) return std::nullopt;
                caller.account = known.Text(0);
            }
            caller.session = credential;
            if (!live) break;
            // Each use starts the idle period anew. If the new time cannot be stored, the call is
            // refused.
            Statement use(db, "UPDATE sessions SET used = ? WHERE session = ?");
            if (!use.Bind(Now()).Bind(credential).Run()) return std::nullopt;
            break;
        }
        case Scheme::Bearer:
            caller.account = G::AccountByToken(db, credential);
            break;
        case Scheme::Facebook:
            // The social network's player may have no game account yet.
            caller.socialUser = Player("facebook", credential);
            // An empty user means the token could not be verified. This has to be caught here,
            // because the return below skips the common check for an empty account.
            if (caller.socialUser.empty()) return std::nullopt;
            caller.account = G::Owner(db, "facebook", caller.socialUser);
            // Returns directly, since an empty account is allowed for this kind; the gift
            // operations need only the social user.
            return caller;
        case Scheme::Device:
            // As at the login: the device alone stands for no linked account.
            caller.account = G::AccountByDevice(db, credential);
            // Matches the rule in Login: once an identity is bound, its proof or a session is
            // required.
            if (!caller.account.empty() && G::Linked(db, caller.account)) return std::nullopt;
            break;
    }
    // Catches an unknown bearer token or device, whose lookup came back empty. No account is
    // created here; only Login does that.
    if (caller.account.empty()) return std::nullopt;
    return caller;
}

// Answers and logs a call that is turned away before its operation runs. The message goes to both
// the log and the client, so it must not contain the credential.
GameReply GameService::Refuse(const std::string& op, int status, const std::string& message) const {
    log_("devserver: " + op + " refused (" + std::to_string(status) + "): " + message);
    return {status, Envelope(status, message)};
}

// The status is 200 even when the file cannot be read; the empty body is the caller's sign that
// there is none.
GameReply GameService::ContentFile(const char* name) const {
    std::string error;  // given, so that the server's threads never write to the engine log
    const auto text = Engine::Files::ReadText(content_ / name, &error);
    return {200, text ? *text : std::string()};
}

// Session expiry, save dates, offer ends and the purchase limit all take their time from here, so
// a test that sets the clock controls all of them.
std::int64_t GameService::Now() const {
    if (settings_.clock) return settings_.clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Gives the player id a token stands for, or the empty text when it does not verify, which each
// caller must test before using the result as an identity.
std::string GameService::Player(const std::string& service, const std::string& token) const {
    return Engine::IdentityToken::Player(service, token, settings_.identityKey).value_or(std::string());
}
