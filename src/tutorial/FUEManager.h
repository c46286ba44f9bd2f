#pragma once

#include "engine/Component.h"

namespace FUE::Core {

// The guided tutorial's step engine; no tutorial runs yet.
class FUEManager : public Engine::Component {
public:
    // A guided tutorial runs.
    bool IsActive = false;

    // Reports the stored finished tutorials and saves them as completed; no tutorial is stored yet.
    void SaveAllCompletedTutorials() {}
};

}  // namespace FUE::Core
