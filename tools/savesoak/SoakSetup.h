#pragma once

#include <signal.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/Modules.h"
#include "core/player_data/LocalStorage.h"
#include "core/player_data/StorageController.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Soak {

// The start of a soak running the game's code: a killed child's pipe ends no write with a signal, the log
// stays off the console, the game's modules are installed (the save's blocks) and the built-in resources
// come from `resources`.
inline void SetUpGame(const std::filesystem::path& resources) {
    ::signal(SIGPIPE, SIG_IGN);
    Engine::Debug::SetConsoleOutput(false);
    GameModule::Install(Game::Modules());
    Engine::Application::SetResourcesPath(resources);
}

// A new folder "norvanes_<program>_XXXXXX" in the temporary folder, holding an empty "data" folder and a
// copy of the packed content folder as "content"; a failure ends the soak with status 2, naming it.
inline std::filesystem::path MakeFolderWithContent(const char* program,
                                                   const std::filesystem::path& packedContent) {
    namespace fs = std::filesystem;
    std::string folder =
        (fs::temp_directory_path() / ("norvanes_" + std::string(program) + "_XXXXXX")).string();
    if (!::mkdtemp(folder.data())) {
        std::perror((std::string(program) + ": mkdtemp").c_str());
        std::exit(2);
    }
    std::error_code ec;
    fs::create_directories(fs::path(folder) / "data", ec);
    fs::copy(packedContent, fs::path(folder) / "content", fs::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot copy the packed content: %s\n", program, ec.message().c_str());
        std::exit(2);
    }
    return folder;
}

// The save in the data folder; none when it is missing or does not read.
inline std::shared_ptr<SaveUserData> SaveIn(const std::filesystem::path& data) {
    const auto bytes = Engine::Files::ReadBytes(data / StorageController::SAVE_FILENAME);
    return bytes ? LocalStorage::ReadSave(Engine::AsText(*bytes)) : nullptr;
}

}  // namespace Soak
