#include "journal/JournalModule.h"

#include <memory>
#include <utility>

#include "core/Core.h"
#include "core/modules/IslandArrival.h"
#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/EventsHudButtons.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalHudElements.h"
#include "journal/ShopController.h"
#include "journal/SouvinirsController.h"
#include "journal/UINotEnoughRunesPopup.h"
#include "journal/UINotEnoughRunesWindow.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISailingRewardPopup.h"
#include "journal/UISendingDrakkarsPopup.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"
#include "ui/UINotification.h"

class MessagesManager;

namespace {

// The journal's controllers come before the inbox in the start-up.
template <class T>
void ProvideBeforeInbox(ServiceRegistry& services, const char* name, ServiceRegistry::Starter<T> start = {}) {
    services.Provide<T>(
        name, [](ServiceRegistry&) { return std::make_unique<T>(); },
        ServiceRegistry::Before<MessagesManager>(), std::move(start));
}

// A journal tab on a new child object; it starts closed: unseen and taking no input.
template <class T>
T* AddTab(Engine::Transform& parent, const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
    Engine::UI::CanvasGroup* group = object->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    return object->AddComponent<T>();
}

constexpr const char* kBadgeTemplate = "JournalBadge";

// A red badge at the top right corner of its button, with its number.
void BuildBadge(Engine::GameObject& root) {
    root.transform().MakeRect();
    PopupTemplates::Place(root.transform(), {1, 1}, {1, 1}, {-56, -56}, {0, 0});
    PopupTemplates::AddPanel(root, "badge_red");
    auto* badge = root.AddComponent<UINotification>();
    badge->notifier = &root;
    badge->number = HudParts::AddFilledText(root, "Number", 36);
}

}  // namespace

void JournalModule::RegisterServices(ServiceRegistry& services) {
    ProvideBeforeInbox<DrakkarPacksController>(
        services, "DrakkarPacksController", [](DrakkarPacksController& drakkars, ServiceRegistry& registry) {
            drakkars.Init();
            registry.Trace("DrakkarPacksController.Init");
        });
    services.Lend<IDrakkarPacks>(
        {},
        [](ServiceRegistry& registry) -> IDrakkarPacks* { return registry.Get<DrakkarPacksController>(); },
        ServiceRegistry::Before<MessagesManager>());
    ProvideBeforeInbox<ShopController>(services, "ShopController");
    ProvideBeforeInbox<SouvinirsController>(services, "SouvinirsController");
}

void JournalModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UISailingRewardPopup>();
    UISendingDrakkarsPopup::AddTemplate(windows, "SendingDrakkarsPopup.Title",
                                        "SendingDrakkarsPopup.Description");
    windows.AddIslandWindow<UIQuestJournalWindow>([](Engine::GameObject& root,
                                                     UIQuestJournalWindow& journal) {
        PopupTemplates::AddLocalizedLabel(root, "Title", "JournalWindow.Title");
        auto* tasks = AddTab<UIJournal_TasksTab>(root.transform(), "TasksTab");
        tasks->questJournalWindow = &journal;
        journal.TaskstTab.AllLevelCompleteButton =
            tasks->gameObject().AddComponent<UIAllLevelCompleteButton>();
        journal._tasksTab = tasks;
        auto* enhancements = AddTab<UIJournal_EnchancementTab>(root.transform(), "EnchancementTab");
        journal._enchancementTab = enhancements;
        auto* sailing = AddTab<UIEnchancement_Sailing>(enhancements->transform(), "SailingSubtab");
        enhancements->_sailingSubtab = sailing;
        enhancements->_marketSubtab =
            AddTab<UIEnchancement_Market>(enhancements->transform(), "MarketSubtab");
        sailing->BubbleLevelSlider = Engine::GameObject::Create("BubbleLevelSlider", &sailing->transform())
                                         ->AddComponent<Engine::UI::Slider>();
        sailing->BubbleLevelText = Engine::GameObject::Create("BubbleLevelText", &sailing->transform())
                                       ->AddComponent<Engine::UI::Text>();
        PopupTemplates::AddCloseButton(root, journal, [](UIBaseWindow& window) { window.CloseWindow(); });
        // Over the whole journal, taking its touches while blocked.
        Engine::GameObject* blocker = Engine::GameObject::Create("InputBlocker", &root.transform());
        blocker->transform().MakeRect();
        PopupTemplates::Fill(blocker->transform());
        blocker->AddComponent<Engine::UI::Graphic>();
        blocker->SetActive(false);
        journal._inputBlocker = blocker;
    });
    windows.AddIslandWindow<UINotEnoughRunesPopup>(UINotEnoughRunesPopup::BuildTemplate);
    windows.AddIslandWindow<UINotEnoughRunesWindow>(UINotEnoughRunesWindow::BuildTemplate);
}

