/*
 * Shows the one-time offer's price and starts its purchase. OpenWindow looks up the offer and its
 * product and keeps both for the click that follows, so the buy step depends on a previous
 * opening. Closing stores the preference that UIOfferSaleButton reads for its arrow and for
 * opening this popup by itself.
 */
#include "economy/UIOfferSalePopup.h"

#include "core/Core.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOffersController.h"
#include "economy/UIOfferSaleButton.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "engine/ui/Text.h"
#include "store/IapController.h"
#include "ui/PopupTemplates.h"
#include "ui/WindowFrame.h"

namespace {

constexpr float kHeight = 760;
// The price band starts where the description ends, at 300, and is 100 high.
constexpr float kPriceTop = 300;
constexpr float kPriceBottom = 400;

}  // namespace

void UIOfferSalePopup::BuildTemplate(Engine::GameObject& root, UIOfferSalePopup& popup) {
    WindowFrame::Frame(root, kWindowName, kHeight);
    WindowFrame::Title(root, "OfferSalePopup.Title");
    WindowFrame::Band(root, "Description", "OfferSalePopup.Description", WindowFrame::kUnderTitle, kPriceTop);
    popup.PriceText = WindowFrame::Band(root, "Price", "", kPriceTop, kPriceBottom);
    WindowFrame::Buttons(
        root, popup, "OfferSalePopup.Buy",
        [](UIBaseWindow& window) { static_cast<UIOfferSalePopup&>(window).ClickOnBuyButton(); },
        [](UIBaseWindow& window) { window.CloseWindow(); });
}

void UIOfferSalePopup::OpenWindow() {
    // Cleared at each opening, or a popup opened again would refuse to buy.
    isClicked = false;
    IapController* iap = Core::Instance()->IapController();
    SOOneTime = Core::Instance()->SpecialOffers()->GetOneTimeSpecialOffer();
    if (SOOneTime && iap) {
        iapProduct = iap->ProductsStorage->GetItemByProductKey(SOOneTime->ProductKey);
        if (PriceText && iapProduct)
            PriceText->SetText(
                Engine::Text::Format("{0} {1}", iapProduct->GetPrice(), iapProduct->GetCurrency()));
        iap->CurrentSourceTypeID = "main_scene";
    }
    UIButtonOpenedPopup::OpenWindow();
}

void UIOfferSalePopup::ClickOnBuyButton() {
    // The flag is set before the purchase starts, so a second tap during the close does not buy
    // twice.
    if (!SOOneTime || isClicked) return;
    isClicked = true;
    Core::Instance()->IapController()->BuyProductID(iapProduct);
    CloseWindow();
}

void UIOfferSalePopup::CloseWindow(std::function<void()> onComplete) {
    // A missing key reads as 0, so the write and the save are skipped once 1 is stored.
    if (Engine::PlayerPrefs::GetInt(UIOfferSaleButton::kArrowPreference, 0) == 0) {
        Engine::PlayerPrefs::SetInt(UIOfferSaleButton::kArrowPreference, 1);
        Engine::PlayerPrefs::Save();
    }
    UIButtonOpenedPopup::CloseWindow(std::move(onComplete));
}
