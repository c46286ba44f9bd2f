#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Bytes.h"

namespace Engine {

// A store purchase as the store signs it: the purchase JSON ({"orderId", "productId", "purchaseTime"}) and
// its signature, Base64 of an HMAC-SHA1 of that JSON text under the store key. A receipt's payload holds the
// two as {"json": <the JSON text>, "signature": <the signature>}.
struct StoreReceipt {
    // Empty for a test purchase.
    std::string orderId;
    std::string productId;
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t purchaseTime = 0;

    // The signed payload; empty when the key or the product is.
    std::string Payload(ByteView key) const;
    // The purchase the payload proves under the key; none for an unsigned, tampered or unreadable one, and
    // for any payload under an empty key.
    static std::optional<StoreReceipt> Verify(std::string_view payload, ByteView key);
};

}  // namespace Engine
