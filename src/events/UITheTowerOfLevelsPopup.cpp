/*
 * Runs the tower floor's map, from lighting its checkpoints to starting a level or handing over to
 * the floor's chest. Each opening reads the saved floor and progress: an unfinished floor waits
 * for Play, while a finished one hides Play, runs the chest routine and closes into the reward
 * window. Play draws the floor's level list if none is saved, picks the entry for the current
 * progress and starts it, or offers lives when there are no hearts. The cantCloseWindow flag is
 * what makes Play, close and the back key refuse during the opening and the chest.
 */
#include "events/UITheTowerOfLevelsPopup.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "analytics/LevelDataHelper.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/IIslandScene.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "events/EventChestGrants.h"
#include "events/UITowerOfLevelsRewardPopup.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/RewardPieces.h"
#include "ui/UIGameController.h"
#include "ui/WindowFrame.h"

namespace {

constexpr const char* kOwner = "[x] UITheTowerOfLevelsPopup >> ";
constexpr const char* kChestSkeleton = "TowerOfLevelsChest";
constexpr float kHeight = 1700;
constexpr float kMark = 90;
// The map's column: checkpoints climb from the bottom, left and right in turn.
constexpr float kMapBottom = 330;
// Checkpoint i is centred at 330 + 105 * i, so the first sits at 330 and the chest mark, index 10,
// at 1380.
constexpr float kMapStep = 105;

UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

StorageController& Storage() {
    return *Core::Instance()->StorageController();
}

}  // namespace

void UITowerOfLevelsMapCheckpoint::ActivateCheckpoint(bool state) {
    if (_activeCheckpoint) _activeCheckpoint->SetActive(state);
    for (const auto& piece : _pathPieces)
        if (piece) piece->SetActive(state);
}

void UITheTowerOfLevelsPopup::BuildTemplate(Engine::GameObject& root, UITheTowerOfLevelsPopup& popup) {
    // The skeleton is registered under its name before SetSkeletonData asks for it below, with the
    // same animation name that WaitForTime plays.
    RegisterChestSkeleton(kChestSkeleton, kChestAnimation, kChestSeconds);
    WindowFrame::Frame(root, kWindowName, kHeight);
    WindowFrame::Title(root, "TowerOfLevels.Title");
    WindowFrame::Band(root, "FloorWord", "TowerOfLevels.Floor", WindowFrame::kUnderTitle, 260, 0, 0.55f)
        ->SetAlignment(Engine::UI::TextAnchor::MiddleRight);
    popup._floorNumberText =
        WindowFrame::Band(root, "FloorNumber", {}, WindowFrame::kUnderTitle, 260, 0.57f, 1);
    popup._floorNumberText->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    Engine::GameObject* map = Child(root, "Map", {0, 0}, {1, 1});
    for (int i = 0; i < kCheckpoints; ++i) {
        // Even indexes stand at 35% of the width and odd ones at 65%; the last, index 10, is the
        // chest mark in the middle.
        const float x = i == kFloorLevels ? 0.5f : (i % 2 == 0 ? 0.35f : 0.65f);
        const float y = kMapBottom + kMapStep * static_cast<float>(i);
        Engine::GameObject* object = Child(*map, "Checkpoint" + std::to_string(i + 1), {x, 0}, {x, 0},
                                           {-kMark / 2, y - kMark / 2}, {kMark / 2, y + kMark / 2});
        Picture(*object, i == kFloorLevels ? "TowerOfLevels_ChestMark" : "TowerOfLevels_Checkpoint");
        auto* checkpoint = object->AddComponent<UITowerOfLevelsMapCheckpoint>();
        checkpoint->_activeCheckpoint = Child(*object, "Active", {0, 0}, {1, 1}, {8, 8}, {-8, -8});
        Picture(*checkpoint->_activeCheckpoint, "TowerOfLevels_CheckpointLit");
        // The first checkpoint has nothing before it, so it gets no path. The others get a piece
        // that reaches 15 below their lower edge, the gap left by marks 90 tall set 105 apart.
        if (i > 0) {
            Engine::GameObject* path =
                Child(*object, "Path", {0.5f, 0}, {0.5f, 0}, {-6, -kMapStep + kMark}, {6, 0});
            Picture(*path, "TowerOfLevels_Path");
            checkpoint->_pathPieces.emplace_back(path);
        }
        popup._checkpoints.emplace_back(checkpoint);
    }
    const float chestY = kMapBottom + kMapStep * kFloorLevels;
    Engine::GameObject* chest =
        Child(*map, "Chest", {0.5f, 0}, {0.5f, 0}, {-140, chestY - 40}, {140, chestY + 200});
    Picture(*chest, "TowerOfLevels_Chest");
    popup._chestAnimation = chest->AddComponent<Engine::SkeletonAnimation>();
    popup._chestAnimation->SetSkeletonData(kChestSkeleton);
    Engine::UI::Button* play = WindowFrame::Buttons(
        root, popup, "TowerOfLevels.Play",
        [](UIBaseWindow& window) { static_cast<UITheTowerOfLevelsPopup&>(window).ClickOnPlayButton(); },
        [](UIBaseWindow& window) { window.CloseWindow(); });
    // The button's object is kept because UpdatePath hides it on a complete floor and OpenWindow
    // shows it again.
    popup._playButton = &play->gameObject();
}

