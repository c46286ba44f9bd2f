/*
 * Pauses the running level behind a menu and carries out the player's choice there. Opening pauses
 * the session before it fills in the title, goal row and switches. Continue closes the window and
 * lets the session go on, while Restart and Home share LeaveThrough, which hands over to another
 * window without continuing the session. The closes end in DestroyWindow through a callback, so
 * the HUD removes the window only after its close has finished.
 */
#include "bubble/level/UIPauseWindow.h"

#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/UICollectTaskInfo.h"
#include "bubble/level/UIQuitLevelWindow.h"
#include "bubble/level/UITryLevelAgainWindow.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/UISettingsWindow.h"

namespace {

using Bubble::Target::TargetType;

HUDController* Hud() {
    return HUDController::HasInstance() ? HUDController::Instance() : nullptr;
}

GameController* Game() {
    return Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
}

AudioManager* AudioManagerOrNone() {
    return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
}

// A switch's change: the level's source follows at once and the audio manager stores the choice.
void Switch(bool on, Engine::AudioSource* source, void (AudioManager::*store)(bool, bool),
            const std::string& what) {
    // One body serves both switches: `store` points to the AudioManager method that keeps the
    // choice. The source may be null when no session exists, and the choice is stored even then.
    if (on) {
        if (source) source->SetVolume(1);
        if (AudioManager* audio = AudioManagerOrNone()) (audio->*store)(true, true);
        Engine::Debug::LogError(what + " ON");
    } else {
        Engine::Debug::LogError(what + " OFF");
        if (AudioManager* audio = AudioManagerOrNone()) (audio->*store)(false, true);
        if (source) source->SetVolume(0);
    }
}

}  // namespace

void UIPauseWindow::OpenWindow() {
    // Shown or hidden at each opening, so the template's own state does not decide who sees the
    // test button.
    if (Core::HasInstance() && testButton) testButton->SetActive(UISettingsWindow::AreTestControlsAllowed());
    if (SessionAssistant* session = SessionAssistant::Instance()) session->PauseSession(false);
    SetTittle();
    // Cleared before the goal is added, so that rows do not pile up when the window is opened more
    // than once.
    UICollectTaskInfo::ClearRows(levelTasksContainer.Get());
    if (const FieldController* field = FieldController::Instance(); field && field->Target)
        SetTargets(field->Target->TargetType());
    if (HUDController* hud = Hud()) {
        hud->ShowTopPanel(false);
        hud->ShowHeader(true);
    }
    UIBaseWindow::OpenWindow();
    if (const AudioManager* audio = AudioManagerOrNone()) {
        // Set without notifying, because a normal change would call the switch handlers and store
        // a choice the player never made.
        if (muteMusic) muteMusic->SetIsOnWithoutNotify(audio->IsMusicOn());
        if (muteSound) muteSound->SetIsOnWithoutNotify(audio->IsSoundOn());
    }
}

void UIPauseWindow::SetTittle() {
    const SessionAssistant* session = SessionAssistant::Instance();
    // Without a label or a session the title keeps the text it had.
    if (!levelNum || !session) return;
    if (session->type != AdvancedType::TheTowerOfLevels) {
        // The try-again window builds this text, so both windows name a level in the same way.
        levelNum->SetText(UITryLevelAgainWindow::LevelTitle(*session, Game()));
        return;
    }
    StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
    // Progress counts floors from zero and the title from one: a stored 0 gives 1 and 10 to the
    // format, a stored 4 gives 5 and 10. Missing storage counts as 0.
    const int floor = storage ? storage->Progress()->TowerOfLevels_CurrentProgress : 0;
    levelNum->SetText(
        Engine::Text::Format(Language::Get("AnvancedGoalsPopup.Title", "UI"), floor + 1, kTowerFloors));
}

void UIPauseWindow::SetTargets(TargetType type) {
    const int kind = static_cast<int>(type);
    // GoalCount may give no value for a kind; then no row is added.
    if (const auto task = UICollectTaskInfo::GoalCount(kind))
        SetTaskPresetToContainer(kind, task->first, task->second);
}

