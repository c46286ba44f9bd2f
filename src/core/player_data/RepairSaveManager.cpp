/*
 * Hands itself to each registered repair; one try spans the whole loop, so asking Part for
 * something not lent also skips every later repair.
 */
#include "core/player_data/RepairSaveManager.h"

#include <exception>

#include "core/modules/GameModule.h"
#include "core/modules/SaveBlockRegistry.h"
#include "engine/Log.h"

void RepairSaveManager::RepairSave() {
    try {
        for (const auto& entry : GameModule::SaveBlocks().Entries())
            if (entry->repair) entry->repair(*this);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    }
}