// Collects every level from 50 to the cap, shuffles them and keeps at most ten, so no level
// repeats within one list. A cap of 80 gives 31 candidates cut to 10; a cap of 55 logs an error
// and returns all six; a cap below 50 returns an empty list.
std::vector<int> UITheTowerOfLevelsPopup::DrawFloorNumbers(int maxBubblesLevel) {
    std::vector<int> pool;
    for (int level = kFirstLevel; level <= maxBubblesLevel; ++level) pool.push_back(level);
    if (pool.size() < static_cast<std::size_t>(kFloorLevels))
        Engine::Debug::LogError(kOwner + std::string("the level cap ") + std::to_string(maxBubblesLevel) +
                                " leaves " + std::to_string(pool.size()) +
                                " levels from 50 for a floor of 10");
    // Works from the last place down, swapping each with a random place at or before it, so that
    // the whole pool is mixed before the cut.
    for (std::size_t i = pool.size(); i > 1; --i)
        std::swap(pool[i - 1], pool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(i)))]);
    // The smaller of the two sizes is used because resize would pad a short pool with zeros, which
    // are not levels of the floor.
    pool.resize(std::min(pool.size(), static_cast<std::size_t>(kFloorLevels)));
    return pool;
}

void UITheTowerOfLevelsPopup::OpenWindow() {
    // Locked before anything else, so that Play and close are refused until the opening has
    // finished.
    cantCloseWindow = true;
    if (UIGameController* hud = Hud()) hud->HideHUD();
    if (_playButton) _playButton->SetActive(true);
    if (_chestAnimation) _chestAnimation->gameObject().SetActive(false);
    // UpdatePath only switches checkpoints on, so marks left from an earlier opening have to be
    // cleared first.
    for (const auto& checkpoint : _checkpoints)
        if (checkpoint) checkpoint->ActivateCheckpoint(false);
    UpdatePath();
    // The completion may run later than this call, so it holds a Ref and tests it before touching
    // the window.
    const Engine::Ref<UITheTowerOfLevelsPopup> self(this);
    UIPopupWindow::OpenWindow([self] {
        // A complete floor's chest keeps the window until it closes it.
        if (self && self->_currentLevel < kFloorLevels) self->cantCloseWindow = false;
    });
    // Without an opening effect the window is open at once.
    if (IsWindowCompletelyOpen() && _currentLevel < kFloorLevels) cantCloseWindow = false;
}

void UITheTowerOfLevelsPopup::UpdatePath() {
    const ProgressData& progress = *Storage().Progress();
    if (_floorNumberText) _floorNumberText->SetText(std::to_string(progress.TowerOfLevels_CurrentFloor));
    _currentLevel = progress.TowerOfLevels_CurrentProgress;
    // The checkpoint after the won ones is lit too: progress 0 lights index 0, and progress 10
    // lights all eleven, chest mark included. The min keeps a larger progress inside the list, and
    // an empty list gives -1, so the loop does not run.
    const int lit = std::min(_currentLevel, static_cast<int>(_checkpoints.size()) - 1);
    for (int i = 0; i <= lit; ++i)
        if (_checkpoints[static_cast<std::size_t>(i)])
            _checkpoints[static_cast<std::size_t>(i)]->ActivateCheckpoint(true);
    Engine::Debug::Log(kOwner + std::string("floor ") + std::to_string(progress.TowerOfLevels_CurrentFloor) +
                       ", " + std::to_string(std::min(_currentLevel, kFloorLevels)) + " of " +
                       std::to_string(kFloorLevels) + " won");
    // The rest is for a complete floor only: Play gives way to the chest, and "passed" is sent at
    // each opening that finds the floor complete.
    if (_currentLevel < kFloorLevels) return;
    if (_playButton) _playButton->SetActive(false);
    StartRoutine(WaitForTime());
    SpecialEventAnalytics("passed");
}

// Holds the window locked for the wait and the chest's animation, then closes it into the reward
// window. If there is no chest or no animation entry, the length stays 0 and the close follows
// right after the first wait.
Engine::Routine UITheTowerOfLevelsPopup::WaitForTime() {
    cantCloseWindow = true;
    if (_chestAnimation) _chestAnimation->gameObject().SetActive(false);
    co_await Engine::WaitForSeconds(kChestWait);
    float length = 0;
    if (_chestAnimation) {
        _chestAnimation->gameObject().SetActive(true);
        if (auto entry = _chestAnimation->animationState().SetAnimation(0, kChestAnimation, false))
            length = entry->duration();
    }
    co_await Engine::WaitForSeconds(length);
    cantCloseWindow = false;
    // CloseWindowWithAction does not test cantCloseWindow itself; the refusals are in CloseWindow,
    // OnBackKey and ClickOnPlayButton.
    CloseWindowWithAction(&UITheTowerOfLevelsPopup::OpenRewardPopup);
}

