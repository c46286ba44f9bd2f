#pragma once

#include "core/model/SoftCurrencyType.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBaseWindow.h"

class UIGameController;

// Names the currency a task is short of, with the HUD's icon of it; kept registered once closed.
class UINotEnoughRunesWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UINotEnoughRunesWindow";

    SoftCurrencyType currencyType = SoftCurrencyType::Runes;
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Text> description;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<UIGameController> gameUI;

    // The title, the icon, the description, the continue and close buttons.
    static void BuildTemplate(Engine::GameObject& root, UINotEnoughRunesWindow& window);

    using UIBaseWindow::OpenWindow;
    // Opens with the texts "NotEnoughKeysWindow.Title.<currency>" and ".Description.<currency>" of sheet
    // "Common" and the HUD item's icon of the currency.
    void OpenWindow() override;
    void ButtonContinueAction();
    // Closes and shows the whole island HUD.
    void ButtonCloseAction();
};
