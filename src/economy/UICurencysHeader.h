#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UITweenMoveAnimation.h"

// The level's header of coins, runes and hearts: texts 0 coins, 1 runes, 2 hearts; images 0 the coin icon,
// 1 the rune icon.
class UICurencysHeader : public Engine::Component {
public:
    void Init() { UpdateValues(); }
    // Rewrites the values from the game state; nothing without it.
    void UpdateValues();

    std::vector<Engine::Ref<Engine::UI::Text>> texts;
    std::vector<Engine::Ref<Engine::UI::Image>> images;
    Engine::Ref<UITweenMoveAnimation> MoveAnimation;
};
