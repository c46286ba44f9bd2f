/*
 * Shows the island arrows that lead a new player to the journal, a quest element, the play button
 * or the siege. Quest, journal and level callbacks pass through FueArrowController into CheckShow,
 * which compares the player's runes with the price of the first available quest and picks one
 * arrow. A routine on the island's root then shows or hides that arrow at each frame's end by a
 * rule on open windows. Flags in the saved progress, and for the journal arrows also the bubble
 * level, end the guidance.
 */
#include "tutorial/FueArrowController.h"

#include "core/Core.h"
#include "core/GameController.h"
#include "core/SceneNames.h"
#include "core/interfaces/IIslandScene.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "tutorial/FUECycles.h"
#include "tutorial/FUESystem.h"

namespace Norvanes::FUE_Arrow_LocationScene {

namespace {

// The quest file's first day, in order.
constexpr const char* kQuestsNames[] = {
    "L1D1Q0_Start",           "L1D1Q1_ClearTheBeach",
    "L1D1Q2_RaiseTheTent",    "L1D1Q3_GatherWood",
    "L1D1Q4_SplitTheLogs",    "L1D1Q5_LightTheFire",
    "L1D1Q6_FixTheBoat",      "L1D1Q7_CatchFish",
    "L1D1Q8_BuildTheShelter", FueArrow_JournalAndPlay::CONDITION_LAST_QUEST_NAME};
// The first two quests run before the arrows.
constexpr const char* kQuestsWithoutArrow[] = {kQuestsNames[0], kQuestsNames[1]};
constexpr int kTasksTab = 1;

// Null while there is no core or no island service; callers take that as nothing to point at.
IIslandScene* Island() {
    return ::Core::HasInstance() ? ::Core::Instance()->Service<IIslandScene>() : nullptr;
}

ProgressData* Progress() {
    StorageController* storage = ::Core::HasInstance() ? ::Core::Instance()->StorageController() : nullptr;
    return storage ? storage->Progress() : nullptr;
}

bool OnIsland() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->name() == SceneNames::kIsland;
}

// More than a query: the manager lookup may make and set up a tutorial canvas when the scene has
// none.
bool IsTutorialActive() {
    const FUE::Core::FUEManager* manager = FUE::FUESystem::FUEManager();
    return manager && manager->IsActive;
}

bool IsBackFromLevel() {
    const ISceneLoader* loader =
        ::Core::HasInstance() ? ::Core::Instance()->Service<ISceneLoader>() : nullptr;
    return loader && loader->PreviousScene() == SceneNames::kLevel;
}

// Switched only when it differs.
void SetShown(Engine::GameObject* arrow, bool shown) {
    if (arrow && arrow->activeSelf() != shown) arrow->SetActive(shown);
}

// The routine runs on the island's root, so it is stopped there. The handle is cleared even when
// the island is gone.
void StopRoutine(Engine::RoutineHandle& handle) {
    if (!handle) return;
    if (IIslandScene* island = Island(); island && island->Root()) island->Root()->StopRoutine(handle);
    handle = {};
}

// Without an island root nothing runs and the handle is empty, which StopRoutine accepts.
Engine::RoutineHandle StartRoutine(Engine::Routine routine, const Engine::Object* bound) {
    IIslandScene* island = Island();
    Engine::Component* root = island ? island->Root() : nullptr;
    return root ? root->StartRoutine(std::move(routine), {}, bound) : Engine::RoutineHandle{};
}

// After each frame's updates, while no guided tutorial runs, the arrow shows exactly when `rule` holds.
Engine::Routine FollowRule(Engine::Ref<Engine::GameObject> arrow, bool (*rule)(const IIslandScene&)) {
    while (true) {
        co_await Engine::EndOfFrame();
        const IIslandScene* island = Island();
        // Looked up again on each pass, since the island or the arrow may have gone during the
        // wait.
        if (!island || !arrow) co_return;
        // During a guided tutorial the arrow stays as it was, shown or hidden.
        if (!IsTutorialActive()) SetShown(arrow.Get(), rule(*island));
    }
}

// No window is open, or only the journal on its tasks tab.
bool JournalAndPlayRule(const IIslandScene& island) {
    const int open = island.OpenedWindowsCount();
    // The journal alone on tab 1 keeps the arrow; on another tab, or with a second window open
    // (count 2), it hides.
    return open == 0 || (open == 1 && island.JournalTab() == kTasksTab);
}

// No window is open and no quest's cut-scene runs.
bool SiegeRule(const IIslandScene& island) {
    return island.OpenedWindowsCount() == 0 && !island.IsQuestRun();
}

}  // namespace

