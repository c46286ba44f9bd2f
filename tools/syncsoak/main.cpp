// Kill soak of the cloud save. The local game server runs in a child process over one database file; the
// game runs in another: it starts from its data folder, logs in (the login's save check settles the local
// save against the server's), then numbers its save over and over, writing it to the data folder and
// uploading it, and tells the parent through a pipe what it read, wrote and what the server took. The parent
// kills the game with SIGKILL at a random moment, or the server (most likely inside a "state.save", uploads
// go out back to back) and then the game, and checks after each kill: the local save reads whole and holds
// the last finished write or the one cut short; the server holds one of the saves sent, whole, and none
// older than the last it took. A final run without a kill must leave the server with the local save: the
// next start syncs and nothing is lost. The game also records an offline event with each save and sends its
// session history with "track.offline" in every frame, so that kills land inside those sends too: every event
// of a history left in the data folder after a kill must end on the server exactly once.
//
//   syncsoak [KILLS] [SEED]      (100 kills by default; exit status 1 when any check failed)

#include <curl/curl.h>
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include "app/GameScenes.h"
#include "app/Modules.h"
#include "core/Core.h"
#include "core/player_data/LocalStorage.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/BuiltInSettings.h"
#include "devserver/DevServer.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/WebRequest.h"
#include "island/DirectStarter.h"
#include "online/GameServer.h"
#include "online/SessionTracker.h"
#include "platform/Platform.h"
#include "savesoak/SoakArguments.h"
#include "savesoak/SoakProcesses.h"
#include "story/QuestData.h"

namespace {

namespace fs = std::filesystem;

// The latest moment a kill may come, from the start of the game's process.
constexpr auto kMaxDelay = std::chrono::milliseconds(400);
// How long the final run may take to sync.
constexpr auto kSyncLimit = std::chrono::seconds(20);

enum Message : std::int64_t { Read = 1, Logged, WriteStarted, WriteDone, Stored };

struct Report {
    std::int64_t kind;
    std::int64_t value;
};

void Send(int fd, Message kind, std::int64_t value) {
    const Report report{kind, value};
    if (::write(fd, &report, sizeof report) != sizeof report) ::_exit(3);
}

int LevelOf(const SaveUserData& save) {
    return const_cast<SaveUserData&>(save).Block<ProgressData>().BubblesLevel;
}

// One frame, waiting up to a millisecond for the loopback server.
void Frame() {
    curl_multi_poll(Engine::WebRequest::MultiHandle(), nullptr, 0, 1, nullptr);
    Engine::Application::Frame(1.0f / 60.0f);
}

// The game child: starts (a direct start: Core and its services, no content), logs in, then saves and
// uploads until killed.
[[noreturn]] void Play(int fd, const fs::path& data, int port) {
    Engine::Application::SetPersistentDataPath(data);
    auto device = std::make_shared<Platform::DesktopSystemInfo>();
    device->deviceUniqueIdentifier = "soak-device";
    Platform::SetSystemInfo(device);
    GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    const auto environment = static_cast<std::size_t>(settings.environment);
    if (settings.serverBaseUrls.size() <= environment) settings.serverBaseUrls.resize(environment + 1);
    settings.serverBaseUrls[environment] = "http://127.0.0.1:" + std::to_string(port) + "/";
    Game::RegisterScenes();
    DirectStarter::isDirectStart = true;
    Engine::SceneManager::LoadScene(SceneNames::kEntry);
    for (Core* core : Engine::FindObjectsOfType<Core>(true))
        if (!core->gameObject().activeSelf()) core->gameObject().SetActive(true);
    Core* core = Core::Instance();
    StorageController* storage = core->StorageController();
    GameServer* gameServer = core->GameServer();
    SaveUserData* save = storage->LocalSaves();
    // A save without a quest counts as a fresh installation, which takes the server's save.
    if (save->Block<QuestData>().quests.empty()) save->Block<QuestData>().quests.push_back({"soak", 1});
    std::int64_t n = LevelOf(*save);
    Send(fd, Read, n);
    SessionTracker* tracker = gameServer->SessionTracker();
    // One before the login, which goes under the login's session.
    tracker->AddEvent(GameServerOfflineEventType::Connect);

    bool logged = false;
    gameServer->TryLogin([&logged] { logged = true; });
    while (!logged) Frame();
    Send(fd, Logged, n);
    Engine::LogCapture log;
    for (;;) {
        ++n;
        Send(fd, WriteStarted, n);
        storage->Progress()->BubblesLevel = static_cast<int>(n);
        tracker->AddEvent(GameServerOfflineEventType::SetLevel);
        storage->SaveAll();
        Send(fd, WriteDone, n);
        storage->SaveGlobal();
        // One upload per account is in flight: a reply in this frame is for the one out before it.
        const auto& inFlight = gameServer->GetAccount()->InProgressSaveRequestBody;
        const int sent = inFlight ? LevelOf(inFlight->state) : 0;
        tracker->TrackOfflineEvents();
        log.Clear();
        Frame();
        if (sent > 0 && log.ContainsSubstring("[x] GameServer >> OnUploadSave() >> Ok"))
            Send(fd, Stored, sent);
    }
}

// The level of the save in the file; none when there is none or it does not read.
std::optional<int> HeldLocally(const fs::path& file) {
    const auto bytes = Engine::Files::ReadBytes(file);
    const auto save = bytes ? LocalStorage::ReadSave(Engine::AsText(*bytes)) : nullptr;
    if (!save) return std::nullopt;
    return LevelOf(*save);
}

// The server's stored state: none when there is none; -1 when it does not read whole.
std::optional<int> HeldByServer(const fs::path& database) {
    sqlite3* db = nullptr;
    std::optional<int> held;
    // Read-write: a file left by a killed server is recovered on opening.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 10000);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT state FROM saves", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            std::string error;
            const auto json = Engine::ParseJson(text ? text : "", &error);
            const auto state = json ? SaveUserData::Read(*json, &error) : std::nullopt;
            held = state ? LevelOf(*state) : -1;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return held;
}

// The events of the session history in the data folder's preferences, as the server stores them.
std::set<std::string> HistoryEvents(const fs::path& data) {
    std::set<std::string> events;
    const auto prefs = Engine::Files::ReadText(data / Engine::PlayerPrefs::kFileName);
    std::string error;
    const auto json = prefs ? Engine::ParseJson(*prefs, &error) : std::nullopt;
    if (!json) return events;
    const Engine::JsonNode stored = Engine::JsonNode(*json)[SessionTracker::kHistoryKey];
    const auto history = stored.IsString() ? Engine::ParseJson(stored.AsString(), &error) : std::nullopt;
    if (!history) return events;
    const Engine::JsonNode root(*history);
    for (const auto& pack : root["Packs"].Elements())
        for (const auto& event : pack["list"].Elements()) events.insert(Engine::DumpJson(*event.Raw()));
    if (root["BreakEvent"].IsObject()) events.insert(Engine::DumpJson(*root["BreakEvent"].Raw()));
    return events;
}

// How often the server stored each offline event.
std::map<std::string, int> ServerEvents(const fs::path& database) {
    std::map<std::string, int> events;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 10000);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT body FROM offline_events", -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                ++events[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))];
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return events;
}

