#pragma once

#include "engine/Component.h"

// The transport component of the game-server requests; a child of the Core object. No request goes out yet.
class GameServerAPI : public Engine::Component {};
