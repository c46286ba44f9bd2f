/*
 * Carries out what a struck layer's rule asks of a blast. Ask sets the layer and calls its rule,
 * which answers through the other methods, so those that use layer or cover work only after Ask or
 * StrikeCover has set them.
 */
#include "bubble/mechanics/BlastContext.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/Strikes.h"

namespace Bubble::Mechanics::Logic {

void BlastContext::Ask(Base::MechanicPtr struck, void (MechanicBase::*rule)(BlastContext&)) {
    const std::shared_ptr<IMechanic> logic = struck ? struck->LogicPtr() : nullptr;
    auto* kind = dynamic_cast<MechanicBase*>(logic.get());
    // A logic that isn't a MechanicBase has no rule either, and layer keeps its earlier value.
    if (!kind) return;
    layer = struck.get();
    (kind->*rule)(*this);
}

void BlastContext::StartWave() {
    field.RequestPopWave();
}

void BlastContext::TakeCounted() {
    cell.DestroyMechanics();
    ++FieldController::DestroyBubblesCount;
}

void BlastContext::SetOff() {
    StartWave();
    if (cell.isCanBlow)
        layer->Activate();
    else
        cell.DestroyImmidiate(false);
}

void BlastContext::StrikeCover() {
    const std::vector<Base::MechanicPtr> layers = cell.Mechanics();  // held while the stack changes
    if (layers.size() < 2) {
        TakeCounted();
        return;
    }
    // The cover is stored before Ask moves layer on to the one beneath it; FreeFromCover needs
    // both, destroying the first and activating the second.
    cover = layers[0];
    Ask(layers[1], &MechanicBase::OnCoverStruck);
}

void BlastContext::FreeFromCover() {
    cover->Destroy();
    layer->Activate();
}

void BlastContext::Unhook() {
    Strikes::Unhook(*layer);
}

void BlastContext::TakeFieldColour() {
    if (auto* colour = layer->LogicAs<Base::IColorizable>()) colour->Color(field.GetMosteOnFieldColor());
}

void BlastContext::AddGift() {
    if (!gifts_) return;
    // Gifts are compared by cell address, so a gift struck twice by one blast is waited for once.
    const bool listed = std::any_of(gifts_->begin(), gifts_->end(),
                                    [this](const FieldItemRef& gift) { return gift.Get() == &cell; });
    if (!listed) gifts_->emplace_back(cell.shared_from_this());
}

}  // namespace Bubble::Mechanics::Logic
