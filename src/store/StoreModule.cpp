#include "store/StoreModule.h"

#include <memory>
#include "store/UIBankLoadingWindow.h"
#include "store/UIPackBankPopup.h"
#include "store/UIThanxForWatching.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"

#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "store/AdsController.h"
#include "store/CrossvaneWrapper.h"
#include "store/IapController.h"
#include "store/StoreHudButtons.h"
#include "ui/HudParts.h"
#include "ui/UIGameController.h"

class GameServer;
class NotificationsController;
class Server;
class StorageController;

void StoreModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<CrossvaneWrapper>(
        "CrossvaneWrapper", [](ServiceRegistry&) { return std::make_unique<CrossvaneWrapper>(); }, {},
        [](CrossvaneWrapper& crossPromo, ServiceRegistry& registry) {
            crossPromo.Init();
            registry.Trace("CrossvaneWrapper.Init");
            crossPromo.CacheVideo("default");
            registry.Trace("CrossvaneWrapper.CacheVideo");
        });
    services.Provide<AdsController>(
        "AdsController", [](ServiceRegistry&) { return std::make_unique<AdsController>(); }, {},
        [](AdsController& ads, ServiceRegistry& registry) {
            ads.Init();
            registry.Trace("AdsController.Init");
        });
    services.Provide<IapController>(
        "IapController",
        [](ServiceRegistry& registry) {
            return std::make_unique<IapController>(registry.Get<GameServer>(), registry.Get<Server>(),
                                                   registry.Get<StorageController>());
        },
        ServiceRegistry::Before<NotificationsController>());
}

void StoreModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UIPackBankPopup>([](Engine::GameObject& root, UIPackBankPopup& bank) {
        PopupTemplates::AddLocalizedLabel(root, "Title", "BankPopup.Title");
        PopupTemplates::AddCloseButton(root, bank, [](UIBaseWindow& window) { window.CloseWindow(); });
    });
    windows.AddIslandWindow<UIBankLoadingWindow>();
    windows.AddIslandWindow<UIThanxForWatching>();
}

void StoreModule::BuildScenePart(SceneSlots& slots) {
    HudParts::AddElement(slots, "hud.bottom", "OfferSale", &UIGameController::OfferSaleButton, "DailyBonus");
    HudParts::AddElement<UIAdvertismentButton>(slots, "hud.bottom", "AdButton", nullptr, "DailyBonus");
    HudParts::AddElement(slots, "hud.bottom", "CrossPromo", &UIGameController::crossPromoIcon);
}
