#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "story/Node.h"

class ActionStage;

// A character's idle AI; for now its stages, its pause and enabled flags, the name it gives its stages' nodes
// and the calls the island model and taps make on it.
class MainCharacterAI : public Engine::Component, public Assets::Scripts::Cutscene::IActionOwner {
public:
    static constexpr std::string_view ClassName = "MainCharacterAI";

    // True force-finishes each stage of the queue, clears the available idle entries and the queue, and
    // stops stepping; false lets the AI run again.
    void Pause(bool paused);
    bool IsPaused() const { return paused_; }
    // Sets the paused flag alone, ending no stage.
    void SetPaused(bool paused) { paused_ = paused; }
    void Enable(bool enable) { IsEnabled = enable; }
    // Writes the character's name; false when the AI has none.
    bool TryRenameCharacterName(std::string& name) override;

    // The AI's choice of its next actions and its start-of-game actions; the idle graphs come with the AI.
    void GetActions() {}
    void LoadStartGameActions() {}
    // A tap on the character, with the animation it answers with.
    void OnCharacterClick(const std::string& animationName) { lastClickAnimation = animationName; }

    std::string characterName;
    // The island's hero, on whom the camera rests.
    bool MainCharacter = false;
    bool IsEnabled = false;
    bool AiIsRunning = false;
    // The AI stays paused when a quest stage ends.
    bool ignoreQuestUnpause = false;
    std::string lastClickAnimation;
    std::vector<std::shared_ptr<ActionStage>> ActionQueue;
    // The idle entries the AI may choose, by entry name.
    std::map<std::string, std::shared_ptr<ActionStage>> AvailableActions;

    ENGINE_JSON_FIELDS(characterName, MainCharacter)

private:
    bool paused_ = false;
};
