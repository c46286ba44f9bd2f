#pragma once

#include <vector>

#include "core/model/SoftCurrencyType.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBaseWindow.h"

class UICurrencyItem;
class UIGameController;

// The popup that tells where a currency of the HUD comes from: its elements pop in one after another over 1
// s, and its continue button leads to what earns the currency, the levels for runes and the journal for
// coins.
class UIReceiveCurrencyPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIReceiveCurrencyPopup";
    // The whole row of pops takes this long.
    static constexpr float kPopsTime = 1;

    SoftCurrencyType currencyType = SoftCurrencyType::Runes;
    Engine::Ref<UIGameController> gameUI;
    Engine::Ref<UICurrencyItem> currencyItem;
    std::vector<Engine::Ref<Engine::GameObject>> toTween;
    float duration = 0.5f;
    Engine::Tween tween;
    // The per-currency views, by currency; the current currency's are shown.
    std::vector<Engine::Ref<Engine::UI::Image>> currencyIcons;
    std::vector<Engine::Ref<Engine::UI::Text>> currencyReceiveTexts;
    std::vector<Engine::Ref<Engine::UI::Text>> currencyCompleteTasksTexts;

    // The icon, the texts of each currency, the continue and close buttons.
    static void BuildTemplate(Engine::GameObject& root, UIReceiveCurrencyPopup& popup);

    using UIBaseWindow::OpenWindow;
    void OpenWindow() override;
    // Each element grows from nothing to 1 over `duration`, the next starting as the one before ends.
    void SetTween();
    void OnContinueButtonClick();

private:
    void ShowViews();
};
