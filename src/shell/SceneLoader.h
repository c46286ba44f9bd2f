#pragma once

#include <memory>
#include <string>

#include "core/interfaces/ISceneLoader.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

// Every scene change after start-up, behind the loading curtain. The level scene is loaded additively over
// the island the first time and kept; later levels reuse it. Its routines run on Core.
class SceneLoader : public ISceneLoader {
public:
    // Switches to the scene behind the curtain.
    void Load(const std::string& name, Engine::LoadSceneMode mode);
    // The level scene "VeviruvUvodeve", additively.
    void Load_Bubbles() override;
    // The island scene "Norvane(locastions)", as the single scene.
    void Load_Locations() override;
    // The player has just come back from a level and no other change followed.
    bool IsBackFromMatch3() const override;
    // Closes the curtain at the end of this frame; several requests in one frame close it once.
    void CloseLoadingWindow(bool isBubble) override;
    bool IsLoadingWindowShown() const override;
    std::string CurrentScene() const override { return CurrentSceneName; }
    std::string PreviousScene() const override { return LastSceneName; }
    // Progress 0..1 of the scene load under way; 0 when none.
    static float GetSceneLoadingProgressValue();

    std::string CurrentSceneName = "Entry";
    std::string LastSceneName = "Entry";

private:
    static std::shared_ptr<Engine::AsyncOperation>& Op();
    static Engine::Routine CloseLoadingWindowRoutine();
    static Engine::Routine WaitOneSecond();
    void ShowCurtain(void (SceneLoader::*readyStep)());
    void EnterStep();
    void ReturnStep();
    void ReloadStep();

    Engine::LoadSceneMode mode_ = Engine::LoadSceneMode::Single;
    Engine::RoutineHandle _closeRoutine;
};