// The server child over the database file, with the build's signing key.
Soak::ServerProcess StartServer(const fs::path& content, const fs::path& database) {
    GameServerOptions options;
    options.database = database;
    if (const auto* key = BuildSettings::Get().SKeyBytes()) options.signingKey = *key;
    return Soak::StartServer("syncsoak", content, options);
}

// What a game's run told.
struct Run {
    std::optional<std::int64_t> read;
    bool logged = false;
    std::int64_t lastStarted = 0, lastDone = 0, lastStored = 0;
    std::int64_t writes = 0, stored = 0;

    // Takes what the pipe holds; with `until`, reads until a stored save of at least that level arrives.
    bool Take(int fd, std::optional<std::int64_t> until = std::nullopt) {
        Report report{};
        while (::read(fd, &report, sizeof report) == sizeof report) {
            switch (report.kind) {
                case Read:
                    read = report.value;
                    break;
                case Logged:
                    logged = true;
                    break;
                case WriteStarted:
                    lastStarted = report.value;
                    break;
                case WriteDone:
                    lastDone = report.value;
                    ++writes;
                    break;
                case Stored:
                    lastStored = report.value;
                    ++stored;
                    if (until && lastStored >= *until) return true;
                    break;
                default:
                    break;
            }
        }
        return !until;
    }
};

