#include "bubble/field/FieldController.h"

// The goal quantities of the level's analytics, which the level run measures.

int FieldController::GetQuantityForGoal_Start() const {
    return _parts ? _parts->GoalQuantityAtStart() : 0;
}

int FieldController::GetQuantityForGoal_End() const {
    return _parts ? _parts->GoalQuantityAtEnd() : 0;
}
