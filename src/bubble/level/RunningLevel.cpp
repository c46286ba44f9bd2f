/*
 * Answers calls about the running level by looking up the field, session, HUD and tutorial anew
 * each time, keeping no state of its own. Most queries give false, an empty value or null when the
 * object they need is absent, while CloseAllOpenedWindow expects a HUD.
 */
#include "bubble/level/RunningLevel.h"

#include "bubble/field/FieldController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "tutorial/FUESystem.h"

bool RunningLevel::IsGoalReached() const {
    const FieldController* field = FieldController::Instance();
    return field && field->gun && field->gun->isCompleteTarget;
}

std::optional<int> RunningLevel::StepsLeft() const {
    const FieldController* field = FieldController::Instance();
    // An empty result means there is no gun to ask, which is different from 0 moves left.
    if (!field || !field->gun) return std::nullopt;
    return field->gun->StepsCount();
}

void RunningLevel::ResetDestroyedBubbles() {
    FieldController::DestroyBubblesCount = 0;
}

void RunningLevel::CloseAllOpenedWindow() {
    HUDController::Instance()->CloseAllOpenedWindow();
}

void RunningLevel::SaveAllCompletedTutorials() {
    if (FUE::Core::FUEManager* tutorial = FUE::FUESystem::FUEManager()) tutorial->SaveAllCompletedTutorials();
}

void RunningLevel::PauseForTutorial(bool pause, bool hideGun) {
    if (SessionAssistant* session = SessionAssistant::Instance()) {
        // The flag is turned round because PauseSession(true) leaves the gun visible: hideGun =
        // true passes false, and the gun is switched off.
        if (pause)
            session->PauseSession(!hideGun);
        else
            session->ContinueSession();
    }
    // A hold of its own, apart from the session's "pause": ContinueSession does not release
    // "tutorial", so it has to be released here.
    if (FieldController* field = FieldController::Instance()) {
        if (pause)
            field->Hold("tutorial");
        else
            field->Release("tutorial");
    }
}

bool RunningLevel::ShowTopPanel(bool show) {
    HUDController* hud = HUDController::HasInstance() ? HUDController::Instance() : nullptr;
    if (hud) hud->ShowTopPanel(show);
    // Tells whether there was a HUD to ask, not whether the panel is now visible.
    return hud;
}

Engine::Camera* RunningLevel::MainCamera() const {
    const SessionAssistant* session = SessionAssistant::Instance();
    return session ? session->mainCamera.Get() : nullptr;
}

void RunningLevel::AddBoosterToTutorial() {
    if (HUDController* hud = HUDController::HasInstance() ? HUDController::Instance() : nullptr)
        hud->AddBoosterToTutorial();
}

bool RunningLevel::IsABLevel() const {
    const FieldController* field = FieldController::Instance();
    return field && field->Is_AB_Level;
}
