#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupWindow.h"

// The shop items a quest unlocked: how many, a go-to-shop button and "Close". Going to the shop closes it
// and opens the journal 1 s later; the callback then runs, or at once on any other close; once per opening.
class UIObjectUnlockedPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIObjectUnlockedPopup";
    static constexpr float kShopDelay = 1;
    using UIPopupWindow::OpenWindow;

    static void BuildTemplate(Engine::GameObject& root, UIObjectUnlockedPopup& popup);

    // Shows the ids' count; the callback runs once when it has closed.
    void OpenWindow(const std::vector<std::string>& items, std::function<void()> onClosed);
    void GoToShop();
    void CloseWindow() override;

    Engine::Ref<Engine::UI::Text> itemsCount;
    // The unlocked items' ids.
    std::vector<std::string> items;

private:
    std::function<void()> _onClosed;
};
