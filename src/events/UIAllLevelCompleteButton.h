#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class GameController;
class StorageController;

// The tower of levels' button, shown in place of the play button once the last main level is won. Its check
// also counts a won tower level into the floor (once: the streak ends with it) and starts the tower's
// introduction cut-scene the first time it is shown.
class UIAllLevelCompleteButton : public Engine::Component {
public:
    static constexpr const char* TOWER_OF_LEVEL_SO_NAME = "TowerLevels";
    static constexpr float kCutSceneDelay = 1;

    // The HUD's button: a tap target "TowerButton" over the play button's place.
    static void Build(Engine::GameObject& object, UIAllLevelCompleteButton& button);

    // Takes the services once.
    void Init();
    void CheckEnabled();
    bool IsNeedShow_TowerOfLevels() const;
    void Show();
    void Hide();
    void ClickOnButton();

    Engine::Ref<Engine::UI::Image> icon;
    std::string iconName = "TowerOfLevelsIcon";
    Engine::Ref<Engine::GameObject> _basicButton;
    Engine::Ref<Engine::UI::CanvasGroup> _group;

private:
    void CheckTowerOfLevelsProgress();
    void Check_ShowingTowerOfLevels_FirstTime();
    bool IsCompletedLevel() const;
    Engine::Routine ActivateCutScene();
    void SpecialEventAnalytics() const;

    bool _isWasInited = false;
    GameController* _gameController = nullptr;
    StorageController* _storageController = nullptr;
};
