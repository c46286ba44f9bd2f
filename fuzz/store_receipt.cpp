// A development store receipt as the game server reads it: any text proves at most one purchase, and only a
// receipt issued under the key; a receipt issued from the input reads back.

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "engine/StoreReceipt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    FuzzedDataProvider in(data, size);
    const std::string key = in.ConsumeRandomLengthString(32);
    const bool sandbox = in.ConsumeBool();
    const std::int64_t time = in.ConsumeIntegral<std::int64_t>();
    const std::string product = in.ConsumeRandomLengthString(16);
    const std::string text = in.ConsumeRemainingBytesAsString();
    using Engine::StoreReceipt;

    if (const auto read = StoreReceipt::Read(text, Engine::AsBytes(key))) {
        FUZZ_CHECK(!read->product.empty() && !read->order.empty());
        const auto again = StoreReceipt::Read(read->Issue(Engine::AsBytes(key)), Engine::AsBytes(key));
        FUZZ_CHECK(again && again->order == read->order && again->time == read->time);
    }
    const std::string issued = StoreReceipt{product, text, time, sandbox}.Issue(Engine::AsBytes(key));
    FUZZ_CHECK(issued.empty() == (key.empty() || product.empty() || text.empty()));
    if (!issued.empty()) {
        const auto read = StoreReceipt::Read(issued, Engine::AsBytes(key));
        // Texts go as UTF-8, a malformed sequence as U+FFFD, so the receipt read issues itself again.
        FUZZ_CHECK(read && read->sandbox == sandbox && read->time == time);
        FUZZ_CHECK(read->Issue(Engine::AsBytes(key)) == issued);
        FUZZ_CHECK(!StoreReceipt::Read(issued, Engine::AsBytes(key + "x")));
    }
    return 0;
}
