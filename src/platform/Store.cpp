#include "platform/Store.h"

namespace Platform {

void DesktopStore::FetchProducts(std::vector<StoreProductRequest> products,
                                 std::function<void(std::vector<StoreProductDetails>)> onAnswer) {
    std::vector<StoreProductDetails> details;
    for (const StoreProductRequest& product : products) {
        const auto scripted = prices.find(product.storeId);
        if (scripted != prices.end())
            details.push_back({product.storeId, scripted->second.first, scripted->second.second});
        else
            details.push_back({product.storeId, product.usdPrice, "USD"});
    }
    pending_.push_back([details = std::move(details), onAnswer = std::move(onAnswer)] {
        if (onAnswer) onAnswer(details);
    });
}

void DesktopStore::Purchase(const std::string& storeId, std::function<void(bool purchased)> onEnd) {
    purchases.push_back(storeId);
    pending_.push_back([succeeds = purchaseSucceeds, onEnd = std::move(onEnd)] {
        if (onEnd) onEnd(succeeds);
    });
}

void DesktopStore::OnFrame() {
    auto answers = std::exchange(pending_, {});
    for (auto& answer : answers) answer();
}

}  // namespace Platform
