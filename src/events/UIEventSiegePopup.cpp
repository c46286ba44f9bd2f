/*
 * Draws the siege's road of checkpoints and decides on each opening whether the player plays on or
 * receives a chest. OpenWindow copies the saved progress into siegeLevel, and the button, the lit
 * checkpoints and the chest choice all follow from that copy. When a chest opens, WaitForTime
 * locks the window, plays the animation and closes into the reward window with that level.
 * Otherwise the play button passes progress and day to the game controller and starts a level, or
 * offers lives first when there are none.
 */
#include "events/UIEventSiegePopup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "analytics/LevelDataHelper.h"
#include "analytics/QuestAnalytics.h"
#include "analytics/backoffice/Quest_Event.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/IIslandScene.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "events/EventChestGrants.h"
#include "events/UIBanditRewardPopup.h"
#include "tutorial/FUESystem.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/RewardPieces.h"
#include "ui/UIGameController.h"
#include "ui/WindowFrame.h"

namespace {

constexpr const char* kOwner = "[x] UIEventSiegePopup >> ";
constexpr const char* kChestSkeletons[] = {"SiegeChestThird", "SiegeChestFifth"};
constexpr float kHeight = 1500;
constexpr float kMark = 110;
// The map's road: checkpoints climb from the bottom, left and right in turn.
constexpr float kMapBottom = 360;
// Checkpoint centres start at 360 and rise by 170, so the fifth stands at 360 + 4 * 170 = 1040,
// within the window's height of 1500.
constexpr float kMapStep = 170;

UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

}  // namespace

void UIEventSiegePopup::BuildTemplate(Engine::GameObject& root, UIEventSiegePopup& popup) {
    // Registered first, because the chests below refer to these skeletons by name.
    for (const char* skeleton : kChestSkeletons)
        RegisterChestSkeleton(skeleton, kChestAnimation, kChestSeconds);
    WindowFrame::Frame(root, kWindowName, kHeight);
    WindowFrame::Title(root, "Siege.Title");
    WindowFrame::Band(root, "Text", "Siege.Text", WindowFrame::kUnderTitle, WindowFrame::kUnderTitle + 90);
    Engine::GameObject* map = Child(root, "Map", {0, 0}, {1, 1});
    for (int i = 0; i < kCheckpoints; ++i) {
        // Counting from 0, even checkpoints stand at 0.3 of the width and odd ones at 0.7. The
        // chest code below repeats this rule with levels counted from 1, so the two must change
        // together.
        const float x = i % 2 == 0 ? 0.3f : 0.7f;
        const float y = kMapBottom + kMapStep * static_cast<float>(i);
        Engine::GameObject* object = Child(*map, "Checkpoint" + std::to_string(i + 1), {x, 0}, {x, 0},
                                           {-kMark / 2, y - kMark / 2}, {kMark / 2, y + kMark / 2});
        Picture(*object, "Siege_Checkpoint");
        auto* checkpoint = object->AddComponent<UISiegeMapCheckpoint>();
        checkpoint->_activeCheckpoint = Child(*object, "Active", {0, 0}, {1, 1}, {10, 10}, {-10, -10});
        Picture(*checkpoint->_activeCheckpoint, "Siege_CheckpointLit");
        // The piece leads up from the checkpoint before; the first one's from the village gate.
        Engine::GameObject* path =
            Child(*object, "Path", {0.5f, 0}, {0.5f, 0}, {-8, -kMapStep + kMark}, {8, 0});
        // The piece reaches from -170 + 110 = -60 up to 0 at the mark's lower edge, which is the
        // vertical gap between two marks.
        Picture(*path, "Siege_Path");
        checkpoint->_pathPiece = path;
        // Starts unlit; UpdatePath lights the reached ones at each opening.
        checkpoint->ActivateCheckpoint(false);
        popup._checkpoints.emplace_back(checkpoint);
    }
    // The chests stand beside the third and the fifth checkpoint.
    for (std::size_t k = 0; k < popup._chestAnimations.size(); ++k) {
        const int level = k == 0 ? 3 : 5;
        const float x = level % 2 == 1 ? 0.3f : 0.7f;
        const float side = x < 0.5f ? 1 : -1;
        const float y = kMapBottom + kMapStep * static_cast<float>(level - 1);
        // The chest is 180 wide and stands on the inner side of its mark. At 0.3 the side is 1 and
        // it spans 80 to 260 right of the anchor; at 0.7 it would span 260 to 80 left of it.
        // Levels 3 and 5 are both odd, so both take the first case.
        const float left = side * 170 - 90;
        Engine::GameObject* chest = Child(*map, k == 0 ? "ChestThird" : "ChestFifth", {x, 0}, {x, 0},
                                          {left, y - 80}, {left + 180, y + 80});
        Picture(*chest, k == 0 ? "Siege_ChestThird" : "Siege_ChestFifth");
        popup._chestAnimations[k] = chest->AddComponent<Engine::SkeletonAnimation>();
        popup._chestAnimations[k]->SetSkeletonData(kChestSkeletons[k]);
        chest->SetActive(false);
    }
    // The second handler calls the virtual CloseWindow, so it respects cantCloseWindow just as the
    // back key does.
    Engine::UI::Button* play = WindowFrame::Buttons(
        root, popup, "Siege.Play",
        [](UIBaseWindow& window) { static_cast<UIEventSiegePopup&>(window).ClickOnPlayButton(); },
        [](UIBaseWindow& window) { window.CloseWindow(); });
    popup._buttonPlay = &play->gameObject();
}

