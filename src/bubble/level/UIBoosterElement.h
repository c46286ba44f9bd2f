#pragma once

#include <string_view>

#include "core/model/BoosterType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Engine::UI {
class Text;
}

// One booster button: locked, the count owned, or the endless mark on the level where the booster is free.
class UIBoosterElement : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "UIBoosterElement";
    // The count of the endless booster.
    static constexpr int kEndless = 99999;
    // The "8" turned on its side reads as the endless mark.
    static constexpr float kEndlessAngle = 90;

    // Without Core: unlocked with 0; on the booster's free level the endless mark; else the saved state.
    void UpdateElement();
    // The saved count and lock.
    void UpdateDefBooster();

    BoosterType boosterType = BoosterType::NorvanesBolt;
    Engine::Ref<Engine::UI::Text> countTextElement;
    Engine::Ref<Engine::GameObject> boosterButton;
    Engine::Ref<Engine::GameObject> goPlus;
    Engine::Ref<Engine::GameObject> goCounter;
    Engine::Ref<Engine::GameObject> highlight;
    // Shown instead of the button while the booster is locked.
    Engine::Ref<Engine::GameObject> lockMark;
    int count = 0;
    bool isLocked = true;
};
