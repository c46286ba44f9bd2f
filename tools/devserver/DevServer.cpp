#include "devserver/DevServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <iostream>
#include <regex>
#include <system_error>
#include <utility>

#include "devserver/GameDatabase.h"
#include "devserver/GameService.h"
#include "devserver/SdkCalls.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "platform/SocialNetwork.h"

namespace fs = std::filesystem;

namespace {

// The database file and SQLite's journal files beside it.
void RemoveDatabaseFiles(const fs::path& file) {
    // The error code is ignored, so a missing file is no failure. For a.db this tries a.db,
    // a.db-wal and a.db-shm.
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix, ec);
}

// The temporary databases (and their journal files) that processes no longer running left in `folder`.
void RemoveLeftTemporaryDatabases(const fs::path& folder) {
    // At most nine digits are taken for the process id, so the number fits both stol and pid_t. In
    // devserver-4321-2.db-wal the id is 4321.
    static const std::regex name(R"(devserver-(\d{1,9})-\d+\.db(-wal|-shm)?)");
    std::error_code ec;
    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        if (!std::regex_match(file, match, name)) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(match[1].str()));
        // Signal 0 delivers nothing and just asks whether the process exists. Only ESRCH means it
        // is gone; EPERM means it runs under another user, so its files stay. Zero would address a
        // whole process group, hence the check for a positive id.
        if (pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH)
            left.push_back(entry.path());
    }
    // Removed after the walk, because it is unspecified whether a directory iterator notices
    // changes made while it runs.
    for (const fs::path& file : left) fs::remove(file, ec);
}

// `relative` as a file inside `root`; empty when it has empty, "." or ".." segments or leaves the root.
fs::path InsideFolder(const fs::path& root, const std::string& relative) {
    // Refusing backslashes leaves "/" as the one separator that the segment check below has to
    // know.
    if (relative.empty() || relative.find('\\') != std::string::npos) return {};
    std::istringstream parts(relative);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return {};
    // getline yields no empty last part after a final separator, so "a/b/" would pass the loop
    // above.
    if (relative.back() == '/') return {};
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    const fs::path file = fs::weakly_canonical(root / relative, ec);
    if (ec) return {};
    // Both paths have their symbolic links resolved and are compared part by part, so with the
    // root /srv/content a file under /srv/content2 does not count as inside, although the text
    // begins alike.
    const auto [end, unused] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    return end == base.end() ? file : fs::path();
}

// An empty path, which is how InsideFolder refuses, counts as unreadable, so routes can pass its
// result straight on. `bytes` is left untouched on failure.
bool ReadFile(const fs::path& file, std::string& bytes) {
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) return false;
    std::string error;  // given, so that the server's threads never write to the engine log
    auto text = Engine::Files::ReadText(file, &error);
    if (!text) return false;
    bytes = std::move(*text);
    return true;
}

}  // namespace

// Nothing is opened here; the database and the port are taken in Start.
DevServer::DevServer(fs::path contentFolder, GameServerOptions game)
    : content_(std::move(contentFolder)), options_(std::move(game)) {}

// Destroying a std::thread that is still joinable ends the program, so the listening thread has to
// be joined first.
DevServer::~DevServer() {
    Stop();
}

