#include "economy/UIThanksForUpdatePopup.h"

#include <string>
#include <utility>

#include "economy/UICoinsRewardPopup.h"
#include "ui/UIGameController.h"

void UIThanksForUpdatePopup::CloseWindow(std::function<void()> onComplete) {
    UINoticePopup::CloseWindow([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (UIGameController* windows = UIGameController::Instance())
            if (auto* reward = windows->GetWindow<UICoinsRewardPopup>())
                reward->OpenWindow(std::string("update"));
    });
}
