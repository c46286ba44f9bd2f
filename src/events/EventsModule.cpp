#include "events/EventsModule.h"

#include <string>

#include "core/modules/SceneSlots.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "events/EventsHudButtons.h"
#include "events/UIBanditRewardPopup.h"
#include "events/UIChestReward.h"
#include "events/UIEventSiegePopup.h"
#include "events/UIEventSiegeWinPopup.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "events/UITowerOfLevelsRewardPopup.h"
#include "ui/HudParts.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"

void EventsModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UIChestReward>();
    windows.AddIslandWindow<UITowerOfLevelsRewardPopup>();
    windows.AddIslandWindow<UIEventSiegeWinPopup>();
    windows.AddIslandWindow<UIBanditRewardPopup>();
    windows.AddIslandWindow<UITheTowerOfLevelsPopup>();
    windows.AddIslandWindow<UIEventSiegePopup>([](Engine::GameObject& root, UIEventSiegePopup& popup) {
        for (int i = 0; i < UIEventSiegePopup::kCheckpoints; ++i) {
            Engine::GameObject* object =
                Engine::GameObject::Create("Checkpoint" + std::to_string(i + 1), &root.transform());
            auto* checkpoint = object->AddComponent<UISiegeMapCheckpoint>();
            checkpoint->_activeCheckpoint = Engine::GameObject::Create("Active", &object->transform());
            checkpoint->_pathPiece = Engine::GameObject::Create("Path", &object->transform());
            popup._checkpoints.emplace_back(checkpoint);
        }
    });
}

void EventsModule::BuildScenePart(SceneSlots& slots) {
    slots.Add(
        "hud.top", "Chest",
        [](Engine::Transform* top) {
            Engine::GameObject* chest = Engine::GameObject::Create("Chest", top);
            chest->AddComponent<Engine::UI::CanvasGroup>();
            chest->AddComponent<Engine::CircleCollider2D>();
            HudParts::Hud(*top).chest = chest->AddComponent<ChestUI>();
        },
        "GPButton");
    slots.Add(
        "hud.bottom", "Pig",
        [](Engine::Transform* bottom) {
            Engine::GameObject* pig = Engine::GameObject::Create("Pig", bottom);
            pig->AddComponent<Engine::UI::CanvasGroup>();
            HudParts::Hud(*bottom).Pig = pig->AddComponent<FindThePigUI>();
        },
        "Facebook");
    HudParts::AddElement(slots, "hud.bottom", "AllLevelComplete", &UIGameController::AllLevelCompleteButton,
                         "OfferSale");
}
