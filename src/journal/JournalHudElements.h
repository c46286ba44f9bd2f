#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "journal/UIJournalNotificationsController.h"

// The island HUD's elements of the journal, the voyages and the markets; their features are still to come,
// so they only keep their place in the HUD's checks.

// The notification of a voyage back with its reward.
class UISailingRewardNotification : public Engine::Component {
public:
    void Init() {}
    void ForcedClose() { shown = false; }
    void Open() { shown = true; }

    bool shown = false;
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
