/*
 * Runs a character's idle behaviour. Stages are read from idle graphs into AvailableActions, one
 * is drawn by weight into ActionQueue, and Update plays the front of the queue until it finishes.
 * Which graph is read depends on the chapter, the day, the start of the game, the last level's
 * result or the passer's data. One-off sets raise _ClearAfterRun, which makes Update ask for the
 * defaults afterwards. Clicks on the pig and the dragon are handled here too.
 */
#include "island/MainCharacterAI.h"

#include <exception>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/player_data/StorageController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "island/BaseCharacter.h"
#include "island/CameraController.h"
#include "island/CharacterAnimatorController.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MovementController.h"
#include "island/PassersData.h"
#include "island/UIDragonTricksPopup.h"
#include "online/Achievements.h"
#include "story/ActionStage.h"
#include "story/Chapter.h"
#include "story/QuestObject.h"
#include "ui/UIGameController.h"

namespace {

using Assets::Scripts::Cutscene::IdleObject;

// Seconds between two checks of the available stages' conditions.
constexpr float kConditionsPeriod = 1;

Core* TheCore() {
    return Core::HasInstance() ? Core::Instance() : nullptr;
}

LocationController* Island() {
    Locations* root = Locations::Instance();
    return root ? root->LC.get() : nullptr;
}

std::string CurrentChapterId() {
    LocationController* island = Island();
    return island ? island->QuestSystem().CurrentChaperId : std::string();
}

ProgressData* Progress() {
    Core* core = TheCore();
    return core && core->StorageController() ? core->StorageController()->Progress() : nullptr;
}

}  // namespace

void MainCharacterAI::Start() {
    GetActions();
}

void MainCharacterAI::GetActions() {
    if (!IsEnabled) return;
    // Only the main character reacts to a return from a level and takes the camera; others go
    // straight on to the default idles.
    if (MainCharacter) {
        Core* core = TheCore();
        const ISceneLoader* loader = core ? core->Service<ISceneLoader>() : nullptr;
        if (loader && loader->IsBackFromMatch3()) {
            const ::GameController* game = core->GameController();
            // A streak above 0 counts as a win, and a missing game controller as a loss. The
            // return matters: loading the defaults below could clear these stages again.
            LoadAfterBubbleActions(game && game->GetWinningStreakValue() > 0);
            return;
        }
        if (CameraController* camera = CameraController::Instance())
            camera->SetTargetTransformInstantly(transform());
    }
    // One-off stages loaded before the first start bring the default idles back themselves once played.
    if (_ClearAfterRun && !AvailableActions.empty()) return;
    LoadDefaultActions();
}

void MainCharacterAI::Update() {
    LocationController* island = Island();
    // While the cut-scene runner is paused or the AI disabled, the condition timer stands still
    // too.
    if ((island && island->ActionManager()->IsPaused()) || !IsEnabled) return;
    _conditionTimer += Engine::Time::deltaTime();
    // The comparison is strict and the remainder is dropped: with frames of 0.25 s the check comes
    // on the fifth, at 1.25 s.
    if (_conditionTimer > kConditionsPeriod) {
        bool anyMet = false;
        // There is no early exit, so each stage's conditions are refreshed even after one is met.
        for (auto& [name, stage] : AvailableActions)
            if (stage->UpdateConditions()) anyMet = true;
        if (_ClearAfterRun && !anyMet) LoadDefaultActions();
        _conditionTimer = 0;
    }
    // The condition check above goes on while this AI is paused; only the playing stops here.
    if (!AiIsRunning || _isPaused) return;
    if (ActionQueue.empty()) {
        GetNextAction();
        return;
    }
    // The copied pointer keeps the stage alive if its own Update changes the queue.
    const std::shared_ptr<ActionStage> current = ActionQueue.front();
    if (current->IsRunning) {
        isDefActionsLoaded = true;
        current->Update();
    }
    // Read after Update, so a stage that ends in this frame also leaves in it. A queued stage that
    // has not run yet is started by the other branch once it reaches the front.
    if (current->IsFinished) {
        // Erased by value, not as the front, since the queue may have changed during the update.
        std::erase(ActionQueue, current);
        if (_ClearAfterRun) LoadDefaultActions();
    } else if (!current->IsRunning && !current->Start()) {
        // A stage without nodes would never start nor end, and the AI would stand for good.
        Engine::Debug::LogWarning("Idle " + current->Origin + " of " + characterName +
                                  " has no nodes; skipped");
        std::erase(ActionQueue, current);
        if (_ClearAfterRun) LoadDefaultActions();
    }
}

