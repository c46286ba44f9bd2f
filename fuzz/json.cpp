// The ordered JSON reader and the lenient node reader over what it reads. Written text reads back to the same
// text, and the node reader's counts and numbers agree with the tree.

#include <cstdint>
#include <limits>

#include "FuzzSupport.h"
#include "engine/Json.h"

namespace {

// Compares the node reader with the raw tree at this value, then calls itself for each member or
// element, so the depth of the calls follows the nesting of the input.
void Walk(const Engine::JsonNode& node) {
    const Engine::Json& json = *node.Raw();
    (void)node.AsLong(), (void)node.AsFloat(), (void)node.AsDouble(), (void)node.AsBool(),
        (void)node.AsString();
    // is_number_integer() is also true for unsigned numbers; they are left out because they may
    // not fit the signed 64-bit value read here.
    if (json.is_number_integer() && !json.is_number_unsigned()) {
        const std::int64_t value = json.get<std::int64_t>();
        FUZZ_CHECK(node.AsLong() == value);
        // A number outside int reads as 0 and is not cut down: -3000000000 gives 0 here, while
        // AsLong() keeps it.
        FUZZ_CHECK(node.AsInt() == (std::in_range<int>(value) ? static_cast<int>(value) : 0));
    }
    // The size is one past the last index: in an array of three, index 3 must not exist.
    FUZZ_CHECK(!node["\x01missing"].Exists() && !node[json.size()].Exists());
    if (node.IsObject()) {
        const auto members = node.Members();
        FUZZ_CHECK(members.size() == node.Count() && members.size() == json.size());
        for (const auto& [key, member] : members) {
            // Addresses are compared, so the lookup must reach the member inside the tree and not
            // a copy.
            FUZZ_CHECK(node[key].Raw() == &json.find(key).value());
            Walk(member);
        }
    } else if (node.IsArray()) {
        const auto elements = node.Elements();
        FUZZ_CHECK(elements.size() == node.Count() && elements.size() == json.size());
        for (const auto& element : elements) Walk(element);
    } else {
        FUZZ_CHECK(node.Count() == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    std::string error;
    const auto json = Engine::ParseJson(Fuzz::AsText(data, size), &error);
    if (!json) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const std::string text = Engine::DumpJson(*json);
    const auto again = Engine::ParseJson(text, &error);
    FUZZ_CHECK(again && Engine::DumpJson(*again) == text);
    Walk(Engine::JsonNode(*json));
    return 0;
}