// Missing progress counts as ended, so no arrow shows before the save data is there. Past that
// test the core must exist, since Progress() found its storage through it.
bool FueArrow_JournalAndPlay::IsFueEnded() const {
    const ProgressData* progress = Progress();
    if (!progress) return true;
    return progress->FueArrow_ReachedLastQuest_JournalAndPlay ||
           ::Core::Instance()->GameController()->GetBubblesLevel() >= CONDITION_MAX_BUBBLE_LEVEL;
}

FueArrow_JournalAndPlay::AvailableQuest FueArrow_JournalAndPlay::GetAvailableQuest(
    const IIslandScene& island) const {
    // The order of the list decides, not the price: of two available quests the earlier one is
    // returned. An empty id means none is available.
    for (const char* id : kQuestsNames)
        if (const std::optional<int> price = island.AvailableQuestPrice(id)) return {id, *price};
    return {};
}

bool FueArrow_JournalAndPlay::IsAllConditionsOK(const IIslandScene& island) const {
    const AvailableQuest quest = GetAvailableQuest(island);
    if (quest.id.empty()) return false;
    // While one of the first two quests is the earliest available, no arrow shows, even if a later
    // quest is available as well.
    for (const char* early : kQuestsWithoutArrow)
        if (quest.id == early) return false;
    const ProgressData* progress = Progress();
    return progress && progress->IsIntroVideoShowed && !IsFueEnded();
}

void FueArrow_JournalAndPlay::CheckShow(ArrowTarget target) {
    // Returns without touching the arrows, so a caller that ends the guidance has to hide them
    // itself.
    if (IsFueEnded()) return;
    IIslandScene* island = Island();
    if (!OnIsland() || !island || !IsAllConditionsOK(*island)) {
        DisableAllArrows();
        StopCheck();
        return;
    }
    const int runes = ::Core::Instance()->GameController()->GetRunes();
    // Too few runes overrule the target: with 1 rune and a price of 2 the arrow goes to the play
    // button even when the journal has just opened. Runes equal to the price are enough.
    if (runes < GetAvailableQuest(*island).priceStars) {
        Start_Fue(_arrowPlay, "PlayButton");
        return;
    }
    switch (target) {
        case ArrowTarget::NONE:
            // Right after a level, up to the level limit, the journal opens by itself instead of
            // being pointed at. The handle of that routine is not kept, so StopCheck does not end
            // it.
            if (IsBackFromLevel() &&
                ::Core::Instance()->GameController()->GetBubblesLevel() <= MAX_BUBBLE_LEVEL_TO_OPEN_JOURNAL)
                StartRoutine(OpenJournalLater(), nullptr);
            else
                Start_Fue(_arrowJournal, "Journal");
            break;
        // Sent when the journal closes. Kept apart from NONE because that case could open the
        // journal again right after the player closed it.
        case ArrowTarget::Journal:
            Start_Fue(_arrowJournal, "Journal");
            break;
        case ArrowTarget::QuestElement:
            Start_Fue(_arrowQuestElement, "QuestElement");
            break;
        default:
            Engine::Debug::LogError("[ERROR] arrowTarget !!!");
            break;
    }
}

Engine::Routine FueArrow_JournalAndPlay::OpenJournalLater() {
    co_await Engine::WaitForSeconds(kOpenJournalDelay);
    // Tested again because the guidance may have ended during the delay.
    if (IsFueEnded()) co_return;
    // A guided tutorial on screen keeps it: the arrow points at the journal instead.
    if (IsTutorialActive()) {
        Start_Fue(_arrowJournal, "Journal");
        co_return;
    }
    if (IIslandScene* island = Island()) island->OpenJournal();
}

void FueArrow_JournalAndPlay::Stop_CheckShow() {
    DisableAllArrows();
    StopCheck();
}

void FueArrow_JournalAndPlay::DisableAllArrows() {
    for (Engine::GameObject* arrow : {_arrowJournal.Get(), _arrowPlay.Get(), _arrowQuestElement.Get()})
        SetShown(arrow, false);
}

void FueArrow_JournalAndPlay::StopCheck() {
    StopRoutine(_checkRoutine);
}

void FueArrow_JournalAndPlay::Start_Fue(Engine::Ref<Engine::GameObject> arrow, const char* at) {
    _currentArrow = arrow;
    for (Engine::GameObject* other : {_arrowJournal.Get(), _arrowPlay.Get(), _arrowQuestElement.Get()})
        if (other != arrow.Get()) SetShown(other, false);
    // The old follower has to go: at the next frame's end it could show its own arrow again beside
    // the new one.
    StopCheck();
    if (!arrow) return;
    // Shown at once; the rule first applies at the end of a frame and may hide it again.
    SetShown(arrow.Get(), true);
    Engine::Debug::Log(std::string("[x] FueArrow_JournalAndPlay >> arrow at ") + at);
    _checkRoutine = StartRoutine(FollowRule(arrow, JournalAndPlayRule), arrow.Get());
}

