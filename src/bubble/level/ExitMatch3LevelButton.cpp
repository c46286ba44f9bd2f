/*
 * Quits the level as lost through the session, and only while Core exists.
 */
#include "bubble/level/ExitMatch3LevelButton.h"

#include "bubble/level/SessionAssistant.h"
#include "core/Core.h"

void ExitMatch3LevelButton::ExitLevel() {
    if (!Core::HasInstance()) return;
    SessionAssistant::QuitLostLevel();
}