// On a running server this returns false and leaves startError_ alone. The later failures that
// return false put the reason there and call Stop, which clears away whatever was already built.
// Port 0 lets the system choose a free port, kept in port_.
bool DevServer::Start(int port) {
    if (server_) return false;
    startError_.clear();
    databaseFile_ = options_.database;
    temporaryDatabase_ = databaseFile_.empty();
    if (temporaryDatabase_) {
        // The counter is shared by all servers of the process, so two of them get different files,
        // such as devserver-4321-1.db and devserver-4321-2.db.
        static std::atomic<int> count{0};
        databaseFile_ = fs::temp_directory_path() /
                        ("devserver-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".db");
        // A killed process of the same id may have left its file: a temporary database starts empty.
        RemoveDatabaseFiles(databaseFile_);
        RemoveLeftTemporaryDatabases(databaseFile_.parent_path());
    }
    database_ = std::make_unique<GameDatabase>();
    std::string error;
    if (!database_->Open(databaseFile_, error)) {
        startError_ = "cannot use the database " + databaseFile_.string() + ": " + error;
        Log("devserver: " + startError_);
        Stop();
        return false;
    }
    // The service works on the open database, so it is built after Open succeeds and Stop destroys
    // it before the database.
    game_ = std::make_unique<GameService>(
        *database_,
        GameService::Settings{options_.signingKey, options_.identityKey, options_.storeKey,
                              options_.sessionIdleMs, options_.clock},
        content_, [this](const std::string& line) { Log(line); });
    if (!game_->SeedVersions(error)) {
        startError_ = "cannot seed the versions: " + error;
        Log("devserver: " + startError_);
        Stop();
        return false;
    }
    if (!game_->SeedOffers(error)) {
        startError_ = "cannot seed the offers: " + error;
        Log("devserver: " + startError_);
        Stop();
        return false;
    }
    // Built once before the listening thread exists, so the /v2/social route can read the text
    // without a lock.
    socialDirectory_ = LoadSocialDirectory();
    {
        std::lock_guard lock(hooksMutex_);
        // Stop leaves this set. After a restart, held replies would otherwise return at once.
        stopping_ = false;
    }
    server_ = std::make_unique<httplib::Server>();
    server_->set_payload_max_length(kMaxBody);
    AddRoutes();
    // httplib's default sets SO_REUSEPORT, which would let a second server share a port in use.
    int listener = -1;
    // The callback runs inside the bind calls below, while `listener` is still in scope, and hands
    // out the socket that the later listen call needs.
    server_->set_socket_options([&listener](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listener = socket;
    });
    // bind_to_any_port returns the chosen port, whereas bind_to_port returns just success; both
    // end up as a port number or a value of at most 0 for failure.
    if (port == 0)
        port_ = server_->bind_to_any_port("127.0.0.1");
    else
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    if (port_ <= 0) {
        startError_ = "cannot listen on 127.0.0.1:" + std::to_string(port);
        Stop();
        return false;
    }
    // httplib listens with a backlog of 5: a burst of parallel downloads would wait for the clients' SYN
    // retries (a second each). Listening again on the socket only raises the backlog.
    ::listen(listener, SOMAXCONN);
    // The thread uses the plain pointer, which stays valid because Stop joins the thread before it
    // resets server_.
    thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    // Stop only takes effect once the loop runs.
    while (!server_->is_running()) std::this_thread::yield();
    return true;
}

// Held requests are woken first, since the join waits for running handlers and would block on
// them. The server, the service and the database then go in that order, each after its users, and
// the files last. Each step accepts a part that was never built, so this also serves a failed
// Start and repeated calls.
void DevServer::Stop() {
    {
        std::lock_guard lock(hooksMutex_);
        stopping_ = true;
    }
    released_.notify_all();
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    game_.reset();
    database_.reset();
    port_ = 0;
    // A database named in the options is kept. Clearing the flag stops a second call from deleting
    // the files again.
    if (temporaryDatabase_) {
        RemoveDatabaseFiles(databaseFile_);
        temporaryDatabase_ = false;
    }
}

std::vector<std::string> DevServer::LogLines() const {
    std::lock_guard lock(hooksMutex_);
    return log_;
}

// A missing file gives {"players":[]} silently; one that cannot be read or parsed gives the same
// list with a log line, so a bad directory does not stop the server from starting.
std::string DevServer::LoadSocialDirectory() {
    Engine::Json players = Engine::Json::array();
    const fs::path file = content_ / kSocialFile;
    std::error_code missing;
    if (fs::exists(file, missing)) {
        std::string error;
        const auto text = Engine::Files::ReadText(file, &error);
        const auto directory = text ? Platform::ParseSocialDirectory(*text, error) : std::nullopt;
        if (!directory)
            Log("devserver: " + file.string() + " is no players directory (" + error + "); none served");
        for (const Platform::SocialPlayer& player : directory.value_or(std::vector<Platform::SocialPlayer>{}))
            players.push_back(Engine::Json{{"id", player.id},
                                           {"name", player.name},
                                           {"picture", player.picture},
                                           {"friends", player.friends}});
    }
    return Engine::DumpJson(Engine::Json{{"players", std::move(players)}});
}

// Takes hooksMutex_ itself, so call it without holding that lock. Server threads log through here
// too.
void DevServer::Log(const std::string& line) {
    std::lock_guard lock(hooksMutex_);
    log_.push_back(line);
    if (options_.echoLog) std::cerr << line << std::endl;
}

// Names are compared with their case, and the first match wins. A missing header and an empty one
// both give an empty text; HasHeader tells them apart.
std::string DevServer::RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (key == name) return value;
    return {};
}

