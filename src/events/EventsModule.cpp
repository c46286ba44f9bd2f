/*
 * Plugs the events into the game: it registers their windows, adds their widgets to the island HUD
 * and refreshes those widgets when the island is reached. The slot builders create each widget and
 * store its pointer in the HUD controller, and the arrival steps find the widgets again through
 * those pointers, skipping one that is null. Flags of the saved progress decide whether a widget
 * follows the HUD's shown and hidden notifications.
 */
#include "events/EventsModule.h"

#include <string>

#include "core/Core.h"
#include "core/modules/IslandArrival.h"
#include "core/modules/SceneSlots.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "events/EventsHudButtons.h"
#include "events/UIBanditRewardPopup.h"
#include "events/UIChestReward.h"
#include "events/UIEventSiegePopup.h"
#include "events/UIEventSiegeWinPopup.h"
#include "events/UIFindThePigPopup.h"
#include "events/UIMysteriousChestPopup.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "events/UITowerOfLevelsRewardPopup.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"

// Pairs each window class with its own template builder. Four of these classes are the ones the
// HUD buttons and the siege win step open by class through GetWindow.
void EventsModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UIChestReward>(UIChestReward::BuildTemplate);
    windows.AddIslandWindow<UITowerOfLevelsRewardPopup>(UITowerOfLevelsRewardPopup::BuildTemplate);
    windows.AddIslandWindow<UIEventSiegeWinPopup>(UIEventSiegeWinPopup::BuildTemplate);
    windows.AddIslandWindow<UIBanditRewardPopup>(UIBanditRewardPopup::BuildTemplate);
    windows.AddIslandWindow<UIMysteriousChestPopup>(UIMysteriousChestPopup::BuildTemplate);
    windows.AddIslandWindow<UITheTowerOfLevelsPopup>(UITheTowerOfLevelsPopup::BuildTemplate);
    windows.AddIslandWindow<UIEventSiegePopup>(UIEventSiegePopup::BuildTemplate);
    windows.AddIslandWindow<UIFindThePigPopup>(UIFindThePigPopup::BuildTemplate);
}

namespace {

// Canvas units: the chest widget's side.
constexpr float kChestWidget = 200;

// Fetched anew at each call, so the long-lived handlers below read the current progress instead of
// holding a pointer to it.
ProgressData& Progress() {
    return *Core::Instance()->StorageController()->Progress();
}

// The button goes with the HUD's bottom elements while its flag is set.
void GoWithBottomElements(UIGameController& hud, Engine::Ref<Engine::UI::CanvasGroup> group,
                          bool ProgressData::*flag) {
    // The flag comes as a pointer to member and is read at each notification, so an event unlocked
    // later joins in without subscribing again. While it is unset the group is left as it stands,
    // hidden since Build.
    hud.handlers.bottomShown.Subscribe([group, flag](bool shown) {
        if (!group || !(Progress().*flag)) return;
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(shown);
    });
}

}  // namespace

