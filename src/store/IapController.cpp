#include "store/IapController.h"

#include <utility>

#include "engine/Log.h"
#include "platform/Platform.h"

std::optional<float> IapController::PriceUSD(const std::string& key) const {
    const IAPProduct* product = productsStorage_.GetItemByProductKey(key);
    if (!product) return std::nullopt;
    return product->UsdPrice;
}

void IapController::InitializePaymentSystem(std::vector<IAPProduct> offerProducts,
                                            std::function<void()> onInitialized) {
    const std::size_t count = offerProducts.size();
    for (IAPProduct& product : offerProducts) productsStorage_.Add(std::move(product));
    Engine::Debug::Log("[x] IapController >> " + std::to_string(count) + " offer products registered");
    std::vector<Platform::StoreProductRequest> requests;
    for (const IAPProduct& product : productsStorage_.Products())
        if (!product.StoreKey.empty()) requests.push_back({product.StoreKey, product.UsdPrice});
    Platform::Store().FetchProducts(
        std::move(requests),
        [this, alive = std::weak_ptr<bool>(alive_), onInitialized = std::move(onInitialized)](
            const std::vector<Platform::StoreProductDetails>& details) {
            if (alive.expired()) return;
            for (const Platform::StoreProductDetails& answer : details)
                for (IAPProduct& product : productsStorage_.Products())
                    if (product.StoreKey == answer.storeId) {
                        product.IsProductInitialized = true;
                        product.LocalizedPrice = answer.localizedPrice;
                        product.IsoCurrencyCode = answer.isoCurrencyCode;
                    }
            initialized_ = true;
            if (onInitialized) onInitialized();
        });
}

void IapController::BuyProductID(const std::string& productKey) {
    const IAPProduct* product = productsStorage_.GetItemByProductKey(productKey);
    if (!product || product->StoreKey.empty()) {
        Engine::Debug::LogError("[ERROR] IapController >> no store product \"" + productKey + "\" to buy");
        return;
    }
    Platform::Store().Purchase(product->StoreKey, [productKey](bool purchased) {
        Engine::Debug::Log("[x] IapController >> purchase of " + productKey +
                           (purchased ? " ended" : " failed"));
    });
}
