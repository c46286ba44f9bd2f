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

ILevelScene::LevelInPlay RunningLevel::InPlay() const {
    LevelInPlay level;
    if (const FieldController* field = FieldController::Instance()) {
        level.isABLevel = field->Is_AB_Level;
        level.stepsCount = field->LevelSettings.stepsCount;
        level.norvanesPower = field->LevelSettings.norvanesPower;
        level.goalQuantityAtEnd = field->GetQuantityForGoal_End();
    }
    const SessionAssistant* session = SessionAssistant::Instance();
    level.isTutorial = session && session->IsTutorial();
    return level;
}