void EventsModule::BuildScenePart(SceneSlots& slots) {
    slots.Add(
        "hud.top", "Chest",
        [](Engine::Transform* top) {
            Engine::GameObject* chest = Engine::GameObject::Create("Chest", top);
            // Under the bar's right end.
            PopupTemplates::Place(chest->transform(), {1, 0}, {1, 0},
                                  {-HudParts::kMargin - kChestWidget, -kChestWidget - HudParts::kMargin},
                                  {-HudParts::kMargin, -HudParts::kMargin});
            UIGameController& hud = HudParts::Hud(*top);
            // The HUD's pointer is what the "chest" arrival step tests before it updates the
            // values.
            hud.chest = chest->AddComponent<ChestUI>();
            ChestUI::Build(*chest, *hud.chest);
            // The chest goes with the top elements while the save has it.
            hud.handlers.topShown.Subscribe([chest = Engine::Ref<Engine::GameObject>(chest)](bool shown) {
                if (!chest || !Progress().isChestEnable) return;
                // The group is looked up at each notification, not captured, so the handler
                // doesn't depend on when the chest gets it.
                if (auto* group = chest->GetComponent<Engine::UI::CanvasGroup>()) {
                    group->SetAlpha(shown ? 1.0f : 0.0f);
                    group->SetBlocksRaycasts(shown);
                }
            });
        },
        "GPButton");
    slots.Add(
        "hud.bottom", "Siege",
        [](Engine::Transform* bottom) {
            Engine::GameObject* siege = Engine::GameObject::Create("Siege", bottom);
            UIGameController& hud = HudParts::Hud(*bottom);
            hud.Siege = siege->AddComponent<SiegeUI>();
            // Build has to run before GoWithBottomElements, which copies the group reference as it
            // is at the call: an empty copy would make the handler return each time.
            SiegeUI::Build(*siege, *hud.Siege);
            hud.FueArrowController().Siege._arrowSiege = FueArrowController::AddArrow(*siege, "FueArrow");
            GoWithBottomElements(hud, hud.Siege->group, &ProgressData::AssaultOnTheVillage_IsEnable);
        },
        "Facebook");
    slots.Add(
        "hud.bottom", "Pig",
        [](Engine::Transform* bottom) {
            Engine::GameObject* pig = Engine::GameObject::Create("Pig", bottom);
            UIGameController& hud = HudParts::Hud(*bottom);
            hud.Pig = pig->AddComponent<FindThePigUI>();
            FindThePigUI::Build(*pig, *hud.Pig);
            GoWithBottomElements(hud, hud.Pig->group, &ProgressData::isFindThePigEnable);
        },
        "Facebook");
    slots.Add(
        "hud.bottom", "AllLevelComplete",
        [](Engine::Transform* bottom) {
            // Unlike the siege and the pig, this button gets no bottomShown handler; the arrival
            // step's CheckEnabled decides whether it shows.
            auto* button = Engine::GameObject::Create("AllLevelComplete", bottom)
                               ->AddComponent<UIAllLevelCompleteButton>();
            UIAllLevelCompleteButton::Build(button->gameObject(), *button);
            HudParts::Hud(*bottom).AllLevelCompleteButton = button;
        },
        "OfferSale");
}

void EventsModule::OnIslandArrived(IslandArrival& arrival) {
    arrival.Add("chest", [](IslandArrival&) {
        if (UIGameController* hud = UIGameController::Instance(); hud && hud->chest)
            hud->chest->UpdateValues();
    });
    arrival.Add("siege", [](IslandArrival&) {
        if (UIGameController* hud = UIGameController::Instance(); hud && hud->Siege)
            hud->Siege->CheckEnabled();
    });
    arrival.Add("find the pig", [](IslandArrival&) {
        if (UIGameController* hud = UIGameController::Instance(); hud && hud->Pig) hud->Pig->CheckEnabled();
    });
    arrival.Add("all-levels button", [](IslandArrival&) {
        UIGameController* hud = UIGameController::Instance();
        if (!hud || !hud->AllLevelCompleteButton) return;
        // Adopted once and before CheckEnabled, because showing the tower button deactivates the
        // play button and hiding it activates the play button again.
        if (!hud->AllLevelCompleteButton->_basicButton)
            hud->AllLevelCompleteButton->_basicButton = hud->PlayButton;
        // Init goes first, as CheckEnabled returns at once on a button that isn't initialised.
        // Later arrivals may repeat the call: Init does its work only once.
        hud->AllLevelCompleteButton->Init();
        hud->AllLevelCompleteButton->CheckEnabled();
    });
    // The siege's third or fifth level won on the island, not just back from a level.
    arrival.Add("siege win popup", [](IslandArrival& arrived) {
        const ProgressData* progress = Core::Instance()->StorageController()->Progress();
        const int siege = progress->AssaultOnTheVillage_CurrentProgress;
        // With progress 3 and the third-level flag clear this is true; with progress 4 it is false
        // whatever the flags say; with progress 5 only the fifth-level flag counts. The flags are
        // just read here, so the condition holds until they are set or the progress moves on.
        const bool siegeWin = (siege == 3 && !progress->AssaultOnTheVillage_IsThirdLevelCompleted) ||
                              (siege == 5 && !progress->AssaultOnTheVillage_IsFifthLevelCompleted);
        if (!siegeWin || arrived.IsBackFromLevel()) return;
        if (UIGameController* hud = UIGameController::Instance())
            if (auto* popup = hud->GetWindow<UIEventSiegeWinPopup>()) popup->OpenWindow();
    });
}
