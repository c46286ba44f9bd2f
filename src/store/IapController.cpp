#include "store/IapController.h"

std::optional<float> IapController::PriceUSD(const std::string& key) const {
    const IAPProduct* product = productsStorage_.GetItemByProductKey(key);
    if (!product) return std::nullopt;
    return product->UsdPrice;
}
