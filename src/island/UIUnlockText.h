#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/ui/Text.h"

// A label telling at which level a trick unlocks.
class UIUnlockText : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "UIUnlockText";

    Engine::Ref<Engine::UI::Text> UnlockText;
    ENGINE_PREFAB_REFS(UnlockText)

    // "DragonTricks.UnlockText" of sheet "UI" with the level.
    void UnlockDragonTricksText(int levelToUnlock);
};
