#include "journal/JournalModule.h"

#include <memory>
#include <utility>

#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "engine/GameObject.h"
#include "events/EventsHudButtons.h"
#include "journal/BuildingSettingsController.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalHudElements.h"
#include "journal/ShopController.h"
#include "journal/SouvinirsController.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISailingRewardPopup.h"
#include "ui/HudParts.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"

class MessagesManager;

namespace {

// The journal's controllers come before the inbox in the start-up.
template <class T>
void ProvideBeforeInbox(ServiceRegistry& services, const char* name, ServiceRegistry::Starter<T> start = {}) {
    services.Provide<T>(
        name, [](ServiceRegistry&) { return std::make_unique<T>(); },
        ServiceRegistry::Before<MessagesManager>(), std::move(start));
}

}  // namespace

void JournalModule::RegisterServices(ServiceRegistry& services) {
    ProvideBeforeInbox<DrakkarPacksController>(
        services, "DrakkarPacksController", [](DrakkarPacksController& drakkars, ServiceRegistry& registry) {
            drakkars.Init();
            registry.Trace("DrakkarPacksController.Init");
        });
    ProvideBeforeInbox<BuildingSettingsController>(
        services, "BuildingSettingsController",
        [](BuildingSettingsController& settings, ServiceRegistry& registry) {
            settings.Init();
            registry.Trace("BuildingSettingsController.Init");
        });
    ProvideBeforeInbox<ShopController>(services, "ShopController");
    ProvideBeforeInbox<SouvinirsController>(services, "SouvinirsController");
}

void JournalModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UISailingRewardPopup>();
    windows.AddIslandWindow<UIQuestJournalWindow>([](Engine::GameObject& root,
                                                     UIQuestJournalWindow& journal) {
        journal.TaskstTab.AllLevelCompleteButton = Engine::GameObject::Create("TasksTab", &root.transform())
                                                       ->AddComponent<UIAllLevelCompleteButton>();
    });
}

void JournalModule::BuildScenePart(SceneSlots& slots) {
    slots.Add(
        "hud.bottom", "Journal",
        [](Engine::Transform* bottom) {
            HudParts::AddButton(*bottom, "Journal", HudParts::kMargin, 240,
                                static_cast<void (UIGameController::*)()>(&UIGameController::OpenJournal));
        },
        "Facebook");
    HudParts::AddElement<UISailingRewardNotification>(slots, "hud.bottom", "SailingReward", nullptr,
                                                      "Notifications");
    HudParts::AddElement(slots, "hud.bottom", "JournalBadges",
                         &UIGameController::journalNotificationsController);
    // The drakkar at its quay, under the HUD's windows.
    HudParts::AddElement(slots, "popups", "Drakkar", &UIGameController::_showDrakkar);
}
