#include "island/MainCharacterAI.h"

#include "story/ActionStage.h"

void MainCharacterAI::Pause(bool paused) {
    paused_ = paused;
    if (!paused) return;
    for (const auto& stage : ActionQueue) stage->ForceFinish();
    ActionQueue.clear();
    AvailableActions.clear();
}

bool MainCharacterAI::TryRenameCharacterName(std::string& name) {
    if (characterName.empty()) return false;
    name = characterName;
    return true;
}
