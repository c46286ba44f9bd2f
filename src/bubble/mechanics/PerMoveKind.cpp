/*
 * Ties a per-move reaction to the life of its layer: one registration at a time on the field's
 * move event, dropped on request and before either form of destruction reaches the base.
 */
#include "bubble/mechanics/PerMoveKind.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"

namespace Bubble::Mechanics::Logic {

void PerMoveKind::Subscribe(std::function<void()> handler) {
    FieldController* field = FieldController::Instance();
    // A nonzero id means a handler is already registered; a second one would overwrite the id
    // needed to unsubscribe the first.
    if (!field || moveHandler_) return;
    moveHandler_ = field->OnFieldMoveComplete.Subscribe(std::move(handler));
}

void PerMoveKind::UnhookFieldMove() {
    if (!moveHandler_) return;
    if (FieldController* field = FieldController::Instance())
        field->OnFieldMoveComplete.Unsubscribe(moveHandler_);
    moveHandler_ = 0;
}

void PerMoveKind::Destroy(std::function<void()> OnComplete) {
    UnhookFieldMove();
    MechanicBase::Destroy(std::move(OnComplete));
}

void PerMoveKind::Destroy(std::function<void()> OnComplete, bool fromFall) {
    UnhookFieldMove();
    MechanicBase::Destroy(std::move(OnComplete), fromFall);
}

bool CellAmong(const Mechanic* layer, const std::vector<FieldItem*>& cells) {
    const FieldItem* item = layer ? layer->Item() : nullptr;
    return item && std::find(cells.begin(), cells.end(), item) != cells.end();
}

}  // namespace Bubble::Mechanics::Logic
