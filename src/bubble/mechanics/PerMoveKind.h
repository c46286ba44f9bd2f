#pragma once

#include <functional>
#include <memory>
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
    // Registers the kind's handler for the field's moves unless one is registered already. The handler runs
    // while the logic lives; with keepAlive the registration holds the logic until it is removed.
    template <class Kind>
    void HookFieldMove(void (Kind::*handler)(), bool keepAlive = false) {
        const Mechanic* wrapper = mech();
        if (!wrapper) return;
        const auto logic = std::static_pointer_cast<Kind>(wrapper->LogicPtr());
        if (keepAlive)
            Subscribe([logic, handler] { (logic.get()->*handler)(); });
        else
            Subscribe([weak = std::weak_ptr<Kind>(logic), handler] {
                if (const auto held = weak.lock()) (held.get()->*handler)();
            });
    }

private:
    void Subscribe(std::function<void()> handler);

    Engine::Subscription moveHandler_ = 0;
};

// The layer's cell is one of the cells (the result of a visibility query).
bool CellAmong(const Mechanic* layer, const std::vector<FieldItem*>& cells);

}  // namespace Bubble::Mechanics::Logic
