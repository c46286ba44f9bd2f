#include "bubble/mechanics/PerMoveKind.h"

#include "bubble/field/FieldController.h"

namespace Bubble::Mechanics::Logic {

void PerMoveKind::HookFieldMove(std::function<void()> handler) {
    FieldController* field = FieldController::Instance();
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

}  // namespace Bubble::Mechanics::Logic
