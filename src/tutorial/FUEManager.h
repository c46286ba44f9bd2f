#pragma once

#include "engine/Component.h"

namespace FUE::Core {

// The guided tutorial's step engine; no tutorial runs yet.
class FUEManager : public Engine::Component {
public:
    // A guided tutorial runs.
    bool IsActive = false;
};

}  // namespace FUE::Core
