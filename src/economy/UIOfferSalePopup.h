#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/IslandWindows.h"

class IAPProduct;
class StoreSpecialOffer;

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

// The one-time offer's popup, opened by the HUD's one-time offer button: the offer's price and one purchase
// per opening; destroyed once closed.
class UIOfferSalePopup : public UIButtonOpenedPopup<UIOfferSalePopup> {
public:
    static constexpr const char* kWindowName = "UIOfferSalePopup";

    // The title, the description, the price, the buy and close buttons.
    static void BuildTemplate(Engine::GameObject& root, UIOfferSalePopup& popup);

    using UIButtonOpenedPopup::CloseWindow;
    using UIButtonOpenedPopup::OpenWindow;
    // Takes the one-time offer and its product, shows the price and labels the purchase source.
    void OpenWindow() override;
    // Buys the offer's product once per opening, then closes.
    void ClickOnBuyButton();
    // The offer counts as seen ("OfferArrow"); releases the HUD's button guard, closes and is destroyed.
    void CloseWindow(std::function<void()> onComplete) override;

    Engine::Ref<Engine::UI::Text> PriceText;
    const IAPProduct* iapProduct = nullptr;
    StoreSpecialOffer* SOOneTime = nullptr;
    bool isClicked = false;
};
