#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/IslandWindows.h"
#include "ui/PopupsDatabase.h"

class UICoinsRewardPopup;

// Thanks the player for updating the game and offers the update's coins: any close opens the coins reward
// popup with the source "update" and that amount, which grants them.
class UIThanksForUpdatePopup : public UIButtonOpenedPopup<UIThanksForUpdatePopup> {
public:
    static constexpr const char* kWindowName = "UIThanksForUpdatePopup";
    // Without the balance asset "UpdateGame_Balance".
    static constexpr int kDefaultReward = 300;

    using UIBaseWindow::OpenWindow;
    using UIButtonOpenedPopup::CloseWindow;

    static void AddTemplate(PopupsDatabase& database);

    void OpenWindow() override;
    // The get button: only the first press closes.
    void ClickOnGetButton();
    void CloseWindow(std::function<void()> onComplete) override;

    Engine::Ref<Engine::UI::Text> _textCoinsReward;
    Engine::Ref<Engine::UI::Image> icon;
    std::string iconName;
    int _coinsReward = 0;
    Engine::Ref<UICoinsRewardPopup> _coinsRewardPopup;
    bool alreadyClick = false;
};
