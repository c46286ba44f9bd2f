#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "story/Node.h"

class ActionStage;

// A character's idle AI; for now its stages, its pause and the name it gives its stages' nodes.
class MainCharacterAI : public Assets::Scripts::Cutscene::IActionOwner {
public:
    explicit MainCharacterAI(std::string characterName) : characterName_(std::move(characterName)) {}

    // True force-finishes each stage of the queue, clears the available idle entries and the queue, and
    // stops stepping; false lets the AI run again.
    void Pause(bool paused);
    bool IsPaused() const { return paused_; }
    // Writes the character's name; false when the AI has none.
    bool TryRenameCharacterName(std::string& characterName) override;

    // The AI stays paused when a quest stage ends.
    bool ignoreQuestUnpause = false;
    std::vector<std::shared_ptr<ActionStage>> ActionQueue;
    // The idle entries the AI may choose, by entry name.
    std::map<std::string, std::shared_ptr<ActionStage>> AvailableActions;

private:
    std::string characterName_;
    bool paused_ = false;
};
