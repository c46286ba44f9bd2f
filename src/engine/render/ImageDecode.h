#pragma once

#include <optional>

#include "engine/Bytes.h"

namespace Engine {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The largest side a decoded image may have.
inline constexpr int kMaxSide = 4096;

// The pixel size of a PNG image whose bytes decode whole; none for anything else.
std::optional<ImageSize> DecodeImage(ByteView bytes);

}  // namespace Engine
