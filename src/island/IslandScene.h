/*
 * Declares the calls through which other code queries and steers the island without knowing the
 * objects behind it. The class has no fields, so it keeps no state of its own and its answers have
 * to come from objects outside it. Its methods read the current state, change it, or pass on
 * events such as a back key or the start of a level.
 */
#pragma once

#include "core/interfaces/IIslandScene.h"

// The island scene as the start-up and the game-state facade see it: its root, its model and the island
// window manager.
class IslandScene : public IIslandScene {
public:
    Engine::Component* Root() const override;
    bool IsDirectStart() const override;
    bool CanSave() const override;
    bool IsQuestRun() const override;
    std::optional<std::string> CurrentChapterId() const override;
    void RepairSave() override;
    void ShowHUD() override;
    void HideHUD() override;
    bool HasWindows() const override;
    void CloseAllOpenedWindow() override;
    bool IsWindowOpen() const override;
    bool IsPopupShown() const override;
    Engine::Camera* UICamera() const override;
    int OpenedWindowsCount() const override;
    int JournalTab() const override;
    void OpenJournal() override;
    // An empty optional keeps "no price to give" apart from a price of 0.
    std::optional<int> AvailableQuestPrice(const std::string& questId) const override;
    bool IsCameraFrozen() const override;
    void SetCameraFrozen(bool frozen) override;
    bool FollowWithCamera(Engine::Transform* target) override;
    void ResetCameraSpeed() override;
    bool IsCutSceneRunning() const override;
    void SetCutSceneRunning(bool running) override;
    std::function<void()> SubscribeToPress(Engine::GameObject& object,
                                           std::function<void()> onPress) override;
    std::function<void()> SubscribeToPressComplete(Engine::GameObject& object,
                                                   std::function<void()> onPress) override;
    void StopSiegeArrow() override;
    void OfferMoreLives(std::function<void()> accepted) override;
    void OnStartBubbleLevel() override;
    void OnBackKey() override;
    bool RunCutScene(const std::string& graphName) override;
    // The const covers this object only; the returned game object can still be changed through the
    // pointer.
    Engine::GameObject* BuildingSkin(const std::string& building, int skinId) const override;
};
