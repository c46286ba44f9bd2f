#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class GameDatabase;
class GameService;

namespace httplib {
class Server;
struct Request;
struct Response;
class ContentReader;
}  // namespace httplib

// What the game server needs besides the content folder.
struct GameServerOptions {
    // The state's SQLite file; empty gives a temporary file, removed when the server stops.
    std::filesystem::path database;
    // The request signing key's bytes (from the build settings file); empty refuses every signed operation.
    std::vector<std::uint8_t> signingKey;
    // Log lines also go to the standard error stream.
    bool echoLog = false;
    // The platforms' identity-token key (from the build settings file); empty refuses every outside identity.
    std::vector<std::uint8_t> identityKey;
    // The store stand-in's receipt key (from the build settings file); empty refuses every receipt.
    std::vector<std::uint8_t> storeKey;
    // A session ends this long after its last use.
    std::int64_t sessionIdleMs = 60 * 60 * 1000;
    // Test hook: the server's clock in milliseconds since 1970; empty takes the system clock.
    std::function<std::int64_t()> clock;
};

// The local content and game server on a loopback port, serving the content folder as the packer lays it out
// and the game server's operations, one port for both:
//   GET  /v2/bundles/<platform>/<major>   (also with "//" after "bundles") v2/bundles/<platform>/<major>.json
//   GET  /v2-bundles/<path>                                                 v2-bundles/<path>
//   POST /v2/<operation>, GET /v2/versions, GET /v2/gettime                 GameService
//   POST /sdk/calls                                      a batch of the game's SDK calls (SdkCallBatch)
//   GET  /v2/social          the development players of kSocialFile, read whole at Start (none when broken)
// Paths that would leave the content folder are refused. Every body is read in pieces and bounded, whether
// its length is announced or it comes in chunks: past 8 MB the request gets 413 and its connection closes,
// and the rest is never read. Methods other than GET, HEAD and POST get 405 before any body is read.
class DevServer {
public:
    static constexpr std::size_t kMaxBody = 8u << 20;
    // The development directory of social-network players that a local run's stand-in answers from.
    static constexpr const char* kSocialFile = "server/social.json";

    explicit DevServer(std::filesystem::path contentFolder, GameServerOptions game = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Opens the database, seeds its versions and offers from the content folder (GameService::kVersionsFile,
    // kOffersFile) and binds 127.0.0.1 at `port` (0 picks a free one), serving from background threads. False
    // (with StartError) when the database cannot be used, a seed file is broken, the port cannot be bound or
    // the server already runs.
    bool Start(int port = 0);
    // The game server's options for the next Start.
    void SetGameOptions(GameServerOptions game) { options_ = std::move(game); }
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;
    const std::string& StartError() const { return startError_; }
    // While started.
    GameService& game() { return *game_; }
    // The log lines so far (refusals name the operation, never a credential).
    std::vector<std::string> LogLines() const;

    // Test switch: bundle files go out with their whole length announced, but the connection closes after
    // half of the bytes.
    void SetTruncateBundles(bool truncate) { truncate_ = truncate; }

    // Test hooks. Every game-server request is recorded as it arrived.
    struct RecordedRequest {
        std::string method;
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::string Header(const std::string& name) const;
        bool HasHeader(const std::string& name) const;
    };
    std::vector<RecordedRequest> Requests() const;
    void ClearRequests();

    // A reply given instead of the operation's own.
    struct ScriptedReply {
        enum class Kind {
            Ok,       // {"status":"ok"} with "data" when given
            Error,    // {"status":"error","code":code}
            Http500,  // status 500 with {"status":"ok"}
            NotJson,  // status 200 with a text that is not JSON
            Drop,     // the connection closes before the reply's body
            Hold,     // the operation's own reply, once ReleaseHeld is called
            Raw,      // status 200 with data as the whole body
        };
        ScriptedReply(Kind kind = Kind::Ok, std::string data = {}, int code = 0)
            : kind(kind), data(std::move(data)), code(code) {}
        Kind kind;
        // JSON text of "data" (Ok), or the whole body (Raw).
        std::string data;
        int code;
    };
    // The next request of the operation gets this reply. A repeated one answers each request that no
    // one-off reply is queued for.
    void Script(const std::string& op, ScriptedReply reply, bool repeat = false);
    void ReleaseHeld();

private:
    void AddRoutes();
    // Reads the body of a POST, up to kMaxBody; false (answered with 413) past it.
    bool ReadBody(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader,
                  std::string& body);
    void ServeGame(const httplib::Request& req, const std::string& op, const std::string& body,
                   httplib::Response& res);
    // Stores the batch whole, else answers 400 and stores nothing.
    void ServeSdkCalls(const std::string& body, httplib::Response& res);
    // True when a script answered.
    bool ApplyScript(const std::string& op, httplib::Response& res);
    // The directory's players written again; a missing file gives none, a broken one none and a log line.
    std::string LoadSocialDirectory();
    void Log(const std::string& line);

    std::filesystem::path content_;
    GameServerOptions options_;
    std::filesystem::path databaseFile_;
    bool temporaryDatabase_ = false;
    std::unique_ptr<GameDatabase> database_;
    std::unique_ptr<GameService> game_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::string startError_;
    std::string socialDirectory_;
    std::atomic<bool> truncate_{false};

    mutable std::mutex hooksMutex_;
    std::condition_variable released_;
    std::uint64_t releases_ = 0;
    bool stopping_ = false;
    std::vector<RecordedRequest> requests_;
    std::map<std::string, std::deque<ScriptedReply>> scripts_;
    std::map<std::string, ScriptedReply> repeated_;
    std::vector<std::string> log_;
};
