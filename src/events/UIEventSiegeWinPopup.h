#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/UIPopupWindow.h"

// The reminder of a siege chest earned and not taken: the chest's picture and "Get", which opens the chest's
// window.
class UIEventSiegeWinPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIEventSiegeWinPopup";

    static void BuildTemplate(Engine::GameObject& root, UIEventSiegeWinPopup& popup);

    using UIPopupWindow::OpenWindow;
    void OpenWindow() override;
    void CheckCurrentChest();
    void ClickOnGetButton();

    // The third-level chest's picture, then the fifth's.
    std::array<Engine::Ref<Engine::GameObject>, 2> _rewardChests;

private:
    static void OpenRewardPopup();
};
