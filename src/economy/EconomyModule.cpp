#include "economy/EconomyModule.h"

#include <memory>
#include "economy/UICoinsRewardPopup.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "economy/UILivesFullPopup.h"
#include "economy/UIMoreLivesPopUp.h"
#include "economy/UIOfferSalePopup.h"
#include "economy/UIReceiveCurrencyPopup.h"
#include "economy/UIRunesPopup.h"
#include "ui/PopupsDatabase.h"

#include "core/modules/ServiceRegistry.h"
#include "economy/SpecialOffersController.h"

class NotificationsController;

void EconomyModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<SpecialOffersController>(
        "SpecialOffersController",
        [](ServiceRegistry&) { return std::make_unique<SpecialOffersController>(); },
        ServiceRegistry::Before<NotificationsController>());
}

void EconomyModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UIOfferSalePopup>();
    windows.AddIslandWindow<UICoinsRewardPopup>();
    windows.AddIslandWindow<UIDailyBonusNewPopup>();
    windows.AddIslandWindow<UIRunesPopup>();
    windows.AddIslandWindow<UIReceiveCurrencyPopup>();
    windows.AddIslandWindow<UIMoreLivesPopUp>();
    windows.AddIslandWindow<UILivesFullPopup>();
}
