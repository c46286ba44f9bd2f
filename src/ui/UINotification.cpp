/*
 * Shows a value on a badge and manages the badge's life. The spawner makes it on demand, keeps it
 * in notification and passes values to its Activate.
 */
#include "ui/UINotification.h"

#include <string>

#include "engine/Templates.h"

void UINotification::Activate(int value) {
    if (notifier) notifier->SetActive(true);
    if (!number) return;
    if (value == 100) {
        number->SetText("!");
        return;
    }
    number->SetEnabled(true);
    number->SetText(std::to_string(value));
}

void UINotification::Disable() {
    if (notifier) notifier->SetActive(false);
}

void UINotificationSpawner::ShowNotification(int value) {
    if (value == 0) return;
    InstantiateNotification();
    if (notification) notification->Activate(value);
}

void UINotificationSpawner::HideNotification() {
    if (notification) Engine::Destroy(&notification->gameObject());
    // With the reference dropped, the next non-zero value makes a new badge.
    notification.Reset();
}

void UINotificationSpawner::InstantiateNotification() {
    if (notification) return;
    // If no badge results, notification stays empty and the next ShowNotification tries again.
    if (Engine::GameObject* badge = Engine::Instantiate(UINotificationTemplate, &transform()))
        notification = badge->GetComponent<UINotification>();
}
