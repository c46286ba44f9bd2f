/*
 * Fetches the building settings through the asset loader and turns failures into log lines, so
 * Init does not pass on standard exceptions.
 */
#include "island/BuildingSettingsController.h"

#include <exception>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "engine/Log.h"

void BuildingSettingsController::Init() {
    try {
        if (AssetBundlesLoader* loader =
                Core::HasInstance() ? Core::Instance()->AssetBundlesLoader() : nullptr)
            bs = loader->GetSettingsAsset<BuildingsSettings>("settings", "", "BuildingsSettings", "asset");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    }
    // Also reached after a caught exception, which on a first load therefore logs two lines.
    if (!bs) Engine::Debug::LogError("BuildingsSettings not found; no building has settings");
}