bool DevServer::RecordedRequest::HasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& header) { return header.first == name; });
}

// Returns a copy taken under the lock, as server threads may append to the list at any moment.
std::vector<DevServer::RecordedRequest> DevServer::Requests() const {
    std::lock_guard lock(hooksMutex_);
    return requests_;
}

void DevServer::ClearRequests() {
    std::lock_guard lock(hooksMutex_);
    requests_.clear();
}

// Single replies queue up and are used once, in order; a repeated reply replaces the earlier one
// and applies when the queue is empty. With A queued and B repeated, the calls get A, B, B and so
// on.
void DevServer::Script(const std::string& op, ScriptedReply reply, bool repeat) {
    std::lock_guard lock(hooksMutex_);
    if (repeat)
        repeated_[op] = std::move(reply);
    else
        scripts_[op].push_back(std::move(reply));
}

void DevServer::ReleaseHeld() {
    {
        std::lock_guard lock(hooksMutex_);
        // A counter instead of a flag frees the requests waiting now, while one held later waits
        // for the next release.
        ++releases_;
    }
    released_.notify_all();
}

// True means the reply is complete; false means the caller must still let the game service answer.
bool DevServer::ApplyScript(const std::string& op, httplib::Response& res) {
    std::unique_lock lock(hooksMutex_);
    ScriptedReply reply;
    if (auto& queue = scripts_[op]; !queue.empty()) {
        reply = std::move(queue.front());
        queue.pop_front();
    } else if (const auto repeated = repeated_.find(op); repeated != repeated_.end()) {
        reply = repeated->second;
    } else {
        return false;
    }
    using Kind = ScriptedReply::Kind;
    switch (reply.kind) {
        case Kind::Ok:
            // The data is pasted in unparsed, so it must be JSON text itself: {"t":5} gives
            // {"status":"ok","data":{"t":5}}.
            res.set_content(
                reply.data.empty() ? R"({"status":"ok"})" : R"({"status":"ok","data":)" + reply.data + "}",
                "application/json");
            return true;
        case Kind::Error:
            // Sent with the normal HTTP status, so the client sees the failure in the body alone.
            res.set_content(R"({"status":"error","code":)" + std::to_string(reply.code) + "}",
                            "application/json");
            return true;
        case Kind::Http500:
            res.status = 500;
            // The body claims success on purpose of the case: a client that looks at the body
            // without the status would take this for a good reply.
            res.set_content(R"({"status":"ok"})", "application/json");
            return true;
        case Kind::Raw:
            res.set_content(reply.data, "application/json");
            return true;
        case Kind::NotJson:
            res.set_content("<html>Service Unavailable</html>", "text/html");
            return true;
        case Kind::Drop:
            // A length is announced and no byte follows: the client sees the connection close mid-reply.
            res.set_content_provider(64, "application/json",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return true;
        case Kind::Hold: {
            // If releases_ is 3 here, the wait ends once it is 4 or the server stops. Waiting
            // gives up the lock, so other requests and ReleaseHeld can proceed. The false result
            // then lets the game answer, late.
            const std::uint64_t seen = releases_;
            released_.wait(lock, [&] { return releases_ != seen || stopping_; });
            return false;
        }
    }
    return false;
}

bool DevServer::ReadBody(const httplib::Request& req, httplib::Response& res,
                         const httplib::ContentReader& reader, std::string& body) {
    bool over = false;
    const bool read = reader([&](const char* data, size_t length) {
        // Subtracting keeps the sum from overflowing, as the body never exceeds the bound. With a
        // bound of 100 and 90 bytes held, 10 more fit and 11 are refused; returning false stops
        // the reader.
        over = length > kMaxBody - body.size();
        if (!over) body.append(data, length);
        return !over;
    });
    // An announced length over the bound is refused by the reader itself, before any byte is read.
    if (read && !over) return true;
    Log("devserver: " + req.path + " refused (413): body over " + std::to_string(kMaxBody) + " bytes");
    res.status = 413;
    // The rest of the body stays unread, so the connection cannot carry another request.
    res.set_header("Connection", "close");
    res.set_content(R"({"status":"error","code":413,"gameErrorMessage":"body too large"})",
                    "application/json");
    return false;
}

void DevServer::ServeGame(const httplib::Request& req, const std::string& op, const std::string& body,
                          httplib::Response& res) {
    {
        // Recorded before the script is applied, so held, dropped and failed calls show up in
        // Requests as well. The lock ends with this block because ApplyScript takes it again.
        std::lock_guard lock(hooksMutex_);
        RecordedRequest record{req.method, req.path, {}, body};
        for (const auto& header : req.headers) record.headers.push_back(header);
        requests_.push_back(std::move(record));
    }
    if (ApplyScript(op, res)) return;
    GameCall call{op, req.get_header_value("Authorization"), std::nullopt, body};
    // Without the header the signature stays nullopt, which the service can tell from an empty
    // one.
    if (req.has_header("X-Signature")) call.signature = req.get_header_value("X-Signature");
    const GameReply reply = game_->Handle(call);
    res.status = reply.status;
    res.set_content(reply.body, "application/json");
}

// These calls go past the scripts and the request record. A batch that cannot be read gives 400,
// one that cannot be stored gives 500, and success reports the number of calls.
void DevServer::ServeSdkCalls(const std::string& body, httplib::Response& res) {
    std::string error;
    const auto calls = SdkCallBatch::Read(body, error);
    sqlite3* db = database_->Connection();
    if (!calls || !db || !SdkCallBatch::Store(db, *calls, error)) {
        res.status = calls ? 500 : 400;
        Log("devserver: /sdk/calls refused (" + std::to_string(res.status) + "): " + error);
        res.set_content(
            Engine::DumpJson({{"status", "error"}, {"code", res.status}, {"gameErrorMessage", error}}),
            "application/json");
        return;
    }
    res.set_content(Engine::DumpJson({{"status", "ok"}, {"stored", calls->size()}}), "application/json");
}

std::string DevServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void DevServer::AddRoutes() {
    // httplib reads the whole body of a request that no reader route takes, however long its chunks run.
    server_->set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        // These methods go on to the routes; others end here with their body unread, so the
        // connection is closed.
        if (req.method == "GET" || req.method == "HEAD" || req.method == "POST")
            return httplib::Server::HandlerResponse::Unhandled;
        res.status = 405;
        res.set_header("Connection", "close");
        return httplib::Server::HandlerResponse::Handled;
    });
    // One route takes every POST, so each body passes the bound in ReadBody before its path is
    // looked at, even when the answer is 404.
    server_->Post(R"(.*)", [this](const httplib::Request& req, httplib::Response& res,
                                  const httplib::ContentReader& reader) {
        std::string body;
        if (!ReadBody(req, res, reader, body)) return;
        static const std::regex kOperation(R"(/v2/([a-z.]+))");
        std::smatch operation;
        if (req.path == "/sdk/calls")
            ServeSdkCalls(body, res);
        else if (std::regex_match(req.path, operation, kOperation))
            ServeGame(req, operation[1].str(), body, res);
        else
            res.status = 404;
    });
    // The same operations as through POST, recorded and scripted under the same names, with an
    // empty body.
    server_->Get(R"(/v2/(versions|gettime))", [this](const httplib::Request& req, httplib::Response& res) {
        ServeGame(req, req.matches[1].str(), {}, res);
    });
    server_->Get("/v2/social", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(socialDirectory_, "application/json");
    });

    // /v2/bundles/android/2 reads v2/bundles/android/2.json, the layout contentpack writes.
    // Several slashes before the platform are accepted.
    server_->Get(
        R"(/v2/bundles/+([a-z0-9_]+)/([0-9]+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::string bytes;
            const auto file = InsideFolder(
                content_, "v2/bundles/" + req.matches[1].str() + "/" + req.matches[2].str() + ".json");
            if (!ReadFile(file, bytes)) {
                res.status = 404;
                return;
            }
            res.set_content(bytes, "application/json");
        });

    server_->Get(R"(/v2-bundles/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        // Shared, because the content provider below runs after this handler has returned.
        auto bytes = std::make_shared<std::string>();
        const auto file = InsideFolder(content_, "v2-bundles/" + req.matches[1].str());
        if (file.empty()) {
            res.status = 400;
            return;
        }
        if (!ReadFile(file, *bytes)) {
            res.status = 404;
            return;
        }
        if (!truncate_) {
            res.set_content(*bytes, "application/octet-stream");
            return;
        }
        res.set_content_provider(bytes->size(), "application/octet-stream",
                                 [bytes](size_t offset, size_t, httplib::DataSink& sink) {
                                     // The full length is announced but half is sent: of 10 bytes
                                     // the client gets 5, then the connection ends.
                                     if (offset == 0) sink.write(bytes->data(), bytes->size() / 2);
                                     return false;
                                 });
    });
}
