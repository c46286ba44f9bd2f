#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// The places that show a red badge.
enum class NotificationsNames : std::int32_t {
    JournalButton = 0,
    TaskTab = 1,
    EnhancementTab = 2,
    SouvenirsTab = 3,
    ShopTab = 4,
    SalingButton = 5,
    MarketButton = 6,
    TrainingButton = 7,
    SubordinatesButton = 8,
    DrakkarButton = 9,
    BuildingsButton = 10,
};
enum class ParentName : std::int32_t { Default = 0, Enhancement = 1, Souvenirs = 2, Shop = 3 };

// A numbered badge; the value 100 shows "!".
class UINotification : public Engine::Component {
public:
    void Activate(int value);
    void Disable();

    Engine::Ref<Engine::GameObject> notifier;
    Engine::Ref<Engine::UI::Text> number;
};

// Makes its badge from a template on the first non-zero value and destroys it when hidden.
class UINotificationSpawner : public Engine::Component {
public:
    // Nothing for 0 (a badge that is shown stays).
    void ShowNotification(int value);
    void HideNotification();
    void HideSpawner() { HideNotification(); }
    // Makes the badge as a child of this object when there is none.
    void InstantiateNotification();

    NotificationsNames Name = NotificationsNames::JournalButton;
    ParentName parentName = ParentName::Default;
    // The object template of the badge, which carries a UINotification.
    std::string UINotificationTemplate;
    Engine::Ref<UINotification> notification;
};
