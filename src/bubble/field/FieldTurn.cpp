#include "bubble/field/FieldController.h"

// The end of a turn after the pop wave, the field's scrolling and the initial scroll of a level start.

void FieldController::DropCadr() {}

void FieldController::MoveField() {}

void FieldController::MoveFieldMethod(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void FieldController::MoveComplete() {}

void FieldController::MoveAfterApplyNewItem(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void FieldController::WaitForUpdateTarget() {}

void FieldController::InitialMove(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

float FieldController::ScrollTarget(bool /*withCS*/) const {
    return 15;
}
