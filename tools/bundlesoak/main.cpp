// Kill soak of the content update. The local content server runs in a child process over a copy of the
// packed content. Before each kill the parent publishes a newer version of every bundle the start loads
// (the same bytes under the next version, with a newer bundle list); a game process then starts against
// the server and is killed with SIGKILL at a random moment, most likely while the newer bundles download.
// The next game process starts with no server to reach: from the stored bundle list and the cached bundles
// it must reach the island. A final start against the server must store the newest list.
//
//   bundlesoak [KILLS] [SEED]      (100 kills by default; exit status 1 when any check failed)

#include <curl/curl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "app/GameScenes.h"
#include "core/Core.h"
#include "core/content/InitialBundlesLoader.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Application.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/WebRequest.h"
#include "platform/Platform.h"
#include "savesoak/SoakArguments.h"
#include "savesoak/SoakProcesses.h"
#include "savesoak/SoakSetup.h"
#include "shell/StartLoading.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"

namespace {

namespace fs = std::filesystem;

// The latest moment a kill may come, from the start of the game's process.
constexpr auto kMaxDelay = std::chrono::milliseconds(80);
// How long a start may take to reach the island.
constexpr auto kStartLimit = std::chrono::seconds(30);
constexpr const char* kPlatform = "android";

enum Message : std::int64_t { HandedOver = 1, OnTheIsland };

void Send(int fd, Message message) {
    const std::int64_t value = message;
    if (::write(fd, &value, sizeof value) != sizeof value) ::_exit(3);
}

// The game child: starts "Entry" as the consent does, against the address, and tells when the start hands
// over and when the island is up (the start screen's reset offer declined, as the runner does).
[[noreturn]] void Play(int fd, const fs::path& data, const std::string& baseUrl) {
    Engine::Application::SetPersistentDataPath(data);
    auto device = std::make_shared<Platform::DesktopSystemInfo>();
    device->deviceUniqueIdentifier = "bundle-soak-device";
    device->systemMemorySize = 4096;
    Platform::SetSystemInfo(device);
    GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    const auto environment = static_cast<std::size_t>(settings.environment);
    if (settings.serverBaseUrls.size() <= environment) settings.serverBaseUrls.resize(environment + 1);
    settings.serverBaseUrls[environment] = baseUrl;
    Game::RegisterScenes();
    bool handedOver = false;
    Core::OnHandOverToIsland().Subscribe([&handedOver] { handedOver = true; });
    Engine::SceneManager::LoadScene(SceneNames::kEntry);
    for (Core* core : Engine::FindObjectsOfType<Core>(true))
        if (!core->gameObject().activeSelf()) core->gameObject().SetActive(true);
    bool told = false;
    for (;;) {
        curl_multi_poll(Engine::WebRequest::MultiHandle(), nullptr, 0, 1, nullptr);
        Engine::Application::Frame(1.0f / 60.0f);
        if (handedOver && !told) {
            told = true;
            Send(fd, HandedOver);
            UIMainController::Instance()->startLoading->Deceline();
        }
        const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
        if (active && active->name() == SceneNames::kIsland && UIGameController::HasInstance()) {
            Send(fd, OnTheIsland);
            for (;;) ::pause();
        }
    }
}

// The content server's child process; its game server knows no signing key, so the game plays offline.
Soak::ServerProcess StartServer(const fs::path& content) {
    return Soak::StartServer("bundlesoak", content, {});
}

// The bundle list the server gives.
fs::path ServedList(const fs::path& content) {
    const int major = BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt();
    return content / "v2" / "bundles" / kPlatform / (std::to_string(major) + ".json");
}

// Publishes the next version of every listed bundle (the same bytes) and the list that names them; false
// when the content cannot be written.
bool PublishNewerVersions(const fs::path& content) {
    const int major = BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt();
    const fs::path bundles = content / "v2-bundles" / kPlatform / ("gv" + std::to_string(major));
    const auto text = Engine::Files::ReadText(ServedList(content));
    auto list = text ? Engine::ParseJson(*text) : std::nullopt;
    if (!list) return false;
    std::error_code ec;
    for (auto& [name, entry] : (*list)["data"].items()) {
        const int version = entry["v"].get<int>();
        const fs::path from = bundles / ("v" + std::to_string(version)) / (name + ".bundle");
        const fs::path to = bundles / ("v" + std::to_string(version + 1)) / (name + ".bundle");
        fs::create_directories(to.parent_path(), ec);
        if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) return false;
        entry["v"] = version + 1;
    }
    return Engine::Files::DurableReplace(ServedList(content), Engine::AsBytes(Engine::DumpJson(*list)));
}

