/*
 * Loads the prompt list once and picks the entry to show. Both show methods get the list through
 * List(), which logs and returns null for a missing or empty one, so after a failed load they show
 * nothing. The Core and its storage must exist before the controller is constructed.
 */
#include "story/TooltipsController.h"

#include <exception>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Tooltips {

TooltipsController::TooltipsController() {
    const ProgressData* progress = Core::Instance()->StorageController()->Progress();
    everRatedUs = progress->EverRatedUs;
    everFollowUs = progress->EverFollowUs;
    everSocialUs = progress->EverSocialUs;
    everLoginToFacebook = progress->EverLoginToFacebook;
    try {
        tooltipsDatabase = Core::Instance()->AssetBundlesLoader()->GetTooltipsAsset("", "Tooltips");
    } catch (const std::exception& e) {
        // The pointer stays null after a failure, and List() reports that on later calls.
        Engine::Debug::LogError(std::string("The tooltips cannot be loaded: ") + e.what());
    }
}

const TooltipDatabase* TooltipsController::List() const {
    if (tooltipsDatabase && !tooltipsDatabase->tooltips.empty()) return tooltipsDatabase.get();
    Engine::Debug::LogError("TOOLTIPS IS NULL OR EMPTY");
    return nullptr;
}

void TooltipsController::ShowTooltip() {
    Engine::Debug::Log("ShowTooltip");
    const TooltipDatabase* database = List();
    if (!database) return;
    for (const auto& tooltip : database->tooltips) {
        // Asking can have an effect: TooltipThanksForUpdatePopup records a first version in
        // IsReady, so that happens only when no earlier entry is ready.
        if (!tooltip->IsReady()) continue;
        Engine::Debug::Log(tooltip->name.empty() ? tooltip->ClassName() : tooltip->name);
        tooltip->Show();
        return;
    }
}

void TooltipsController::ShowRandomTooltip() {
    const TooltipDatabase* database = List();
    if (!database) return;
    const int count = static_cast<int>(database->tooltips.size());
    // List() has ruled out an empty list, so count is at least 1 here.
    const int index = count == 1 ? 0 : Engine::Random::Range(0, count - 1);
    database->tooltips[static_cast<std::size_t>(index)]->Show();
}

}  // namespace Tooltips
