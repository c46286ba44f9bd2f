#pragma once

#include <string>

#include "engine/Json.h"

namespace Bubble::Target {

// The level file's "target".
struct TargetData {
    std::string id;
    ENGINE_JSON_FIELDS(id)
};

}  // namespace Bubble::Target
