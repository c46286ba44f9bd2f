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
namespace Passers {
class PassersData;
}

// A character's idle AI: the stages it may play (read from its idle graphs by its name, the story's chapter
// and day, the start of the game and the last level's result), one chosen at a time by weight among those
// whose conditions hold and played frame by frame. The cut-scenes pause it and queue stages on it; a tap on
// the pig or the dragon starts their reactions.
class UIDragonTricksPopup;

class MainCharacterAI : public Engine::Component, public Assets::Scripts::Cutscene::IActionOwner {
public:
    static constexpr std::string_view ClassName = "MainCharacterAI";
    static constexpr const char* kGraphFolder = "CharacterActionsScriptableObjects";
    static constexpr const char* DEFAULT_IDLE = "DefaultIdle";
    static constexpr const char* ON_START_GAME = "OnStartGame";
    static constexpr const char* ON_BUBBLES_WIN = "OnBubblesWin";
    static constexpr const char* ON_MATCH3_LOSE = "OnMatch3Lose";

    // True ends every queued stage and forgets the available ones (with a queue); false lets the AI run.
    void Pause(bool pause);
    bool IsPaused() const { return _isPaused; }
    // Sets the paused flag alone, ending no stage.
    void SetPaused(bool paused) { _isPaused = paused; }
    // False stops the queued stages and empties the queue; the available stages stay.
    void Enable(bool enable);
    // Stops the stage under way.
    void BreakStage();
    // Writes the character's name; false when the AI has none.
    bool TryRenameCharacterName(std::string& name) override;

    // What the character does on the island again: the after-level stages of the hero, or its default idles.
    void GetActions();
    // The start-of-game stages, or the default idles without them.
    void LoadStartGameActions();
    // Queues the stage when its conditions hold, with reset after stopping and dropping the queue.
    void AddStageToActionQueue(std::shared_ptr<ActionStage> actionStage, bool reset);
    // Adds the stages of the idle graph of that name (deep copies with clone) under their names, keeping a
    // stage already there; false without such a graph.
    bool AddActionStage(const std::string& path, bool clone);
    void RemoveActionsStage(const std::string& name);
    // A tap on the character, with the animation it answers with.
    void OnCharacterClick(const std::string& animation);
    // Pauses, turns the character to the camera playing that bool animation, zooms the camera on it and opens
    // the dragon tricks popup, which it answers (none without the island's window manager).
    UIDragonTricksPopup* ShowDragonTricks(const std::string& animation);

    // The default idles of the current chapter, unless loaded for it already.
    bool LoadDefaultActions();
    void LoadAfterBubbleActions(bool win);
    // The after-level graph's name: with idleChapter, for it; else for the chapter's day when that graph
    // exists, else for the chapter (the name alone with IgnoreChapter).
    std::string GetDefaultActionName(const std::string& name);
    // The stages of that idle graph, owned by this AI; none without the graph.
    std::vector<std::shared_ptr<ActionStage>> ReadActionStagesFromAsset(const std::string& path);
    bool HasActionStages(const std::string& path);
    // Queues a copy of one available stage drawn by weight (at most 10 each); none when all weigh 0.
    void AddRandomActionToQueue();

    // What a frame reads comes first.
    // Queued stages are copies of available ones.
    std::vector<std::shared_ptr<ActionStage>> ActionQueue;
    bool AiIsRunning = false;
    bool IsEnabled = true;
    bool isDefActionsLoaded = false;

private:
    bool _isPaused = false;
    bool _ClearAfterRun = false;
    float _conditionTimer = 0;

public:
    // Stays paused when a quest's cut-scene ends.
    bool ignoreQuestUnpause = false;
    // A passer-by's kind: its default idle is drawn from the kind's actions.
    std::shared_ptr<const Passers::PassersData> passerData;
    // The stages the character may choose, by name.
    std::map<std::string, std::shared_ptr<ActionStage>> AvailableActions;
    // The island's hero, on whom the camera rests and who reacts to the last level.
    bool MainCharacter = false;
    // Graph names carry no chapter.
    bool IgnoreChapter = false;
    std::string characterName;
    // When set, names the after-level graphs in place of the chapter and day.
    std::string idleChapter;
    // The pig has been found on this AI.
    bool isCharacterClicked = false;
    std::string currentChapterName;

    ENGINE_JSON_FIELDS(characterName, MainCharacter, IgnoreChapter, idleChapter)

protected:
    void Start() override;
    void Update() override;

private:
    void GetNextAction();
    void ClearActions();
    void Finish();
    void OnPigClick();
    void OnDragonClick(const std::string& animation);

    std::vector<std::string> _keys;
};