bool UIEventSiegePopup::IsChestDue(int progress) {
    // Goes through Core and not through the cached pointer, so the answer does not depend on
    // OpenWindow having run.
    const ProgressData& saved = *Core::Instance()->StorageController()->Progress();
    return (progress == 3 && !saved.AssaultOnTheVillage_IsThirdLevelCompleted) ||
           (progress == 5 && !saved.AssaultOnTheVillage_IsFifthLevelCompleted);
}

void UIEventSiegePopup::OpenWindow() {
    if (!_gameController) _gameController = Core::Instance()->GameController();
    if (!_storageController) _storageController = Core::Instance()->StorageController();
    for (const auto& checkpoint : _checkpoints)
        if (checkpoint) checkpoint->Init();
    FUE::FUESystem::StartTutorial("tutorial_13", {});
    // One copy for the whole opening: the button, the path and WaitForTime all use this value,
    // even if the save changes meanwhile.
    siegeLevel = _storageController->Progress()->AssaultOnTheVillage_CurrentProgress;
    // Cleared before UpdatePath, whose routine may set it. The other way round, the reset could
    // undo the lock while a chest is opening.
    cantCloseWindow = false;
    CheckButtonPlayState();
    UpdatePath();
    UIPopupWindow::OpenWindow();
}

void UIEventSiegePopup::CheckButtonPlayState() {
    // With a chest due the button is hidden and disabled, so the next level cannot be started
    // before the chest is taken. Progress 3 with the third chest untaken is such a case; progress
    // 4 leaves the button usable.
    const bool due = (siegeLevel == REWARD_LEVEL_A || siegeLevel == REWARD_LEVEL_B) && IsChestDue(siegeLevel);
    if (!_buttonPlay) return;
    _buttonPlay->SetActive(!due);
    if (auto* button = _buttonPlay->GetComponent<Engine::UI::Button>()) button->SetInteractable(!due);
}

void UIEventSiegePopup::UpdatePath() {
    const ProgressData& progress = *_storageController->Progress();
    // Progress 3 lights the checkpoints with indexes 0 to 2. The minimum keeps the loop inside the
    // list if the progress is larger than the road.
    const int lit = std::min(siegeLevel, static_cast<int>(_checkpoints.size()));
    for (int i = 0; i < lit; ++i)
        if (_checkpoints[static_cast<std::size_t>(i)])
            _checkpoints[static_cast<std::size_t>(i)]->ActivateCheckpoint(true);
    const bool thirdTaken = progress.AssaultOnTheVillage_IsThirdLevelCompleted;
    // The third chest is on the map once it is behind the player: at progress 4, or at 3 when
    // already taken. At 3 and untaken it stays hidden until WaitForTime opens it.
    if (_chestAnimations[0])
        _chestAnimations[0]->gameObject().SetActive(siegeLevel > 3 || (siegeLevel == 3 && thirdTaken));
    const bool chestOpens = (siegeLevel == 3 && !thirdTaken) || siegeLevel == 5;
    Engine::Debug::Log(Engine::Text::Format("{0}progress {1}, {2}", kOwner, siegeLevel,
                                            chestOpens ? "a chest opens" : "play on"));
    if (chestOpens) StartRoutine(WaitForTime());
}