void UITheTowerOfLevelsPopup::OpenRewardPopup() {
    UIGameController* hud = Hud();
    auto* chest = hud ? hud->GetWindow<UITowerOfLevelsRewardPopup>() : nullptr;
    if (!chest) return;
    // The rewards are rolled before the opening, since the reward window's OpenWindow reports the
    // ones already set.
    chest->SetData();
    chest->OpenWindow();
}

void UITheTowerOfLevelsPopup::ClickOnPlayButton() {
    if (cantCloseWindow) return;
    CloseWindow();
    ProgressData& progress = *Storage().Progress();
    GameController& game = *Core::Instance()->GameController();
    // The list is drawn once and saved, so reopening the map keeps the same levels until the
    // floor's reward clears them.
    if (progress.TowerOfLevels_Numbers.empty()) {
        progress.TowerOfLevels_Numbers = DrawFloorNumbers(game.GameSettings().maxBubblesLevel);
        std::string drawn;
        for (int number : progress.TowerOfLevels_Numbers)
            drawn += (drawn.empty() ? "" : ", ") + std::to_string(number);
        Engine::Debug::Log(kOwner + std::string("floor ") +
                           std::to_string(progress.TowerOfLevels_CurrentFloor) + " levels: " + drawn);
        Storage().SaveAll();
    }
    const std::vector<int>& numbers = progress.TowerOfLevels_Numbers;
    // This also guards the remainder below against a zero size. With ten numbers, progress 3 picks
    // index 3; with six numbers, progress 7 picks 7 % 6 = 1.
    if (numbers.empty()) return;
    // A short list (a cap below 59) plays its levels again in turn.
    game.advancedLevelNum = numbers[static_cast<std::size_t>(std::max(_currentLevel, 0)) % numbers.size()];
    if (game.GetHearts() > 0) {
        Storage().SaveAll();
        // Sent after advancedLevelNum is set, because the "update" event reports that number.
        SpecialEventAnalytics("update");
        Callback_CanStartBubbleLevel();
        return;
    }
    // With no hearts the start is left to the lives offer. Its callback captures nothing from this
    // window and reads the level already stored in the game controller.
    if (IIslandScene* island = Core::Instance()->Service<IIslandScene>())
        island->OfferMoreLives(
            [] { Core::Instance()->GameController()->TryStartGame(&Callback_CanStartBubbleLevel); });
}

// Marks the run as a tower level and copies the chosen number into LevelId before starting. Both
// the direct start and the lives offer end here, so advancedLevelNum must be set by then.
void UITheTowerOfLevelsPopup::Callback_CanStartBubbleLevel() {
    Core::Instance()->isAdvancedLevels = true;
    GameController& game = *Core::Instance()->GameController();
    game.LevelType = AdvancedType::TheTowerOfLevels;
    game.LevelId = game.advancedLevelNum;
    game.StartBubbleLevel();
}

void UITheTowerOfLevelsPopup::CloseWindow() {
    if (cantCloseWindow) return;
    CloseWindowWithAction({});
}

// Releases the HUD's opening guard and shows the HUD as the close begins, then runs the action and
// destroys the window in the completion.
void UITheTowerOfLevelsPopup::CloseWindowWithAction(std::function<void()> action) {
    UIGameController::ReleaseOpeningGuard();
    if (UIGameController* hud = Hud()) hud->ShowHUD();
    UIBaseWindow::CloseWindow([action = std::move(action)] {
        // Plain closes pass an empty function, and calling one would throw.
        if (action) action();
        DestroyIslandWindow<UITheTowerOfLevelsPopup>();
    });
}

UIBaseWindow::BackKey UITheTowerOfLevelsPopup::OnBackKey() {
    // While locked, the key is reported as taken although nothing closes.
    if (cantCloseWindow) return BackKey::Taken;
    CloseWindow();
    return BackKey::Closed;
}

void UITheTowerOfLevelsPopup::SpecialEventAnalytics(const std::string& action) const {
    const ProgressData& progress = *Storage().Progress();
    // "update" carries the tower level about to be played, "passed" the main level's id, and any
    // other action 0.
    const int levelId = action == "update"   ? Core::Instance()->GameController()->advancedLevelNum
                        : action == "passed" ? Norvanes::Analytics::LevelDataHelper::Get_LevelId_Main()
                                             : 0;
    SendEventChestSpecial(
        kTaskId, action, kTypeId,
        ProgressData::TowerOfLevels_MaxLevelsInFloor - progress.TowerOfLevels_CurrentProgress, {}, levelId);
}
