#include "engine/StoreReceipt.h"

#include "engine/Crypto.h"
#include "engine/Json.h"

namespace Engine {

std::string StoreReceipt::Issue(ByteView key) const {
    if (key.empty() || product.empty() || order.empty()) return {};
    Json json = Json::object();
    json["product"] = product;
    json["order"] = order;
    json["time"] = time;
    json["sandbox"] = sandbox;
    const std::string payload = DumpJson(json);
    return Crypto::Base64Encode(AsBytes(payload)) + "." +
           Crypto::Base64Encode(Crypto::HmacSha1(AsBytes(payload), key));
}

std::optional<StoreReceipt> StoreReceipt::Read(std::string_view receipt, ByteView key) {
    const auto dot = receipt.find('.');
    if (key.empty() || dot == std::string_view::npos) return std::nullopt;
    const auto payload = Crypto::Base64Decode(receipt.substr(0, dot));
    const auto mac = Crypto::Base64Decode(receipt.substr(dot + 1));
    if (!payload || !mac || !Crypto::ConstantTimeEquals(*mac, Crypto::HmacSha1(*payload, key)))
        return std::nullopt;
    // Signed, so written by the stand-in; still read as any outside text.
    std::string error;
    const auto json = ParseJson(AsText(*payload), &error);
    if (!json || !json->is_object()) return std::nullopt;
    const JsonNode node(*json);
    const Json* time = node["time"].Raw();
    const Json* sandbox = node["sandbox"].Raw();
    if (!node["product"].IsString() || !node["order"].IsString() || !time || !time->is_number_integer() ||
        !sandbox || !sandbox->is_boolean())
        return std::nullopt;
    StoreReceipt read{node["product"].AsString(), node["order"].AsString(), node["time"].AsLong(),
                      node["sandbox"].AsBool()};
    if (read.product.empty() || read.order.empty()) return std::nullopt;
    return read;
}

}  // namespace Engine
