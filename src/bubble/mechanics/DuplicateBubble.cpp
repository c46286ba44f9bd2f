/*
 * Turns a colourless bubble into a regular one when a coloured chain pops beside it, and hands the
 * new layer back to that chain. The colour stays 0 from Init until OnNeighborActivated copies one
 * from the activator.
 */
#include "bubble/mechanics/DuplicateBubble.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/RegularBubbles.h"

namespace Bubble::Mechanics::Logic {

std::shared_ptr<IMechanic> DuplicateBubble::FromData(const Engine::Json& data) {
    return std::make_shared<DuplicateBubble>(Engine::JsonNode(data)["color"].AsInt());
}

void DuplicateBubble::Init(Mechanic& wrapper) {
    color = 0;
    MechanicBase::Init(wrapper);
    Instantiate();
}

bool DuplicateBubble::CompareData(MechType t, IMechanic* activator) {
    switch (t) {
        case MechType::CapturedSpirits:
        case MechType::OrcBubble:
        case MechType::FogBubble:
            return false;
        default:
            return MatchesColor(color, t, activator);
    }
}

void DuplicateBubble::OnNeighborActivated(Mechanic* activator, std::vector<Base::MechanicPtr>& chainLayers) {
    if (!activator) return;
    const MechType kind = activator->MechanicId();
    // Other activators leave before the counter or the colour is touched, so a refused call
    // changes nothing.
    if (kind != MechType::RegularBubbles && kind != MechType::Turtles) return;
    const auto* colorizable = activator->LogicAs<Base::IColorizable>();
    Mechanic* wrapper = mech();
    const FieldItemPtr item = wrapper ? wrapper->ItemPtr() : nullptr;
    if (!colorizable || !item) return;
    const std::shared_ptr<IMechanic> self = wrapper->LogicPtr();  // the replacement lets go of this logic
    color = colorizable->Color();
    ++FieldController::DestroyBubblesCount;
    TurnIntoRegular(*wrapper, color);
    // The top is read from the held cell, since the swap has put a new layer in place of the old
    // wrapper.
    Mechanic* top = item->CurrentMech();
    if (!top) return;
    const bool listed = std::any_of(chainLayers.begin(), chainLayers.end(),
                                    [top](const Base::MechanicPtr& layer) { return layer.get() == top; });
    // Listed once only, even if the chain already holds this layer.
    if (!listed) chainLayers.push_back(top->shared_from_this());
}

}  // namespace Bubble::Mechanics::Logic
