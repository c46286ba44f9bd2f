#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// What the store tells of one product.
struct StoreProductDetails {
    std::string storeId;
    float localizedPrice = 0;
    std::string isoCurrencyCode;
};

// A product the game asks the store about, with its US-dollar price.
struct StoreProductRequest {
    std::string storeId;
    float usdPrice = 0;
};

// The mobile store: product details and purchases, each answered once, later.
class IStore {
public:
    virtual ~IStore() = default;
    virtual void FetchProducts(std::vector<StoreProductRequest> products,
                               std::function<void(std::vector<StoreProductDetails>)> onAnswer) = 0;
    virtual void Purchase(const std::string& storeId, std::function<void(bool purchased)> onEnd) = 0;
};

// Desktop stand-in: details come on the next frame in US dollars unless `prices` holds the store id; a
// purchase ends on the next frame as `purchaseSucceeds` says. The purchases asked for are recorded.
class DesktopStore : public IStore {
public:
    std::map<std::string, std::pair<float, std::string>> prices;
    bool purchaseSucceeds = true;
    std::vector<std::string> purchases;

    void FetchProducts(std::vector<StoreProductRequest> products,
                       std::function<void(std::vector<StoreProductDetails>)> onAnswer) override;
    void Purchase(const std::string& storeId, std::function<void(bool purchased)> onEnd) override;
    // Answers what was asked before this frame.
    void OnFrame();

private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace Platform
