#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class ProgressData;

// The start screen's loading hint: one text of the hints whose feature is unlocked, not the one shown last
// time.
class LoadingHintsController : public Engine::Component {
public:
    static constexpr int kHintCount = 15;

    // Picks and shows the hint.
    void Init();
    // Whether the feature of hint `index` is unlocked in the progress.
    static bool IsUnlocked(int index, const ProgressData& progress);

    Engine::Ref<Engine::UI::Text> _hintText;
    std::vector<std::string> hintsKeysList;
};
