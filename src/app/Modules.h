#pragma once

#include <memory>
#include <vector>

#include "core/modules/GameModule.h"

namespace Game {

// The game's modules in the order the start-up and the window database ask them.
std::vector<std::unique_ptr<GameModule>> Modules();

}  // namespace Game