struct Figures {
    int kills = 0, serverKills = 0;
    std::int64_t writes = 0, stored = 0;
    int beforeLogin = 0;      // kills before the login's callback
    int serverSaves = 0;      // checks that found a save on the server
    int localAhead = 0;       // of those, the device held a newer save than the server
    std::int64_t events = 0;  // distinct events of the histories
    int failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = ReadSoakArguments(argc, argv, "syncsoak");
    if (!arguments) return 2;
    const int kills = arguments->kills;
    const unsigned seed = arguments->seed;
    ::signal(SIGPIPE, SIG_IGN);
    Engine::Debug::SetConsoleOutput(false);
    GameModule::Install(Game::Modules());
    Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
    std::string folder = (fs::temp_directory_path() / "norvanes_syncsoak_XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::perror("syncsoak: mkdtemp");
        return 2;
    }
    const fs::path data = fs::path(folder) / "data", content = fs::path(folder) / "content";
    const fs::path database = fs::path(folder) / "game.db";
    fs::create_directories(data);
    fs::create_directories(content);
    Engine::Application::SetPersistentDataPath(data);
    if (!BuildSettings::Get().SKeyBytes()) {
        std::fprintf(stderr, "syncsoak: the build settings give no signing key\n");
        return 2;
    }

    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, kMaxDelay.count());
    Figures figures;
    std::int64_t lastDone = 0, lastStored = 0;  // over all runs so far
    std::set<std::string> historyEvents;        // of the histories left by the kills
    Soak::ServerProcess server = StartServer(content, database);
    const auto started = std::chrono::steady_clock::now();
    const auto fail = [&](int k, const std::string& what) {
        ++figures.failures;
        std::fprintf(stderr, "syncsoak: kill %d: %s (last write %lld, last stored %lld)\n", k, what.c_str(),
                     static_cast<long long>(lastDone), static_cast<long long>(lastStored));
    };
    for (int k = 1; k <= kills + 1; ++k) {
        const bool final = k > kills;
        int fd = -1;
        const int port = server.port;
        const pid_t game = Soak::Fork(
            "syncsoak", [&](int out) { Play(out, data, port); }, fd);
        Run run;
        bool serverDown = false;
        if (final) {
            // Until the save read at the start is on the server: the start syncs.
            const auto deadline = std::chrono::steady_clock::now() + kSyncLimit;
            std::thread guard([&] {
                while (std::chrono::steady_clock::now() < deadline && ::kill(game, 0) == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                ::kill(game, SIGKILL);
            });
            Report first{};
            if (::read(fd, &first, sizeof first) == sizeof first && first.kind == Read)
                run.read = first.value;
            const bool synced = run.read && run.Take(fd, run.read);
            // And until every event of the histories is on the server.
            const auto allOnServer = [&] {
                const auto held = ServerEvents(database);
                for (const auto& event : historyEvents)
                    if (!held.contains(event)) return false;
                return true;
            };
            // The game goes on writing its reports: they are drained without waiting.
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            while (synced && !allOnServer() && std::chrono::steady_clock::now() < deadline) {
                run.Take(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            Soak::Kill(game);
            guard.join();
            run.Take(fd);  // what it wrote after the last look
            if (!synced) fail(k, "the last start did not sync its save");
            const auto held = ServerEvents(database);
            int missing = 0, twice = 0;
            for (const auto& event : historyEvents) missing += !held.contains(event);
            for (const auto& [event, count] : held) twice += count > 1;
            if (missing > 0)
                fail(k, std::to_string(missing) + " events of the histories never reached the server");
            if (twice > 0) fail(k, std::to_string(twice) + " events are on the server more than once");
            figures.events = static_cast<std::int64_t>(historyEvents.size());
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
            if (std::bernoulli_distribution(0.5)(random)) {
                Soak::Kill(server.pid);
                serverDown = true;
                ++figures.serverKills;
                std::this_thread::sleep_for(std::chrono::milliseconds(delay(random) / 4));
            }
            Soak::Kill(game);
            ++figures.kills;
            run.Take(fd);
        }
        ::close(fd);
        figures.writes += run.writes;
        figures.stored += run.stored;
        figures.beforeLogin += !run.logged && !final;

        if (run.read && lastDone > 0 && *run.read != lastDone)
            fail(k, "the start read " + std::to_string(*run.read));
        if (run.lastDone > 0) lastDone = run.lastDone;
        if (run.lastStored > 0) lastStored = run.lastStored;
        // The local save: the last finished write, or the one cut short when it landed.
        const auto local = HeldLocally(data / StorageController::SAVE_FILENAME);
        if (local && (lastDone == 0 || *local == lastDone || *local == run.lastStarted))
            lastDone = *local;
        else if (lastDone > 0)
            fail(k, "the local save holds " + (local ? std::to_string(*local) : std::string("nothing")));
        // The server: one of the saves sent, whole, none older than the last it took.
        const auto held = HeldByServer(database);
        figures.serverSaves += held.has_value();
        figures.localAhead += held && *held >= 0 && *held < lastDone;
        if (held && *held < 0) fail(k, "the server's save does not read whole");
        if (held && *held > lastDone)
            fail(k, "the server holds a save never written: " + std::to_string(*held));
        if (lastStored > 0 && (!held || *held < lastStored))
            fail(k, "the server lost a save it took: it holds " +
                        (held ? std::to_string(*held) : std::string("none")));
        if (!final) historyEvents.merge(HistoryEvents(data));
        // A killed server starts again over its file.
        if (serverDown) server = StartServer(content, database);
    }
    Soak::Kill(server.pid);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::error_code ec;
    fs::remove_all(folder, ec);
    std::printf("syncsoak: seed %u, %d kills (%d of the server) in %.1f s, %lld saves written, %lld stored\n",
                seed, figures.kills, figures.serverKills, seconds, static_cast<long long>(figures.writes),
                static_cast<long long>(figures.stored));
    std::printf(
        "syncsoak: kills before the login ended %d; the server held a save at %d checks, behind the device "
        "at "
        "%d; %lld history events on the server once each; failures %d\n",
        figures.beforeLogin, figures.serverSaves, figures.localAhead, static_cast<long long>(figures.events),
        figures.failures);
    return figures.failures == 0 ? 0 : 1;
}
