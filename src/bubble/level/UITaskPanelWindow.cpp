/*
 * Introduces a level: the hero's start animation plays first, then the panel shows the goal until
 * a timer or a tap closes it. From the panel's opening until its close has ended, the field is
 * kept still by a hold named "task panel". Either way of closing also tries to start the level's
 * tutorial, and after a tap an active tutorial takes over the hold. The timer and the tap must not
 * both close the panel, so the tap stops the timer first.
 */
#include "bubble/level/UITaskPanelWindow.h"

#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/UICollectTaskInfo.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "engine/Log.h"
#include "tutorial/FUESystem.h"

namespace {

using Bubble::Target::TargetType;

HUDController* Hud() {
    return HUDController::HasInstance() ? HUDController::Instance() : nullptr;
}

// Read from the field's target; without a field or target the level counts as having no bandit.
bool IsBanditLevel() {
    const FieldController* field = FieldController::Instance();
    return field && field->Target && field->Target->TargetType() == TargetType::Bandit;
}

bool TutorialActive() {
    const FUE::Core::FUEManager* manager = FUE::FUESystem::FUEManager();
    return manager && manager->IsActive;
}

// The result is a language key and not display text. Bandit maps to "TargetType.BossFight", so the
// key cannot be built from the enum name. Other kinds give null, which SetTargets takes as nothing
// to show.
const char* DescriptionKey(TargetType type) {
    switch (type) {
        case TargetType::DestroyAllBubbles:
            return "TargetType.DestroyAllBubbles";
        case TargetType::Turtles:
            return "TargetType.Turtles";
        case TargetType::Kite:
            return "TargetType.Kite";
        case TargetType::Bandit:
            return "TargetType.BossFight";
    }
    return nullptr;
}

}  // namespace

// Only the introduction starts here. The base class opens the panel later, in Continue, once the
// hero's animation has ended.
void UITaskPanelWindow::OpenWindow() {
    HUDController* hud = Hud();
    SessionAssistant* session = SessionAssistant::Instance();
    if (hud) hud->PlayHero("Level Start", false);
    if (session) session->PlaySound("LevelStart", kSoundVolume);
    const bool bandit = IsBanditLevel();
    if (hud && hud->Bandit) {
        // Set in both cases, so that the bandit is hidden on levels with another goal.
        hud->Bandit->gameObject().SetActive(bandit);
        if (bandit) {
            hud->PlayBandit("Appear", false);
            if (session) session->PlaySound("BanditAppear", kSoundVolume);
            const Engine::Ref<HUDController> owner(hud);
            // The HUD may be gone when the animation ends, so it is held through a reference that
            // is tested first.
            hud->EndOfBanditAnimation("Appear", [owner] {
                if (owner) owner->PlayBandit("Idle", true);
            });
        }
    }
    const Engine::Ref<UITaskPanelWindow> self(this);
    const auto shown = [self] {
        if (self) self->Continue();
    };
    // Without a HUD there is no animation to wait for, and the panel opens at once.
    if (hud)
        hud->EndOfCharacterAnimation("Level Start", shown);
    else
        shown();
}

void UITaskPanelWindow::Continue() {
    FieldController* field = FieldController::Instance();
    // The name must match the one passed to Release later, in ReleaseField or HandFieldToTutorial.
    if (field) field->Hold("task panel");
    if (HUDController* hud = Hud()) {
        hud->PlayHero("Idle", true);
        if (IsBanditLevel()) hud->PlayBandit("Idle", true);
    }
    UIBaseWindow::OpenWindow();
    UICollectTaskInfo::ClearRows(levelTasksContainer.Get());
    if (field && field->Target) SetTargets(field->Target->TargetType());
    // A timer still running from an earlier opening would close this panel too soon.
    if (timer.IsRunning()) StopRoutine(timer);
    timer = StartRoutine(TimerToClosw([] { ReleaseField("its timer"); }));
}

void UITaskPanelWindow::SetTargets(TargetType type) {
    const char* key = DescriptionKey(type);
    // A kind without a description gets neither row nor text, and targetType keeps its former
    // value.
    if (!key) return;
    targetType = type;
    UICollectTaskInfo::AddRow(levelTaskTemplate.Get(), levelTasksContainer.Get(), static_cast<int>(type));
    if (taskDescription) taskDescription->SetText(Language::Get(key, "UI"));
}

// `onComplete` is taken by value, so it lives in the routine across the wait and is then copied
// into the close's callback.
Engine::Routine UITaskPanelWindow::TimerToClosw(std::function<void()> onComplete) {
    co_await Engine::WaitForSeconds(kShowSeconds);
    const Engine::Ref<UITaskPanelWindow> self(this);
    UIBaseWindow::CloseWindow([self, onComplete] {
        if (onComplete) onComplete();
        if (self) self->DestroyWindow();
    });
    // Runs as soon as the close has been requested, whereas after a tap the tutorial starts inside
    // the close's callback.
    StartLevelTutorial();
}

void UITaskPanelWindow::CloseWindowByButton() {
    // The tap's close replaces the timer's: a second close could release a field the tutorial holds.
    if (timer.IsRunning()) StopRoutine(timer);
    StartRoutine(WaitForClose());
}

Engine::Routine UITaskPanelWindow::WaitForClose() {
    // The close is put off to the end of the frame in which the tap came.
    co_await Engine::EndOfFrame();
    CloseWindow();
}

void UITaskPanelWindow::CloseWindow() {
    const Engine::Ref<UITaskPanelWindow> self(this);
    UIBaseWindow::CloseWindow([self] {
        // Must come before the test below, which would otherwise miss a tutorial that starts at
        // this very moment.
        StartLevelTutorial();
        if (TutorialActive())
            HandFieldToTutorial();
        else
            ReleaseField("a tap");
        if (self) self->DestroyWindow();
    });
}

void UITaskPanelWindow::DestroyWindow() {
    if (HUDController* hud = Hud()) hud->DestroyWindow<UITaskPanelWindow>();
}

// Needs no window, so the timer's callback can use it even when the panel is gone. `how` only goes
// into the log.
void UITaskPanelWindow::ReleaseField(const char* how) {
    FieldController* field = FieldController::Instance();
    if (!field) return;
    field->Release("task panel");
    Engine::Debug::Log(std::string("[x] UITaskPanelWindow >> closed by ") + how + "; the field is released");
}

void UITaskPanelWindow::HandFieldToTutorial() {
    if (FieldController* field = FieldController::Instance()) {
        // The tutorial's hold is taken before the panel's is given up, so the field is not free
        // for a moment between the two.
        field->Hold("tutorial");
        field->Release("task panel");
    }
    Engine::Debug::Log("[x] UITaskPanelWindow >> closed by a tap; the tutorial holds the field");
}

void UITaskPanelWindow::StartLevelTutorial() {
    // An active tutorial is left alone, so a second call does not start it again.
    if (TutorialActive() || !Core::HasInstance()) return;
    const GameController* game = Core::Instance()->GameController();
    const SessionAssistant* session = SessionAssistant::Instance();
    if (!game || !session) return;
    // Ordinary levels look up their tutorial by level number, bandit levels by the advanced number
    // with the flag set to true. Other advanced kinds start none.
    if (!session->isAdvancedLevels)
        FUE::FUESystem::StartCoreTutorial(game->GetBubblesLevel(), false);
    else if (session->type == AdvancedType::Bandit)
        FUE::FUESystem::StartCoreTutorial(game->advancedLevelNum, true);
}
