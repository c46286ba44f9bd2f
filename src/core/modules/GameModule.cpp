/*
 * Holds the one installed set of modules and the save blocks they registered, created on first use
 * and shared by the static accessors.
 */
#include "core/modules/GameModule.h"

#include <utility>

#include "core/modules/SaveBlockRegistry.h"

namespace {

struct Installed {
    std::vector<std::unique_ptr<GameModule>> modules;
    SaveBlockRegistry saveBlocks;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

const std::vector<std::unique_ptr<GameModule>>& GameModule::All() {
    return Current().modules;
}

const SaveBlockRegistry& GameModule::SaveBlocks() {
    return Current().saveBlocks;
}

void GameModule::Install(std::vector<std::unique_ptr<GameModule>> modules) {
    // Filled apart from the installed set, so a registration that throws leaves the previous
    // modules and blocks in place.
    SaveBlockRegistry saveBlocks;
    for (const auto& module : modules) module->RegisterSaveBlocks(saveBlocks);
    Current() = {std::move(modules), std::move(saveBlocks)};
}
