#include "economy/EconomyModule.h"

#include <memory>

#include "core/modules/ServiceRegistry.h"
#include "economy/SpecialOffersController.h"

class NotificationsController;

void EconomyModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<SpecialOffersController>(
        "SpecialOffersController",
        [](ServiceRegistry&) { return std::make_unique<SpecialOffersController>(); },
        ServiceRegistry::Before<NotificationsController>());
}
