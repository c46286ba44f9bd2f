#include "bubble/level/ExitMatch3LevelButton.h"

#include "core/Core.h"
#include "core/GameController.h"

void ExitMatch3LevelButton::ExitLevel() {
    if (!Core::HasInstance()) return;
    if (GameController* game = Core::Instance()->GameController()) game->QuitBubblesLevel(false);
}
