// Headless runner: registers the scenes, opens "Entry" and steps the frame loop at a fixed step.
//
//   norvanes [--frames N] [--dt SECONDS] [--data DIR]
//
// --frames 0 runs until the game quits (SIGINT or SIGTERM asks it to quit).

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "app/GameScenes.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

volatile std::sig_atomic_t quitRequested = 0;

void OnSignal(int) {
    quitRequested = 1;
}

struct Options {
    long long frames = 600;
    float dt = 1.0f / 60.0f;
    std::string dataPath;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        try {
            if (arg == "--frames" && hasValue)
                options.frames = std::stoll(argv[++i]);
            else if (arg == "--dt" && hasValue)
                options.dt = std::stof(argv[++i]);
            else if (arg == "--data" && hasValue)
                options.dataPath = argv[++i];
            else {
                std::cerr << "usage: norvanes [--frames N] [--dt SECONDS] [--data DIR]\n";
                return false;
            }
        } catch (const std::exception&) {
            std::cerr << "norvanes: bad value for " << arg << "\n";
            return false;
        }
    }
    if (options.frames < 0 || !(options.dt > 0)) {
        std::cerr << "norvanes: --frames must be >= 0 and --dt > 0\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    using namespace Engine;
    if (!options.dataPath.empty()) Application::SetPersistentDataPath(options.dataPath);
    Game::RegisterScenes();
    SceneManager::LoadScene(Game::kEntryScene);
    Debug::Log("[x] norvanes >> started, data folder " + Application::PersistentDataPath().string());

    long long frame = 0;
    while (!Application::IsQuitting() && (options.frames == 0 || frame < options.frames)) {
        if (quitRequested) {
            Application::Quit();
            break;
        }
        Application::Frame(options.dt);
        ++frame;
    }
    if (!Application::IsQuitting()) Application::Quit();
    Application::Reset();
    Debug::Log("[x] norvanes >> stopped after " + std::to_string(frame) + " frames");
    return 0;
}
