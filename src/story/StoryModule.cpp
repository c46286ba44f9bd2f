#include "story/StoryModule.h"

#include <memory>
#include "story/UICharacterDialogueWindow.h"
#include "ui/PopupsDatabase.h"

#include "core/modules/ServiceRegistry.h"
#include "story/TooltipsController.h"

class MessagesManager;

void StoryModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<TooltipsController>(
        "TooltipsController", [](ServiceRegistry&) { return std::make_unique<TooltipsController>(); },
        ServiceRegistry::Before<MessagesManager>());
}

void StoryModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UICharacterDialogueWindow>();
}
