#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UITweenMoveAnimation.h"

class UIUpdater;

// The level's header of coins, runes and hearts: texts 0 coins, 1 runes; images 0 the coin icon, 1 the rune
// icon; the hearts count and its timer label, which its own timer rewrites every second.
class UICurencysHeader : public Engine::Component {
public:
    // Takes the move animation of its object, then as UpdateValues.
    void Init();
    // Rewrites the coins, the runes and the hearts from the game state; nothing without it.
    void UpdateValues();
    // The hearts count, or the turned "8" of endless hearts, and the timer label with its timer.
    void UpdateHeartsCount();
    std::string GetHeartRecoveryTimeLeftString();
    // Ends the endless hearts once they are over ("full" then).
    std::string GetEndlessHeartsBonusTimeLeftString();
    // Clears the endless hearts, saves at once and shows the heart count again.
    void DeactivateEndlessHeartsBonus();

    std::vector<Engine::Ref<Engine::UI::Text>> texts;
    std::vector<Engine::Ref<Engine::UI::Image>> images;
    Engine::Ref<Engine::UI::Text> heartsCountText;
    Engine::Ref<Engine::UI::Text> heartsTimerText;
    Engine::Ref<UIUpdater> timerUpdater;
    Engine::Ref<UITweenMoveAnimation> MoveAnimation;
};
