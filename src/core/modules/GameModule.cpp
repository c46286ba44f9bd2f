#include "core/modules/GameModule.h"

#include <utility>

namespace {

std::vector<std::unique_ptr<GameModule>>& Modules() {
    static std::vector<std::unique_ptr<GameModule>> modules;
    return modules;
}

}  // namespace

const std::vector<std::unique_ptr<GameModule>>& GameModule::All() {
    return Modules();
}

void GameModule::Install(std::vector<std::unique_ptr<GameModule>> modules) {
    Modules() = std::move(modules);
}
