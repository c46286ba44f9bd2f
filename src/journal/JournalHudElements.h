#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UINotification.h"

// The island HUD's elements of the journal, the voyages and the markets; their features are still to come,
// so they only keep their place in the HUD's checks.

// The journal's red badges: the badge spawners of the island HUD, taken when it starts.
class UIJournalNotificationsController : public Engine::Component {
public:
    // Shows the badge of every spawner of that name with the value (100 is "!"); 0 changes nothing.
    void ShowNotificationByType(NotificationsNames name, int value) {
        for (const auto& spawner : Notifications)
            if (spawner && spawner->Name == name) spawner->ShowNotification(value);
    }

    // Shows the count of new quests on the tasks tab's badge.
    void UpdateTaskTabHint() {
        ShowNotificationByType(NotificationsNames::TaskTab, currentJournalQuestsCount);
    }

    std::vector<Engine::Ref<UINotificationSpawner>> Notifications;
    // New quests since the tasks tab was last seen.
    int currentJournalQuestsCount = 0;

    void CheckNotifications() {}
    void UpdateEnhancementTabHint() {}
    void UpdateShopTabHint() {}
    void UpdateNotifications() {}

protected:
    void Start() override {
        for (UINotificationSpawner* spawner :
             transform().root().gameObject().GetComponentsInChildren<UINotificationSpawner>(true))
            Notifications.emplace_back(spawner);
    }
};

// The notification of a voyage back with its reward.
class UISailingRewardNotification : public Engine::Component {
public:
    void Init() {}
};

// A market's coin button on the island.
class UIMarketCoinButton : public Engine::Component {
public:
    void Init() {}
    void CheckShow() {}
};

// The drakkar at its quay.
class ShowDrakkar : public Engine::Component {
public:
    void Show() { shown = true; }
    void Hide() { shown = false; }

    bool shown = false;
};
