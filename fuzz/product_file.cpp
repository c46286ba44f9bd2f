// The product file: any text gives a bank of products, each under a key of its own that finds it, with
// rewards of known kinds and whole amounts of 0 or more and pages read from its placement text.

#include <cstdint>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "store/IAPProduct.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    IAPProductsStorage storage;
    storage.ReadProductFile(Fuzz::AsText(data, size));
    std::set<std::string> keys;
    for (const IAPProduct* product : storage.GetBankProducts()) {
        FUZZ_CHECK(!product->Key.empty() && product->HistoryKey == product->Key);
        FUZZ_CHECK(keys.insert(product->Key).second);
        FUZZ_CHECK(storage.GetItemByProductKey(product->Key) == product);
        for (const ProductReward& reward : product->RewardsList)
            FUZZ_CHECK(reward.amount >= 0 && *ToString(reward.type) != '\0');
        FUZZ_CHECK(product->PageContainers.size() <= product->sub_location.size());
        FUZZ_CHECK(!product->IsProductInitialized() && product->GetCurrency() == "USD");
        (void)product->GetTotalCoinsValue();
    }
    FUZZ_CHECK(storage.GetProducts().size() == storage.GetBankProducts().size());
    return 0;
}