void MainCharacterAI::GetNextAction() {
    if (ActionQueue.empty()) {
        // Clearing the flag lets LoadDefaultActions past its same-chapter check when the draw
        // below finds no stages.
        isDefActionsLoaded = false;
        AddRandomActionToQueue();
    }
    if (!ActionQueue.empty() && !ActionQueue.front()->IsRunning) ActionQueue.front()->Start();
}

void MainCharacterAI::AddRandomActionToQueue() {
    if (AvailableActions.empty() && !LoadDefaultActions()) return;
    _keys.clear();
    // Each name is entered Weight times: weights 3 and 1 give four keys, so the first is drawn
    // three times in four. A weight of 0 or less keeps a stage out of the draw.
    for (auto& [name, stage] : AvailableActions) {
        stage->UpdateConditions();
        for (int i = 0; i < stage->Weight; ++i) _keys.push_back(name);
    }
    // Nothing is queued when no stage has weight; a running AI tries again on its next update.
    if (_keys.empty()) return;
    const int drawn = Engine::Random::Range(0, static_cast<int>(_keys.size()));
    // A duplicate is queued, so the stage in AvailableActions can be drawn again later.
    ActionQueue.push_back(AvailableActions.at(_keys[static_cast<std::size_t>(drawn)])->Duplicate(false));
}

bool MainCharacterAI::LoadDefaultActions() {
    const std::string chapter = CurrentChapterId();
    // Defaults already loaded for this chapter are kept; a change of chapter gets past this check
    // and replaces them.
    if (isDefActionsLoaded && currentChapterName == chapter) return false;
    ClearActions();
    // Set even if the graph turns out to be missing, so repeated calls in one chapter return at
    // once until GetNextAction clears the flag.
    isDefActionsLoaded = true;
    currentChapterName = chapter;
    std::string graph;
    if (passerData && passerData->CanGetRandomAction()) {
        graph = passerData->GetRandomAction();
    } else {
        // The name is cut at its first space, so "Pig 2" shares the graph of "Pig"; a name without
        // a space stays whole. In chapter "farm" the suffix "_farm" follows unless IgnoreChapter
        // is set.
        graph = characterName.substr(0, characterName.find(' ')) + DEFAULT_IDLE;
        if (!IgnoreChapter) graph += "_" + chapter;
    }
    const bool loaded = AddActionStage(graph, false);
    _ClearAfterRun = false;
    // ClearActions has switched the AI off through Finish, so it is switched on again here.
    AiIsRunning = true;
    return loaded;
}

void MainCharacterAI::LoadStartGameActions() {
    ClearActions();
    // The full character name is used here, not cut at a space as for the default idles.
    if (AddActionStage(characterName + ON_START_GAME, false)) {
        AiIsRunning = true;
        _ClearAfterRun = true;
        return;
    }
    LoadDefaultActions();
}

void MainCharacterAI::LoadAfterBubbleActions(bool win) {
    ClearActions();
    // The result is not checked: without such a graph the set stays empty, and the next draw loads
    // the defaults.
    AddActionStage(GetDefaultActionName(characterName + (win ? ON_BUBBLES_WIN : ON_MATCH3_LOSE)), false);
    AiIsRunning = true;
    _ClearAfterRun = true;
}

