#pragma once

#include "core/interfaces/ILevelScene.h"

// The running bubble level as the start-up and the game-state facade see it: its field, its HUD and the
// guided tutorial.
class RunningLevel : public ILevelScene {
public:
    bool IsGoalReached() const override;
    std::optional<int> StepsLeft() const override;
    void ResetDestroyedBubbles() override;
    void CloseAllOpenedWindow() override;
    void SaveAllCompletedTutorials() override;
    void PauseForTutorial(bool pause, bool hideGun) override;
    bool ShowTopPanel(bool show) override;
    Engine::Camera* MainCamera() const override;
    void AddBoosterToTutorial() override;
    bool IsABLevel() const override;
};
