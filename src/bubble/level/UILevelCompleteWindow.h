#pragma once

#include <vector>

#include "core/content/LevelTaskObject.h"
#include "core/model/LevelReward.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupWindow.h"

// The last window of a won level: what the win pays (the progress panel's coins, and a rune on main levels),
// the flight of coins and rune into the currency header after Continue, and the level's completion at the
// flight's end or at Skip, back to the island.
class UILevelCompleteWindow : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UILevelCompleteWindow";
    using Reward = LevelReward;
    // At most this many elements fly per reward.
    static constexpr int kMaxFlying = 4;

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;
    // Opens with the panel's coin total and builds the rewards.
    void OpenWindow() override;
    // Closes; the HUD destroys the window at the end of the close.
    void CloseWindow() override;
    // The back key and the close control act as Continue.
    void CloseWindowByButton() override { ButtonContinueAction(); }
    void TryCloseWindowByEscapeButton() override { ButtonContinueAction(); }
    // Starts the flight, unless the level was started directly, Continue was accepted or the header is still
    // sliding in.
    void ButtonContinueAction();
    // Ends the flight at once and completes the level, once.
    void ClickOnSkipButton();
    // Pays the rewards and goes back to the island, once.
    void CompleteGetLevelReward();
    // Shows the hero's win art of the level's goal kind, with the dragon once it is born; missing art is
    // logged.
    void CheckHeroes();

    std::vector<Reward> _rewards;
    // 0 coins, 1 runes.
    std::vector<Engine::Ref<Engine::UI::Text>> texts;
    std::vector<Engine::Ref<Engine::UI::Image>> images;
    // The flying element of each currency.
    std::vector<Engine::Ref<Engine::GameObject>> ElementsTemplates;
    // Lifts the header above the window during the flight.
    Engine::Ref<Engine::GameObject> _parentForCurencysObject;
    Engine::Ref<Engine::GameObject> runesObject;
    // The hero's win art, alone or with the dragon: groups, templates by goal kind and where a copy goes.
    Engine::Ref<Engine::UI::CanvasGroup> _groupZodev;
    Engine::Ref<Engine::UI::CanvasGroup> _groupDragonAndZodev;
    std::vector<Engine::Ref<Engine::GameObject>> _zodevWinTemplates;
    std::vector<Engine::Ref<Engine::GameObject>> _zodevWithDragonWinTemplates;
    Engine::Ref<Engine::GameObject> _rootForZodevWin;
    Engine::Ref<Engine::GameObject> _rootForZodevWithDragonWin;
    // Continue (with its "hide" tween) and Skip (with its "show" tween).
    Engine::Ref<Engine::GameObject> _buttonContinue;
    Engine::Ref<Engine::GameObject> _skipButton;
    // The header's own parent during the flight.
    Engine::Ref<Engine::GameObject> oldParentForCurencysObject;
    bool _alreadySkip = false;
    Engine::RoutineHandle animRoutine;
    std::vector<Engine::Tween> _startedTweens;
    bool isStartAnim = false;

private:
    Engine::Routine PlayAnimationsRoutine();
    Engine::Routine RewardToTarget(int count, SoftCurrencyType type);
    static Engine::Routine DestroyAfter(Engine::Ref<Engine::GameObject> element, float seconds);
    void RestoreHeaderParent();
    // Reports the win's achievements and marks its goal kind as won.
    void ReportAchievements();
};
