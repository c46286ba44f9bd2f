#pragma once

#include <stdexcept>
#include <string>

#include "engine/Json.h"

namespace Engine::detail {

// The array member `key` of j; empty when missing, an error (std::invalid_argument) when not an array.
inline const Json& ArrayMember(const Json& j, const char* key) {
    static const Json empty = Json::array();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_array()) throw std::invalid_argument(std::string("\"") + key + "\" is not an array");
    return *it;
}

}  // namespace Engine::detail