Engine::Routine UIEventSiegePopup::WaitForTime() {
    // Locked until the animation has ended; meanwhile play, close and the back key do nothing.
    cantCloseWindow = true;
    if (_chestAnimations[1]) _chestAnimations[1]->gameObject().SetActive(false);
    co_await Engine::WaitForSeconds(kChestWait);
    // A level without a chest gives -1, which skips the animation and keeps the index out of the
    // array.
    const int index = siegeLevel == REWARD_LEVEL_A ? 0 : siegeLevel == REWARD_LEVEL_B ? 1 : -1;
    if (index >= 0 && _chestAnimations[static_cast<std::size_t>(index)]) {
        Engine::SkeletonAnimation& chest = *_chestAnimations[static_cast<std::size_t>(index)];
        chest.gameObject().SetActive(true);
        // Without an animation entry the length is 0 and the close follows with no further delay.
        float length = 0;
        if (auto entry = chest.animationState().SetAnimation(0, kChestAnimation, false))
            length = entry->duration();
        co_await Engine::WaitForSeconds(length);
    }
    cantCloseWindow = false;
    // Copied for the callback, so that it holds a plain number and not a pointer to this window.
    const int level = siegeLevel;
    CloseWindow([level] {
        UIGameController* hud = Hud();
        auto* reward = hud ? hud->GetWindow<UIBanditRewardPopup>() : nullptr;
        if (!reward) return;
        // Before OpenWindow, which works with the chest and the pack chosen here.
        reward->SetData(level);
        reward->OpenWindow();
    });
}

void UIEventSiegePopup::ClickOnPlayButton() {
    if (cantCloseWindow) return;
    // Closes as a popup: the opener's callback is dropped and the window stays.
    UIPopupWindow::CloseWindow();
    ProgressData& progress = *_storageController->Progress();
    _gameController->advancedLevelNum = progress.AssaultOnTheVillage_CurrentProgress;
    // The day counts from 1: a saved 0 becomes 1 before idOfTrick takes it, and a saved 3 is
    // passed on as 3.
    if (progress.AssaultOnTheVillage_CurrentDayInAssault == 0)
        progress.AssaultOnTheVillage_CurrentDayInAssault = 1;
    _gameController->idOfTrick = progress.AssaultOnTheVillage_CurrentDayInAssault;
    if (_gameController->GetHearts() > 0) {
        _storageController->SaveAll();
        EventQuestAnalytics();
        Callback_CanStartBubbleLevel();
        return;
    }
    if (IIslandScene* island = Core::Instance()->Service<IIslandScene>())
        island->OfferMoreLives(
            [] { Core::Instance()->GameController()->TryStartGame(&Callback_CanStartBubbleLevel); });
}

void UIEventSiegePopup::Callback_CanStartBubbleLevel() {
    // Also runs as a bare callback, so it reaches everything through Core and uses no window. The
    // advanced flag and LevelType are set before the id is looked up: the helper takes no argument
    // and can only go by shared state.
    Core::Instance()->isAdvancedLevels = true;
    UIGameController::ReleaseOpeningGuard();
    GameController& game = *Core::Instance()->GameController();
    game.LevelType = AdvancedType::Bandit;
    game.LevelId = Norvanes::Analytics::LevelDataHelper::Get_LevelId_ByLevelType();
    game.StartBubbleLevel();
}

void UIEventSiegePopup::EventQuestAnalytics() {
    // The start of a level has no coins to report, so the second argument is empty; the reward
    // window fills it when a chest is passed.
    Norvanes::Analytics::EventQuestAnalytics_Siege(
        Norvanes::Analytics::BackOfficeAnalytics::QuestTaskActionIDs::PLAY, {});
}

// UpdatePath lights checkpoints but does not put any out, so each close has to, or a new run would
// open with the old road still lit.
void UIEventSiegePopup::SwitchOffCheckpoints() {
    for (const auto& checkpoint : _checkpoints)
        if (checkpoint) checkpoint->ActivateCheckpoint(false);
}

void UIEventSiegePopup::CloseWindow() {
    if (cantCloseWindow) return;
    UIGameController::ReleaseOpeningGuard();
    SwitchOffCheckpoints();
    UIBaseWindow::CloseWindow([] { DestroyIslandWindow<UIEventSiegePopup>(); });
}

// Does not test cantCloseWindow, unlike the form without a callback; WaitForTime clears the lock
// itself before coming here.
void UIEventSiegePopup::CloseWindow(std::function<void()> onComplete) {
    UIGameController::ReleaseOpeningGuard();
    // A checked reference instead of a plain pointer, because the window may be gone when the
    // callback runs.
    const Engine::Ref<UIEventSiegePopup> self(this);
    UIBaseWindow::CloseWindow([self, onComplete = std::move(onComplete)] {
        if (self) self->SwitchOffCheckpoints();
        // Runs before this window is destroyed, so the reward window is already being opened when
        // the map goes.
        if (onComplete) onComplete();
        DestroyIslandWindow<UIEventSiegePopup>();
    });
}

UIBaseWindow::BackKey UIEventSiegePopup::OnBackKey() {
    // The key counts as handled while a chest opens, though nothing closes.
    if (cantCloseWindow) return BackKey::Taken;
    CloseWindow();
    return BackKey::Closed;
}
