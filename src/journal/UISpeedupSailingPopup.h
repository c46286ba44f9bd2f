#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/IslandWindows.h"

// Asks whether to end the drakkar's voyage for coins; destroyed once closed, so each opening starts without
// subscribers.
class UISpeedupSailingPopup : public UIButtonOpenedPopup<UISpeedupSailingPopup> {
public:
    static constexpr const char* kWindowName = "UISpeedupSailingPopup";
    static constexpr const char* kDescription = "SpeedUpSailingPopup.Description";
    static constexpr const char* kShopDescription = "DrakkarShopItem.NonActiveButton";
    // The price with its word: "{0} coins".
    static constexpr const char* kPrice = "SpeedUpSailingPopup.Price";
    using ClickHandler = std::function<void()>;

    // The title, the description, the price, Yes, No and Close.
    static void BuildTemplate(Engine::GameObject& root, UISpeedupSailingPopup& popup);

    using UIBaseWindow::OpenWindow;
    // The description of the subtab, or the shop's without the close button.
    void OpenWindow() override;
    void OnButtonClick_Yes() { OnClickSpeedupYes.Raise(); }
    void OnButtoncClick_No() { CloseWindow(); }
    void OnButtonClick_Close() { CloseWindow(); }
    Engine::UI::Text* TextPrice() const { return _textPrice.Get(); }

    Engine::Event<> OnClickSpeedupYes;
    bool IsFromShopTab = false;
    Engine::Ref<Engine::UI::Text> _textPrice;
    Engine::Ref<Engine::UI::Text> _descriptionText;
    Engine::Ref<Engine::GameObject> _closeButton;
};
