#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Bytes.h"

namespace Engine {

// A store purchase's development receipt, as the store stand-in issues it and the game server checks it:
// Base64 of the purchase's JSON ({"product", "order", "time", "sandbox"}), ".", Base64 of an HMAC-SHA1 of
// that JSON text under the store key the two share.
struct StoreReceipt {
    std::string product;
    std::string order;
    // Milliseconds since 1970-01-01 UTC of the purchase.
    std::int64_t time = 0;
    // A test purchase of the store's sandbox.
    bool sandbox = false;

    // Empty when the key, the product or the order is.
    std::string Issue(ByteView key) const;
    // The purchase the receipt proves under the key; none for any other text, an empty key included.
    static std::optional<StoreReceipt> Read(std::string_view receipt, ByteView key);
};

}  // namespace Engine
