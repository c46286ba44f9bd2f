#include "bubble/field/FieldController.h"

// Falling of unsupported cells: the support check, the anchors and the physical fall of each cell.

void FieldController::FreeItemsFall(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void FieldController::FreeItemsFallFromCS() {}

bool FieldController::AddToConnected(int /*line*/, int /*row*/) {
    return false;
}

void FieldController::FallDown(FieldItem& /*item*/) {}

void FieldController::FallDownFromKite(FieldItem& /*item*/) {}

void FieldController::FallAllItems(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void FieldController::FallAllItemsFromKite() {}
