// A store receipt as the game reads it and the game server checks it: the receipt's nested JSON texts read
// or are refused, only a payload signed under the key proves a purchase, and a signed purchase reads back.

#include <fuzzer/FuzzedDataProvider.h>

#include <stdexcept>

#include "FuzzSupport.h"
#include "engine/Json.h"
#include "engine/StoreReceipt.h"
#include "store/MobileStorePaymentSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    FuzzedDataProvider in(data, size);
    const std::string key = in.ConsumeRandomLengthString(32);
    const std::int64_t time = in.ConsumeIntegral<std::int64_t>();
    const std::string order = in.ConsumeRandomLengthString(16);
    const std::string product = in.ConsumeRandomLengthString(16);
    const std::string text = in.ConsumeRemainingBytesAsString();
    using Engine::StoreReceipt;

    try {
        const GoogleReceipt receipt(text);
        FUZZ_CHECK(!receipt.JSON || receipt.Payload);
        FUZZ_CHECK(!receipt.OrderId || receipt.JSON);
        FUZZ_CHECK(receipt.IsTestPurchase() == (!receipt.OrderId || receipt.OrderId->empty()));
    } catch (const std::invalid_argument&) {
    }
    if (const auto read = StoreReceipt::Verify(text, Engine::AsBytes(key))) {
        FUZZ_CHECK(!key.empty() && !read->productId.empty());
        const auto again = StoreReceipt::Verify(read->Payload(Engine::AsBytes(key)), Engine::AsBytes(key));
        FUZZ_CHECK(again && again->orderId == read->orderId && again->productId == read->productId &&
                   again->purchaseTime == read->purchaseTime);
    }
    const std::string payload = StoreReceipt{order, product, time}.Payload(Engine::AsBytes(key));
    FUZZ_CHECK(payload.empty() == (key.empty() || product.empty()));
    if (payload.empty()) return 0;
    // Texts go as UTF-8, a malformed sequence as U+FFFD, so the purchase read signs itself again.
    const auto read = StoreReceipt::Verify(payload, Engine::AsBytes(key));
    FUZZ_CHECK(read && read->purchaseTime == time);
    FUZZ_CHECK(read->Payload(Engine::AsBytes(key)) == payload);
    FUZZ_CHECK(!StoreReceipt::Verify(payload, Engine::AsBytes(key + "x")));
    Engine::Json receipt = Engine::Json::object();
    receipt["Store"] = "GooglePlay";
    receipt["TransactionID"] = order;
    receipt["Payload"] = payload;
    const GoogleReceipt parts(Engine::DumpJson(receipt));
    FUZZ_CHECK(parts.Payload == payload && parts.OrderId == read->orderId && parts.Signature);
    return 0;
}
