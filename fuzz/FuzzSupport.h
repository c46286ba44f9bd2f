#pragma once

// Shared set-up of the fuzz targets.

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "app/Modules.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace Fuzz {

// Once per process: the game's modules (the save's blocks are theirs), the shipped built-in resources, a data
// folder of the run's own (removed at exit) and no log on the console.
inline void Init() {
    static const bool done = [] {
        Engine::Debug::SetConsoleOutput(false);
        GameModule::Install(Game::Modules());
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
        std::string folder = (std::filesystem::temp_directory_path() / "norvanes_fuzz_XXXXXX").string();
        if (!::mkdtemp(folder.data())) std::abort();
        static std::filesystem::path dataFolder = folder;
        Engine::Application::SetPersistentDataPath(dataFolder);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(dataFolder, ignored);
        });
        return true;
    }();
    (void)done;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void Fail(const char* check, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, check);
    std::abort();
}

}  // namespace Fuzz

// A property of the result that must hold for every input; a failure is a finding.
#define FUZZ_CHECK(condition)                                         \
    do {                                                              \
        if (!(condition)) Fuzz::Fail(#condition, __FILE__, __LINE__); \
    } while (0)
