#include "bubble/level/Starter.h"

#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "core/Core.h"
#include "core/GameController.h"

void Starter::Init() {
    ++starts;
    ActivateCanvas(true);
    if (HUDController::HasInstance()) HUDController::Instance()->StartGame();
    SessionAssistant* session = SessionAssistant::Instance();
    if (!session) return;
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
    if (type != AdvancedType::Default) isAdvanced = true;
    session->Init(folder, levelNumber, gunDifficulty, true, isAdvanced, type);
}