std::string MainCharacterAI::GetDefaultActionName(const std::string& name) {
    // idleChapter comes before everything else, then the bare name under IgnoreChapter. Otherwise
    // the day's graph is preferred: for chapter "farm" and day 2, name_farm_2 if it exists, else
    // name_farm. Only the day's name is checked for a graph.
    if (!idleChapter.empty()) return Engine::Text::Format("{0}_{1}", name, idleChapter);
    if (IgnoreChapter) return name;
    const std::string chapterName = Engine::Text::Format("{0}_{1}", name, CurrentChapterId());
    LocationController* island = Island();
    const Assets::Scripts::Quests::Chapter* chapter =
        island ? island->QuestSystem().GetCurrentChapter() : nullptr;
    if (chapter) {
        const std::string dayName = Engine::Text::Format("{0}_{1}", chapterName, chapter->CurrentDayId);
        if (HasActionStages(dayName)) return dayName;
    }
    return chapterName;
}

namespace {

std::shared_ptr<IdleObject> IdleGraph(const std::string& path) {
    // The cast gives null for a graph of another kind, so callers treat it like a missing one.
    return std::dynamic_pointer_cast<IdleObject>(
        Assets::Scripts::Cutscene::FindGraph(MainCharacterAI::kGraphFolder, path));
}

}  // namespace

bool MainCharacterAI::HasActionStages(const std::string& path) {
    return IdleGraph(path) != nullptr;
}

std::vector<std::shared_ptr<ActionStage>> MainCharacterAI::ReadActionStagesFromAsset(
    const std::string& path) {
    std::vector<std::shared_ptr<ActionStage>> stages;
    const std::shared_ptr<IdleObject> graph = IdleGraph(path);
    if (!graph) return stages;
    try {
        graph->GetActionStages(stages);
    } catch (const std::exception& e) {
        // Stages read before the failure are dropped as well, so a broken graph counts as one
        // without stages.
        Engine::Debug::LogError(e.what());
        return {};
    }
    for (const auto& stage : stages) {
        stage->Owner = ActionStage::StageType::Character;
        stage->ActionOwner = this;
        // Keeps the weight as the graph gave it, before any condition check has run.
        stage->BaseWeight = stage->Weight;
    }
    return stages;
}

bool MainCharacterAI::AddActionStage(const std::string& path, bool clone) {
    const auto stages = ReadActionStagesFromAsset(path);
    if (stages.empty()) return false;
    for (const auto& stage : stages)
        if (!AvailableActions.contains(stage->Name))
            AvailableActions[stage->Name] = clone ? stage->DuplicateWithConditions(true) : stage;
    // True means the graph had stages, even if each name was already taken.
    return true;
}

void MainCharacterAI::AddStageToActionQueue(std::shared_ptr<ActionStage> actionStage, bool reset) {
    // The conditions are checked before the reset, so a stage that fails them leaves the current
    // queue untouched.
    if (!actionStage || !actionStage->UpdateConditions()) return;
    if (reset) {
        for (const auto& stage : ActionQueue)
            if (stage->IsRunning) stage->Stop();
        ActionQueue.clear();
    }
    ActionQueue.push_back(std::move(actionStage));
}

void MainCharacterAI::RemoveActionsStage(const std::string& name) {
    AvailableActions.erase(name);
}

void MainCharacterAI::ClearActions() {
    AvailableActions.clear();
    Finish();
}

void MainCharacterAI::Finish() {
    // The queue is moved out first, so a Stop that reaches back into this AI cannot disturb the
    // loop.
    const auto queue = std::move(ActionQueue);
    ActionQueue.clear();
    for (const auto& stage : queue)
        if (stage->IsRunning) stage->Stop();
    AiIsRunning = false;
}

void MainCharacterAI::BreakStage() {
    // The stopped stage stays at the front, unlike in Finish; the next Update goes on from the
    // state it is in.
    if (AiIsRunning && !ActionQueue.empty() && ActionQueue.front()->IsRunning) ActionQueue.front()->Stop();
}

