/*
 * Tests for a picture by loading it through the AssetBundlesLoader, so a hit also stays in the
 * loader's asset cache.
 */
#include "core/content/CommonSprites.h"

#include <exception>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "engine/Asset.h"
#include "engine/Log.h"

bool HasCommonSprite(const std::string& folder, const std::string& name) {
    if (!Core::HasInstance() || !Core::Instance()->AssetBundlesLoader()) return false;
    // Asking a bundle that is not loaded throws, which is logged and answered with false.
    try {
        return Core::Instance()->AssetBundlesLoader()->GetResourceAsset<Engine::Asset>(
                   "commonresources", folder, name, "png", true) != nullptr;
    } catch (const std::exception& error) {
        Engine::Debug::LogError("Sprite " + name + ": " + error.what());
        return false;
    }
}
