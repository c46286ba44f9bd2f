#include "story/StoryModule.h"

#include <memory>

#include "core/modules/ServiceRegistry.h"
#include "story/TooltipsController.h"

class MessagesManager;

void StoryModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<TooltipsController>(
        "TooltipsController", [](ServiceRegistry&) { return std::make_unique<TooltipsController>(); },
        ServiceRegistry::Before<MessagesManager>());
}