void MainCharacterAI::Pause(bool pause) {
    _isPaused = pause;
    // Pausing with stages queued force-finishes them and drops the available ones as well; with an
    // empty queue only the flag changes. After a resume the next draw reloads the defaults if none
    // are left.
    if (pause && !ActionQueue.empty()) {
        // A copy is walked because ForceFinish may change the queue.
        const auto queue = ActionQueue;
        for (const auto& stage : queue) stage->ForceFinish();
        ClearActions();
        ActionQueue.clear();
    } else if (!pause) {
        AiIsRunning = true;
    }
}

void MainCharacterAI::Enable(bool enable) {
    IsEnabled = enable;
    // Disabling empties the queue but keeps AvailableActions and AiIsRunning, so an AI that was
    // running draws a new stage once enabled again.
    if (enable || ActionQueue.empty()) return;
    const auto queue = std::move(ActionQueue);
    ActionQueue.clear();
    for (const auto& stage : queue)
        if (stage->IsRunning) stage->Stop();
}

bool MainCharacterAI::TryRenameCharacterName(std::string& name) {
    if (characterName.empty()) return false;
    name = characterName;
    return true;
}

void MainCharacterAI::OnCharacterClick(const std::string& animation) {
    if (characterName.empty()) return;
    if (characterName == "Pig")
        OnPigClick();
    else if (characterName == "Dragon")
        OnDragonClick(animation);
}

void MainCharacterAI::OnPigClick() {
    const ProgressData* progress = Progress();
    // isCharacterClicked is raised on the first accepted click, so later clicks do nothing while
    // it stays set.
    if (!progress || !progress->isFindThePigEnable || isCharacterClicked) return;
    isCharacterClicked = true;
    LocationController* island = Island();
    if (island) {
        const std::string chapter = CurrentChapterId();
        // A chapter outside these five gives null: no graph is read, though DoStart and the
        // achievement report still follow.
        const char* graph = chapter == "training"   ? "PigFound_Loc1"
                            : chapter == "townhall" ? "PigFound_Loc2"
                            : chapter == "port"     ? "PigFound_Loc3"
                            : chapter == "farm"     ? "PigFound_Loc4"
                            : chapter == "market"   ? "PigFound_Loc5"
                                                    : nullptr;
        if (graph) island->ActionManager()->ReadWithPlainQuest(graph, true);
        island->ActionManager()->DoStart();
    }
    if (Core* core = TheCore(); core && core->Achievements())
        core->Achievements()->TryReportAchievement(SocialServices::AchievementIds::Detective);
}

void MainCharacterAI::OnDragonClick(const std::string& animation) {
    const ProgressData* progress = Progress();
    if (!progress || !progress->isDragonTricksUnlock) return;
    ShowDragonTricks(animation);
    if (Core* core = TheCore(); core && core->AnalyticsController())
        core->AnalyticsController()->BackOffice()->DragonTricks()->Send(
            static_cast<int>(Norvanes::Analytics::BackOfficeAnalytics::DragonTricksActionId::Activated));
}

UIDragonTricksPopup* MainCharacterAI::ShowDragonTricks(const std::string& animation) {
    // Pausing comes first, so the idle stages are ended before the pose and camera below are set.
    Pause(true);
    LocationController* island = Island();
    if (BaseCharacter* dragon = island ? island->GetCharacterByName(characterName) : nullptr) {
        if (MainCharacterAI* ai = dragon->CharacterAI.Get()) {
            // BreakStage looks at the front of the queue, so it has to come before the clear.
            ai->BreakStage();
            ai->ActionQueue.clear();
        }
        if (dragon->MovementController) dragon->MovementController->SetDirection(0);
        if (dragon->AnimController) dragon->AnimController->PlayBoolAnimation(animation, true);
        if (CameraController* camera = CameraController::Instance()) {
            camera->ZoomCamera(2);
            camera->SetTargetTransform(dragon->Transform(), camera->defaultLerpValue);
        }
    }
    // Without the UI this returns null. Nothing here resumes the AI, so it stays paused until
    // Pause(false) is called.
    auto* popup = UIGameController::HasInstance()
                      ? UIGameController::Instance()->GetWindow<UIDragonTricksPopup>()
                      : nullptr;
    if (popup) popup->OpenPopup({});
    return popup;
}
