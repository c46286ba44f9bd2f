// A downloaded friend's picture: whatever the bytes, a decoded picture has a size inside the limits.

#include <cstdint>

#include "FuzzSupport.h"
#include "engine/render/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    if (const auto image = Engine::DecodeImage({data, size}))
        if (image->width <= 0 || image->height <= 0 || image->width > Engine::kMaxSide ||
            image->height > Engine::kMaxSide)
            __builtin_trap();
    return 0;
}