void UIPauseWindow::SetTaskPresetToContainer(int id, int count, int need) {
    if (UICollectTaskInfo* row =
            UICollectTaskInfo::AddRow(levelTaskTemplate.Get(), levelTasksContainer.Get(), id))
        row->SetData(count, need);
}

void UIPauseWindow::MuteSound() {
    const SessionAssistant* session = SessionAssistant::Instance();
    // A missing toggle reads as off. The session supplies the level's own sound source, so the
    // change is heard without leaving the pause.
    Switch(muteSound && muteSound->isOn(), session ? session->sound.Get() : nullptr,
           &AudioManager::SwitchSound, "Sound");
}

void UIPauseWindow::MuteMusic() {
    const SessionAssistant* session = SessionAssistant::Instance();
    Switch(muteMusic && muteMusic->isOn(), session ? session->music.Get() : nullptr,
           &AudioManager::SwitchMusic, "Music");
}

void UIPauseWindow::Continue() {
    // This only starts the close; the HUD panels and the session are switched back right away
    // instead of waiting for its end.
    CloseWindow();
    if (HUDController* hud = Hud()) {
        hud->ShowTopPanel(true);
        hud->ShowHeader(false);
    }
    if (SessionAssistant* session = SessionAssistant::Instance()) session->ContinueSession();
}

void UIPauseWindow::RestartLevel() {
    // The HUD is looked up when the callback runs, at the end of the close, and not when the
    // button is pressed.
    LeaveThrough([] {
        if (HUDController* hud = Hud())
            if (auto* again = hud->GetWindow<UITryLevelAgainWindow>()) again->OpenWindow();
    });
}

void UIPauseWindow::GoToLocation() {
    LeaveThrough([] {
        if (HUDController* hud = Hud())
            if (auto* quit = hud->GetWindow<UIQuitLevelWindow>()) quit->OpenWindow();
    });
}

// `next` is called without a test, so callers must pass a function that is not empty. When the
// level ends here for lack of hearts, `next` is dropped.
void UIPauseWindow::LeaveThrough(std::function<void()> next) {
    if (HUDController* hud = Hud()) hud->ShowHeader(false);
    GameController* game = Game();
    // Only a negative count ends the level: with 0 hearts the next window still opens.
    if (game && game->GetHearts() < 0) {
        // The session is ended before the game leaves the level.
        if (SessionAssistant* session = SessionAssistant::Instance()) session->EndSession();
        CloseWindow();
        game->QuitBubblesLevel(false);
        return;
    }
    const Engine::Ref<UIPauseWindow> self(this);
    // `next` is moved into the callback because this method returns before the close ends. It runs
    // before DestroyWindow, so the following window is open by the time this one goes.
    UIBaseWindow::CloseWindow([self, next = std::move(next)] {
        next();
        if (self) self->DestroyWindow();
    });
}

void UIPauseWindow::CompleteLevel() {
    SessionAssistant* session = SessionAssistant::Instance();
    // The session ends and the field is emptied before the level is reported as complete, so play
    // cannot go on behind the result.
    if (session) session->EndSession();
    if (FieldController* field = FieldController::Instance()) field->ClearAll();
    CloseWindow();
    GameController* game = Game();
    // A game controller comes only from an existing Core, so the lines below use Core without
    // testing it.
    if (!game) return;
    game->CompleteBubblesLevel(nullptr);
    StorageController* storage = Core::Instance()->StorageController();
    // Advanced levels do not count towards the chest.
    if (storage && !Core::Instance()->isAdvancedLevels) ++storage->Progress()->currentLevelInChest;
    game->QuitBubblesLevel(false);
    // Saved last, so that the raised chest count and whatever the completion changed in the
    // progress are included.
    if (storage) storage->SaveAll();
}

void UIPauseWindow::CloseWindow() {
    const Engine::Ref<UIPauseWindow> self(this);
    UIBaseWindow::CloseWindow([self] {
        // The reference is tested because the window may already have been destroyed when the
        // close ends.
        if (self) self->DestroyWindow();
    });
}

void UIPauseWindow::DestroyWindow() {
    if (HUDController* hud = Hud()) hud->DestroyWindow<UIPauseWindow>();
}