// A game's start until the island is up, or until the limit; what it told.
struct Start {
    bool handedOver = false;
    bool onTheIsland = false;
};

Start RunToTheIsland(const fs::path& data, const std::string& baseUrl) {
    int fd = -1;
    const pid_t game = Soak::Fork(
        "bundlesoak", [&](int out) { Play(out, data, baseUrl); }, fd);
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    std::thread guard([&] {
        while (std::chrono::steady_clock::now() < deadline && ::kill(game, 0) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::kill(game, SIGKILL);
    });
    Start start;
    std::int64_t message = 0;
    while (!start.onTheIsland && ::read(fd, &message, sizeof message) == sizeof message) {
        start.handedOver |= message == HandedOver;
        start.onTheIsland |= message == OnTheIsland;
    }
    Soak::Kill(game);
    guard.join();
    ::close(fd);
    return start;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = ReadSoakArguments(argc, argv, "bundlesoak");
    if (!arguments) return 2;
    Soak::SetUpGame(NORVANES_SOURCE_DIR "/content/resources");
    const fs::path folder =
        Soak::MakeFolderWithContent("bundlesoak", fs::path(NORVANES_BINARY_DIR) / "content");
    const fs::path data = folder / "data", content = folder / "content";

    std::mt19937 random(arguments->seed);
    std::uniform_int_distribution<long> delay(0, kMaxDelay.count());
    const auto address = [](int port) { return "http://127.0.0.1:" + std::to_string(port) + "/"; };
    int failures = 0, killedBeforeHandOver = 0;
    const auto fail = [&](int k, const std::string& what) {
        ++failures;
        std::fprintf(stderr, "bundlesoak: kill %d: %s\n", k, what.c_str());
    };
    const auto started = std::chrono::steady_clock::now();
    Soak::ServerProcess server = StartServer(content);
    if (!RunToTheIsland(data, address(server.port)).onTheIsland)
        fail(0, "the first start did not reach the island");
    for (int k = 1; k <= arguments->kills; ++k) {
        if (!PublishNewerVersions(content)) {
            fail(k, "the newer content cannot be published");
            break;
        }
        int fd = -1;
        const pid_t game = Soak::Fork(
            "bundlesoak", [&](int out) { Play(out, data, address(server.port)); }, fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        Soak::Kill(game);
        std::int64_t message = 0;
        bool handedOver = false;
        while (::read(fd, &message, sizeof message) == sizeof message) handedOver |= message == HandedOver;
        ::close(fd);
        killedBeforeHandOver += !handedOver;
        // The server goes away: nothing listens at its address for the next start.
        Soak::Kill(server.pid);
        const Start next = RunToTheIsland(data, address(server.port));
        if (!next.onTheIsland)
            fail(k, next.handedOver ? "the offline start handed over but the island did not come"
                                    : "the offline start did not reach the island");
        server = StartServer(content);
    }
    // With the server the newest list is stored.
    if (!RunToTheIsland(data, address(server.port)).onTheIsland)
        fail(arguments->kills + 1, "the last start did not reach the island");
    const auto served = Engine::Files::ReadText(ServedList(content));
    const int major = BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt();
    const auto stored = Engine::Files::ReadText(data / ("bundles_" + std::to_string(major) + ".json"));
    if (!served || !stored || *served != *stored)
        fail(arguments->kills + 1, "the newest bundle list is not stored");
    Soak::Kill(server.pid);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::error_code ec;
    fs::remove_all(folder, ec);
    std::printf("bundlesoak: seed %u, %d kills in %.1f s, %d before the start handed over; failures %d\n",
                arguments->seed, arguments->kills, seconds, killedBeforeHandOver, failures);
    return failures == 0 ? 0 : 1;
}
