/*
 * Writes and checks signed purchase payloads, which are JSON nested as text inside JSON. Payload
 * signs the inner text and wraps it; Verify goes the other way and reads the purchase fields only
 * once the signature matches. Both need the same key, and failures come back as an empty string or
 * nullopt.
 */
#include "engine/StoreReceipt.h"

#include "engine/Crypto.h"
#include "engine/Json.h"

namespace Engine {

std::string StoreReceipt::Payload(ByteView key) const {
    if (key.empty() || productId.empty()) return {};
    Json purchase = Json::object();
    purchase["orderId"] = orderId;
    purchase["productId"] = productId;
    purchase["purchaseTime"] = purchaseTime;
    // Dumped once, so the text that is signed is byte for byte the text that is sent.
    const std::string json = DumpJson(purchase);
    Json payload = Json::object();
    payload["json"] = json;
    payload["signature"] = Crypto::Base64Encode(Crypto::HmacSha1(AsBytes(json), key));
    return DumpJson(payload);
}

std::optional<StoreReceipt> StoreReceipt::Verify(std::string_view payload, ByteView key) {
    if (key.empty()) return std::nullopt;
    // Parse errors quote the text: they are dropped, never logged.
    std::string error;
    const auto outer = ParseJson(payload, &error);
    if (!outer || !outer->is_object()) return std::nullopt;
    const JsonNode node(*outer);
    if (!node["json"].IsString() || !node["signature"].IsString()) return std::nullopt;
    // The MAC is computed over the text as received, not over a fresh dump, so key order and
    // spacing in it need not match what DumpJson writes.
    const std::string json = node["json"].AsString();
    const auto mac = Crypto::Base64Decode(node["signature"].AsString());
    if (!mac || !Crypto::ConstantTimeEquals(*mac, Crypto::HmacSha1(AsBytes(json), key))) return std::nullopt;
    // Signed, so written by the store; still read as any outside text.
    const auto inner = ParseJson(json, &error);
    if (!inner || !inner->is_object()) return std::nullopt;
    const JsonNode purchase(*inner);
    // The raw node is kept to test its type: 1.5 or "12" is rejected, not converted.
    const Json* time = purchase["purchaseTime"].Raw();
    if (!purchase["orderId"].IsString() || !purchase["productId"].IsString() || !time ||
        !time->is_number_integer())
        return std::nullopt;
    StoreReceipt read{purchase["orderId"].AsString(), purchase["productId"].AsString(),
                      purchase["purchaseTime"].AsLong()};
    // Mirrors Payload, which signs no empty product; an empty orderId passes.
    if (read.productId.empty()) return std::nullopt;
    return read;
}

}  // namespace Engine
