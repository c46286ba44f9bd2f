#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UINotification.h"

// The journal's red badges: every badge spawner of the journal and its HUD button, with the rules by which
// the group badges and the journal button's badge follow their members. A badge is lit while its spawner
// holds one.
class UIJournalNotificationsController : public Engine::Component {
public:
    // The first spawner of that name; none when there is none.
    UINotificationSpawner* GetSpawnerByName(NotificationsNames name) const;
    // The spawners of that group, in registry order.
    std::vector<UINotificationSpawner*> GetChildOfTab(ParentName name) const;
    // Every spawner of that name shows the value (100 is "!"; 0 changes nothing).
    void ShowNotificationByType(NotificationsNames name, int value);
    void HideNotificationByType(NotificationsNames name);
    // The tasks tab's badges show the count of new cards.
    void UpdateTaskTabHint();
    void UpdateSouvenirsTabHint(int value);
    // The enhancement tab's badges show how many of the sailing and market badges are lit; none, hidden.
    void UpdateEnhancementTabHint();
    // The shop tab's badges likewise over the drakkar and buildings badges.
    void UpdateShopTabHint();
    // The journal button's badge shows "!" while any other badge is lit, and goes out with the last.
    void UpdateNotifications();
    // The group badges, then the journal button's.
    void UpdateAllHint();
    // Lights the journal button's badge for what the save holds new: a drakkar available (made so when its
    // levels are won with its quest done, or when it is back; its subtab's badge and the group's too), new
    // souvenirs, new shop items, new quests, market coins. It never hides a badge.
    void CheckNotifications();
    // Adds the spawners under that object not yet registered (the journal brings its own when it is made).
    void AddSpawners(Engine::GameObject& root);

    std::vector<Engine::Ref<UINotificationSpawner>> Notifications;
    // The task cards added while new quests are flagged, shown on the tasks tab's badge.
    int currentJournalQuestsCount = 0;

protected:
    void Start() override;

private:
    void UpdateGroupHint(NotificationsNames groupBadge, ParentName group);
};

// Ties a badge to its button: while this object is active its dependent widgets are hidden and take no
// touches, and shown again when it goes inactive.
class DependencyObjects : public Engine::Component {
public:
    void DependencysActive(float alpha, bool inter, bool blockR);
    // The badge is seen: hidden, and the group badges and the journal button follow; a sailing or market
    // badge, while the enhancement tab shows, clears the drakkar's availability or the markets' notices (each
    // once unlocked), and a shop subtab's badge the new flags of that subtab's items.
    void UpdateNotification();

    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _CGList;
    NotificationsNames NotificationName = NotificationsNames::JournalButton;

protected:
    void OnEnable() override { DependencysActive(0, false, false); }
    void OnDisable() override { DependencysActive(1, true, true); }
};
