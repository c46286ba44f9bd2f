/*
 * Runs purchases between the product catalogue, the payment system and the save. The constructor
 * fills the catalogue, InitializePaymentSystem adds the special offers and starts the payment
 * system, and BuyProductID hands a purchase to it. OnProductPurchased then grants the rewards,
 * records the purchase and refreshes the offers. The hooks and the server are optional and are
 * skipped when unset.
 */
#include "store/IapController.h"

#include <utility>

#include "core/content/ResourceManager.h"
#include "core/player_data/IAPData.h"
#include "core/player_data/StorageController.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/tween/Tween.h"
#include "store/UIPackBankPopup.h"
#include "store/UIThanksForPurchasePopup.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"
#include "ui/kvrGL.h"

// Without a payment system given, the Google store's is used. It is set before the body runs,
// which matters because the file reader calls it to make each product.
IapController::IapController(::StorageController* storageController,
                             std::unique_ptr<IPaymentSystem> paymentSystem)
    : PaymentSystem(paymentSystem ? std::move(paymentSystem) : std::make_unique<GoogleSStorePaymentSystem>()),
      storageController_(storageController) {
    if (const auto file = ResourceManager::GetProductData())
        ProductsStorage->ReadProductFile(file->Text(), [this](const Engine::Json& entry) {
            return PaymentSystem->CreateProductByStoreData(entry);
        });
    else
        Engine::Debug::LogError("[ERROR] IapController >> no product file; the bank is empty");
}

// Empty for an unknown key, which keeps that case apart from a product priced at 0.
std::optional<float> IapController::PriceUSD(const std::string& key) const {
    const IAPProduct* product = ProductsStorage->GetItemByProductKey(key);
    if (!product) return std::nullopt;
    return product->PriceUSD;
}

// The entries must not be null, as their keys are logged. Offers are added first, so the catalogue
// holds them when the payment system starts.
void IapController::InitializePaymentSystem(std::vector<std::unique_ptr<IAPMobileProduct>> offerProducts) {
    for (auto& product : offerProducts) {
        Engine::Debug::Log("=== specialOfferProduct " + product->Key);
        ProductsStorage->AddSpecialOfferProduct(
            PaymentSystem->CreateProductBySpecialOffer(std::move(product)));
    }
    PaymentSystem->InitializePaymentSystem(*this, storageController_);
}

// A payment system that finishes starting later gives false now and true on a later call.
bool IapController::TryInitializePaymentSystem() {
    if (PaymentSystem->IsInitialized()) return true;
    PaymentSystem->InitializePaymentSystem(*this, storageController_);
    return PaymentSystem->IsInitialized();
}

void IapController::ShowThankForPurchaseWindow() {
    if (UIGameController::HasInstance())
        if (UIBaseWindow* bank = UIGameController::Instance()->FindWindow(UIPackBankPopup::kWindowName);
            bank && bank->IsWindowVisible())
            bank->CloseWindow();
    auto* thanks = UIMainController::HasInstance()
                       ? UIMainController::Instance()->GetWindow<UIThanksForPurchasePopup>()
                       : nullptr;
    if (!thanks) return;
    thanks->OpenPopup([](PopupCallbackParameters) {});
    // A count from 0 to 0 with a delay serves as a timer. It ignores the time scale, so a paused
    // game does not hold the popup open, and the reference is tested at the end because the popup
    // may be gone by then.
    Engine::Tweens::Count(0, 0, 0, [](int) {})
        .SetDelay(UIThanksForPurchasePopup::kShownSeconds)
        .SetIgnoreTimeScale()
        .SetTarget(thanks)
        .OnComplete([popup = Engine::Ref<UIThanksForPurchasePopup>(thanks)] {
            if (popup) popup->CloseWindow();
        });
}

void IapController::BuyProductID(const IAPProduct* product) {
    if (!product) return;
    kvrGL::DBGaddString("BuyProductID:" + product->Key);
    PaymentSystem->BuyProduct(*product);
}

void IapController::OnPaymentSystemInitialized() {
    if (hooks.refreshOffers) hooks.refreshOffers();
}

// Does not check whether purchaseId was granted before: a second call grants again, so the caller
// has to rule out repeats first. The storage controller must be set.
void IapController::OnProductPurchased(IAPProduct* product, const MetaData& metaData,
                                       const std::string& purchaseId) {
    if (!product) {
        Engine::Debug::LogError("[ERROR] ipaProduct is NULL !");
        return;
    }
    {
        // The rewards, the history item and the purchase's id reach the file in the one save at the end.
        StorageController::DeferredSave save(*storageController_);
        if (hooks.grantRewards) hooks.grantRewards(product->RewardsList);
        Engine::Debug::Log(product->Key + " buy succes");
        kvrGL::DBGaddString("buy succes");
        // The server gets the price paid in local currency and, as text, the catalogue's US-dollar
        // price.
        if (server_)
            server_->SaveMoney(product->Key, metaData.localizedPrice, metaData.currencyCode,
                               Engine::Text::Format("{0}", product->PriceUSD));
        storageController_->IAPHistory()->AddNewPurchase(product->HistoryKey, product->PriceUSD,
                                                         product->OfferVersion, true);
        if (!purchaseId.empty())
            storageController_->LocalSaves()->Block<IAPData>().grantedPurchases.push_back(purchaseId);
        storageController_->SaveAll();
    }
    // Runs after the save block has closed, so the refresh sees the new purchase in the history.
    if (hooks.refreshOffers) hooks.refreshOffers();
}
