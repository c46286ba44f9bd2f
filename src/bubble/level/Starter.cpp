/*
 * Both entry points show the canvases before handing one level to the session; the later entry
 * restarts the HUD between those two steps.
 */
#include "bubble/level/Starter.h"

#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "core/Core.h"
#include "core/GameController.h"

void Starter::Start() {
    ActivateCanvas(true);
    StartLevel();
}

void Starter::Init() {
    ActivateCanvas(true);
    HUDController::Instance()->StartGame();
    StartLevel();
}

void Starter::ActivateCanvas(bool isShow) {
    for (const auto& group : canvasGroups) {
        if (!group) continue;
        group->SetAlpha(isShow ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(isShow);
    }
}

void Starter::StartLevel() {
    ++starts;
    SessionAssistant* session = SessionAssistant::Instance();
    if (!session) return;
    // An advanced level still takes gunDifficulty from this component; a regular one passes -1 and
    // 1 in place of folder and difficulty.
    if (Core::HasInstance() && Core::Instance()->GameController()) {
        Core* core = Core::Instance();
        GameController* game = core->GameController();
        if (core->isAdvancedLevels)
            session->Init(game->idOfTrick, game->advancedLevelNum, gunDifficulty, false, true,
                          game->LevelType);
        else
            session->Init(-1, game->GetBubblesLevel(), 1, false, false, AdvancedType::Default);
        return;
    }
    // A non-default type forces the advanced flag on, so setting the type alone is enough.
    if (type != AdvancedType::Default) isAdvanced = true;
    session->Init(folder, levelNumber, gunDifficulty, true, isAdvanced, type);
}
