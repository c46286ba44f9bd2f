// The text formatter: composite format strings and number formats over whole numbers, real numbers and
// texts. The shortest form of a number reads back to the same number.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    FuzzedDataProvider in(data, size);
    const auto whole = in.ConsumeIntegral<std::int64_t>();
    const auto real = in.ConsumeFloatingPoint<double>();
    const std::string text = in.ConsumeRandomLengthString(64);
    const std::string numberFormat = in.ConsumeRandomLengthString(16);
    const std::string format = in.ConsumeRemainingBytesAsString();

    (void)Engine::Text::FormatList(format, {whole, real, text});
    (void)Engine::Text::FormatNumber(whole, numberFormat);
    (void)Engine::Text::FormatNumber(real, numberFormat);

    FUZZ_CHECK(Engine::Text::Format("{0}", text) == text);
    FUZZ_CHECK(Engine::Text::FormatNumber(whole, "D") == std::to_string(whole));
    if (std::isfinite(real)) {
        const std::string shortest = Engine::Text::FormatNumber(real, "");
        FUZZ_CHECK(std::strtod(shortest.c_str(), nullptr) == real);
    }
    return 0;
}
