#pragma once

#include "core/model/BoosterType.h"
#include "engine/Object.h"
#include "ui/UIPopupWindow.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

// The level popup that offers three boosters of a kind for coins; its opener buys them on Accepted.
class UIBuyBoosterPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIBuyBoosterPopup";

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    // Without Core nothing; otherwise the player's coins, the level paused and the offer shown.
    void OpenWindow() override;
    void UpdateBoostersInfo(BoosterType type);
    // The buy button: Accepted to the opener, then the close.
    void BuyBooster();
    // The close button: the level goes on; the opener hears nothing.
    void CloseWindowByButton() override;
    void CloseWindow() override;
    void DestroyWindow();

    BoosterType selectedBoosterType = BoosterType::NorvanesBolt;
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Text> description;
    Engine::Ref<Engine::UI::Text> coast;
    Engine::Ref<Engine::UI::Text> coins;
    Engine::Ref<Engine::UI::Image> boosterImage;
};
