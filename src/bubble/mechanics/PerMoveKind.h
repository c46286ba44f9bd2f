#pragma once

#include <functional>
#include <vector>

#include "bubble/mechanics/MechanicBase.h"
#include "engine/Event.h"

class FieldItem;

namespace Bubble::Mechanics::Logic {

// A logic with a handler on the field's OnFieldMoveComplete, removed when its layer is destroyed.
class PerMoveKind : public MechanicBase {
public:
    void Destroy(std::function<void()> OnComplete) override;
    void Destroy(std::function<void()> OnComplete, bool fromFall) override;
    void UnhookFieldMove() override;

protected:
    // Registers the handler unless one is registered already.
    void HookFieldMove(std::function<void()> handler);

private:
    Engine::Subscription moveHandler_ = 0;
};

// The layer's cell is one of the cells (the result of a visibility query).
bool CellAmong(const Mechanic* layer, const std::vector<FieldItem*>& cells);

}  // namespace Bubble::Mechanics::Logic