void JournalModule::BuildScenePart(SceneSlots& slots) {
    slots.Add(
        "hud.bottom", "Journal",
        [](Engine::Transform* bottom) {
            if (!Engine::Templates::Has(kBadgeTemplate))
                Engine::Templates::Register(kBadgeTemplate, BuildBadge);
            Engine::GameObject* button = HudParts::AddButton(
                *bottom, "Journal", HudParts::kMargin, 240,
                static_cast<void (UIGameController::*)()>(&UIGameController::OpenJournal));
            auto* badge = button->AddComponent<UINotificationSpawner>();
            badge->Name = NotificationsNames::JournalButton;
            badge->UINotificationTemplate = kBadgeTemplate;
            UIGameController& hud = HudParts::Hud(*bottom);
            hud.handlers.journal = [owner = &hud]() -> UIBaseWindow* {
                return owner->GetWindow<UIQuestJournalWindow>();
            };
        },
        "Facebook");
    HudParts::AddElement<UISailingRewardNotification>(slots, "hud.bottom", "SailingReward", nullptr,
                                                      "Notifications");
    slots.Add("hud.bottom", "JournalBadges", [](Engine::Transform* bottom) {
        auto* badges = Engine::GameObject::Create("JournalBadges", bottom)
                           ->AddComponent<UIJournalNotificationsController>();
        UIGameController& hud = HudParts::Hud(*bottom);
        hud.journalNotificationsController = badges;
        hud.handlers.elementsUpdated.Subscribe(
            [badges = Engine::Ref<UIJournalNotificationsController>(badges)] {
                if (!badges) return;
                badges->UpdateEnhancementTabHint();
                badges->UpdateShopTabHint();
                badges->UpdateNotifications();
            });
    });
    // The drakkar at its quay, under the HUD's windows.
    HudParts::AddElement(slots, "popups", "Drakkar", &UIGameController::_showDrakkar);
}

void JournalModule::OnIslandArrived(IslandArrival& arrival) {
    arrival.Add("sailing notification", [](IslandArrival&) {
        if (auto* sailing = Engine::FindObjectOfType<UISailingRewardNotification>()) sailing->Init();
    });
    arrival.Add("market coin buttons", [](IslandArrival&) {
        if (!Core::Instance()->StorageController()->Progress()->IsMarketUnlock) return;
        for (UIMarketCoinButton* market : Engine::FindObjectsOfType<UIMarketCoinButton>()) {
            market->Init();
            market->CheckShow();
        }
    });
    // The drakkar shows unless a voyage of an unfinished pack is under way.
    arrival.Add("drakkar", [](IslandArrival&) {
        UIGameController* hud = UIGameController::Instance();
        ShowDrakkar* drakkar = hud ? hud->ShowDrakkar() : nullptr;
        if (!drakkar) return;
        const DrakkarPacksController* packs = Core::Instance()->DrakkarPackController();
        if (packs && packs->Get_IsTimerOn() && !packs->IsAllPacksCompleted())
            drakkar->Hide();
        else
            drakkar->Show();
    });
    arrival.Add("journal's all-levels button", [](IslandArrival&) {
        UIGameController* hud = UIGameController::Instance();
        auto* journal = hud ? hud->GetWindow<UIQuestJournalWindow>() : nullptr;
        if (!journal || !journal->TaskstTab.AllLevelCompleteButton) return;
        journal->TaskstTab.AllLevelCompleteButton->Init();
        journal->TaskstTab.AllLevelCompleteButton->CheckEnabled();
    });
    arrival.Add("journal badges", [](IslandArrival&) {
        if (UIGameController* hud = UIGameController::Instance(); hud && hud->journalNotificationsController)
            hud->journalNotificationsController->CheckNotifications();
    });
}