void FueArrow_JournalAndPlay::Callback_CompletedQuest(const std::string& questId) {
    if (IsFueEnded()) return;
    if (questId == CONDITION_LAST_QUEST_NAME) {
        // From here on IsFueEnded holds and the CheckShow below returns at once, which is why the
        // arrows are hidden and the follower stopped in this branch.
        if (ProgressData* progress = Progress()) progress->FueArrow_ReachedLastQuest_JournalAndPlay = true;
        DisableAllArrows();
        StopCheck();
    }
    CheckShow(ArrowTarget::NONE);
}

void FueArrow_JournalAndPlay::Callback_JournalWindowOpened() {
    if (IsFueEnded()) return;
    // Hides the journal arrow before the choice is made anew; the next one is the quest element,
    // or the play button when runes are short.
    DisableAllArrows();
    CheckShow(ArrowTarget::QuestElement);
}

void FueArrow_JournalAndPlay::Callback_JournalWindowClosed() {
    if (IsFueEnded()) return;
    CheckShow(ArrowTarget::Journal);
}

// Clears the arrows without choosing a new one; the next quest or journal callback does that.
void FueArrow_JournalAndPlay::Callback_ClickStartBubbleLevel() {
    if (IsFueEnded()) return;
    DisableAllArrows();
    StopCheck();
}

bool FueArrow_Siege::IsFueEnded() const {
    const ProgressData* progress = Progress();
    return !progress || progress->FueArrow_SiegeFue_Ended;
}

void FueArrow_Siege::CheckShow() {
    const ProgressData* progress = Progress();
    // The order matters: IsFueEnded is true for null progress, so the pointer is read only when it
    // is set.
    if (IsFueEnded() || !progress->AssaultOnTheVillage_IsEnable) return;
    SetShown(_arrowSiege.Get(), true);
    // Repeated calls replace the follower instead of adding a second one.
    StopRoutine(_checkRoutine);
    if (!_arrowSiege) return;
    Engine::Debug::Log("[x] FueArrow_Siege >> arrow shown");
    _checkRoutine = StartRoutine(FollowRule(_arrowSiege, SiegeRule), _arrowSiege.Get());
}

void FueArrow_Siege::Stop_CheckShow() {
    SetShown(_arrowSiege.Get(), false);
    StopRoutine(_checkRoutine);
}

// Acts on the cycle hint of the tutorial canvas, not on the siege arrow. The IsHidden test skips a
// call that would change nothing.
void FueArrow_Siege::ShowAlpha_Fue() {
    if (FUE::FUECycles* cycles = FUE::FUESystem::FUECycles(); cycles && cycles->IsHidden())
        cycles->Hide(false);
}

void FueArrow_Siege::HideAlpha_Fue() {
    if (FUE::FUECycles* cycles = FUE::FUESystem::FUECycles(); cycles && !cycles->IsHidden())
        cycles->Hide(true);
}

}  // namespace Norvanes::FUE_Arrow_LocationScene

void FueArrowController::Callback_CompletedQuest(const std::string& questId) {
    JournalAndPlay.Callback_CompletedQuest(questId);
}

void FueArrowController::Callback_JournalWindowOpened() {
    JournalAndPlay.Callback_JournalWindowOpened();
}

void FueArrowController::Callback_JournalWindowClosed() {
    JournalAndPlay.Callback_JournalWindowClosed();
}

void FueArrowController::Callback_ClickStartBubbleLevel() {
    if (!JournalAndPlay.IsFueEnded()) JournalAndPlay.Callback_ClickStartBubbleLevel();
}

// Adds a hidden arrow as a child of the target, at the middle of its top edge, or of its bottom
// edge with `fromBelow`.
Engine::GameObject* FueArrowController::AddArrow(Engine::GameObject& target, const std::string& name,
                                                 bool fromBelow) {
    constexpr float kSize = 110;
    Engine::GameObject* arrow = Engine::GameObject::Create(name, &target.transform());
    Engine::Transform& place = arrow->transform();
    const float edge = fromBelow ? 0.0f : 1.0f;
    place.SetAnchorMin({0.5f, edge});
    place.SetAnchorMax({0.5f, edge});
    place.SetSizeDelta({kSize, kSize});
    // Half the size is 55, so the offset is -55 from the bottom edge or +55 from the top. With a
    // centred pivot the arrow then sits just outside the target and touches its edge.
    place.SetAnchoredPosition({0, fromBelow ? -kSize / 2 : kSize / 2});
    auto* image = arrow->AddComponent<Engine::UI::Image>();
    image->SetSprite(fromBelow ? kSpriteUp : kSprite);
    // The arrow takes no touches, so a tap on it can reach what lies beneath.
    image->SetRaycastTarget(false);
    // Stays off until a CheckShow picks it.
    arrow->SetActive(false);
    return arrow;
}
