#pragma once

#include <string>
#include <vector>

#include "ui/UIPopupWindow.h"

// The island popup that grants coins for a pending reward; its grant is still to come. One window serves
// every source.
class UICoinsRewardPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UICoinsRewardPopup";
    // A reward keeps the back key: it is never closed by it.
    BackKey OnBackKey() override { return BackKey::Taken; }
    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    // Remembers the source ("facebook_reward", "find_the_pig", "update") with the coins set before, and
    // opens.
    void OpenWindow(const std::string& sourceId) {
        requests.push_back({sourceId, Coins});
        OpenWindow();
    }

    // Records the running version as the one last rewarded (LastAppVersion) and saves, then closes.
    void CloseWindow() override;

    struct Request {
        std::string sourceId;
        int coins = 0;
    };

    int Coins = 0;
    // The openings of this window, in order.
    std::vector<Request> requests;
};
