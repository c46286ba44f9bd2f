#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

namespace detail {
template <class Key, class T, class IgnoredLess = void, class IgnoredAllocator = void>
class JsonObjectMap;
}

// Objects keep their members in insertion order: saves and signed bodies depend on exact bytes.
using Json = nlohmann::basic_json<detail::JsonObjectMap>;

}  // namespace Engine
