#include "shell/ShellModule.h"

#include <memory>

#include "core/modules/ServiceRegistry.h"
#include "shell/SceneLoader.h"

class NotificationsController;

void ShellModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<SceneLoader>(
        "SceneLoader", [](ServiceRegistry&) { return std::make_unique<SceneLoader>(); },
        ServiceRegistry::Before<NotificationsController>());
}
