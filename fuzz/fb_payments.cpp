// The state check's payments array as the social network's payment system reads it, and a product page's
// address: any text gives a key no longer than itself, only completed payments are read, and reading the
// same text twice gives the same payments.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/Json.h"
#include "store/FBPaymentSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    const std::string text(Fuzz::AsText(data, size));
    const std::string key = FBPaymentSystem::GetProductIdFromUrl(text);
    FUZZ_CHECK(key.size() <= text.size());

    const auto json = Engine::ParseJson(text);
    if (!json) return 0;
    const auto payments = FBPaymentSystem::ReadPayments(*json);
    std::size_t completed = 0;
    if (json->is_array())
        for (const Engine::Json& payment : *json)
            completed += Engine::JsonNode(payment)["status"].AsString() == "completed" ? 1 : 0;
    FUZZ_CHECK(payments.size() == completed);
    const auto again = FBPaymentSystem::ReadPayments(*json);
    FUZZ_CHECK(again.size() == payments.size());
    for (std::size_t i = 0; i < payments.size(); ++i) {
        FUZZ_CHECK(again[i].id == payments[i].id && again[i].items == payments[i].items);
        for (const auto& [product, count] : payments[i].items) {
            (void)count;
            FUZZ_CHECK(product.size() <= text.size());
        }
    }
    return 0;
}
