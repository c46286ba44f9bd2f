#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "devserver/DevServer.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace {

// The build settings file that a release build or run names (--build-settings, else the environment variable
// NORVANES_BUILD_SETTINGS): the same keys as the game's, so it must hold them. Only the path is ever printed.
bool CheckBuildSettings(const std::string& file) {
    const auto text = Engine::Files::ReadText(file);
    const auto json = text ? Engine::ParseJson(*text) : std::nullopt;
    const auto hasText = [&](const char* key) { return json->contains(key) && (*json)[key].is_string(); };
    if (!json || !json->is_object() || !hasText("PP") || !hasText("initVector") || !hasText("SKEY")) {
        std::cerr << "devserver: the build settings file " << file << " is unreadable or lacks its keys\n";
        return false;
    }
    std::cout << "devserver: build settings from " << file << std::endl;
    return true;
}

}  // namespace

// devserver <port> <content folder> [--build-settings FILE]: serves the content folder on 127.0.0.1 until
// SIGINT or SIGTERM.
int main(int argc, char** argv) {
    const bool namesSettings = argc == 5 && std::string(argv[3]) == "--build-settings";
    if (argc != 3 && !namesSettings) {
        std::cerr
            << "usage: devserver <port (0 picks a free one)> <content folder> [--build-settings FILE]\n";
        return 2;
    }
    std::string buildSettings;
    if (const char* variable = std::getenv("NORVANES_BUILD_SETTINGS")) buildSettings = variable;
    if (namesSettings) buildSettings = argv[4];
    if (!buildSettings.empty() && !CheckBuildSettings(buildSettings)) return 2;
    char* end = nullptr;
    const long port = std::strtol(argv[1], &end, 10);
    if (*end != '\0' || port < 0 || port > 65535) {
        std::cerr << "devserver: bad port " << argv[1] << "\n";
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(argv[2], ec)) {
        std::cerr << "devserver: no content folder " << argv[2] << "\n";
        return 2;
    }

    // Blocked before the server's threads start, so that they inherit the mask and sigwait gets the signal.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    DevServer server(argv[2]);
    if (!server.Start(static_cast<int>(port))) {
        std::cerr << "devserver: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << "devserver listening on 127.0.0.1:" << server.port() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
