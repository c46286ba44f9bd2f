/*
 * Runs an orc that opens and closes as the field moves. ShowState turns the open flag into
 * graphics and the wrapper's lock, so each change of the flag must be followed by it.
 */
#include "bubble/mechanics/OrcBubble.h"

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"

namespace Bubble::Mechanics::Logic {

std::shared_ptr<IMechanic> OrcBubble::FromData(const Engine::Json& data) {
    return std::make_shared<OrcBubble>(Engine::JsonNode(data)["open"].AsBool());
}

void OrcBubble::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    Instantiate();
    HookFieldMove(&OrcBubble::ChangeSprite);
    ShowState();
    if (FieldController* field = FieldController::Instance()) field->UpdateLocks();
}

// A closed orc, or one sharing its cell with another layer, ignores the neighbour. Otherwise it is
// destroyed directly, without joining the chain's layers.
void OrcBubble::OnNeighborActivated(Mechanic* /*activator*/,
                                    std::vector<Base::MechanicPtr>& /*chainLayers*/) {
    Mechanic* wrapper = mech();
    const FieldItem* item = wrapper ? wrapper->Item() : nullptr;
    if (!open || !item || item->Mechanics().size() != 1) return;
    ++FieldController::DestroyBubblesCount;
    wrapper->Destroy();
}

void OrcBubble::ChangeSprite() {
    FieldController* field = FieldController::Instance();
    if (field && CellAmong(mech(), field->GetVisibleRectItems())) Open(!open);
}

void OrcBubble::Open(bool value) {
    open = value;
    ShowState();
    // Comes after ShowState, which has just updated the layer's own lock.
    if (FieldItem* item = mech() ? mech()->Item() : nullptr) item->SetLocks();
}

void OrcBubble::CacheComponents() {
    const auto looks = GraphicsChildren();
    // With fewer than two children both looks stay unset, and ShowState then changes just the
    // lock.
    if (looks.size() < 2) return;
    openedOrc = looks[0];
    closedOrc = looks[1];
}

void OrcBubble::ShowState() {
    if (openedOrc) openedOrc->SetActive(open);
    if (closedOrc) closedOrc->SetActive(!open);
    if (Mechanic* wrapper = mech()) wrapper->IsLocked = !open;
}

}  // namespace Bubble::Mechanics::Logic
