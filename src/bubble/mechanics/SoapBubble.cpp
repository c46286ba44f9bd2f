/*
 * Two kinds of bubble built around soap: popping one gathers the connected layers into the
 * manager's touch wave, and popping the other turns its surroundings into soap. The second clears
 * isCanBlow on each cell it soaps and records the cell in items; the field-move hook later runs
 * Check, which sets the flag again. Both reach their cell through the wrapper layer and hold it by
 * a shared pointer while its stack changes.
 */
#include "bubble/mechanics/SoapBubble.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/Strikes.h"
#include "engine/Templates.h"

namespace Bubble::Mechanics::Logic {

namespace {

using Base::MechanicPtr;
using Strikes::TopIs;

MechanicPtr NewSoap(const FieldItemPtr& cell) {
    return Mechanic::Create(cell, std::make_shared<SoapBubble>());
}

}  // namespace

void SoapBubble::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    Instantiate();
}

// Fog and orc match only through the layer below them: an activator with fog on top and soap
// second matches, while fog over another kind does not.
bool SoapBubble::CompareData(MechType t, IMechanic* activator) {
    switch (t) {
        case MechType::SoapBubble:
            return true;
        case MechType::FogBubble:
        case MechType::OrcBubble: {
            const Mechanic* second = SecondLayer(activator);
            return second && second->MechanicId() == MechType::SoapBubble;
        }
        default:
            return MechanicBase::CompareData(t, activator);
    }
}

void SoapBubble::Activate(std::function<void()> OnComplete) {
    ++FieldController::DestroyBubblesCount;
    FieldController* field = FieldController::Instance();
    const Mechanic* wrapper = mech();
    const FieldItemPtr cell = wrapper ? wrapper->ItemPtr() : nullptr;
    // Takes off at most one layer per call, and never this bubble's own layer or the only layer of
    // a cell.
    const auto stripCover = [&] {
        if (cell && cell->Mechanics().size() > 1 && cell->CurrentMech() != wrapper)
            cell->CurrentMech()->Destroy();
    };
    stripCover();
    std::vector<MechanicPtr> group;
    if (cell && field && field->MM && cell->CurrentMech()) {
        // The chain is seeded with the layer on top now, so the cover has to be stripped before
        // this point.
        ChainMap chain{{cell, {cell->CurrentMech()->shared_from_this()}}};
        field->GetItemNeighbors(*cell, chain);
        group = field->MM->CalculateMechanicsChain(chain);
        for (const MechanicPtr& layer : group) layer->waveDepth = 1;
        std::reverse(group.begin(), group.end());
        for (const FieldItemPtr& neighbour : Strikes::Around(*cell))
            if (TopIs(*neighbour, MechType::Ice) || TopIs(*neighbour, MechType::FogBubble))
                neighbour->CurrentMech()->Destroy();
    }
    // A second pass, because the first removed one layer at most; a second cover would still lie
    // over this bubble.
    stripCover();
    if (field && field->MM) {
        std::vector<MechanicPtr>& wave = field->MM->touchChainMech;
        wave.insert(wave.end(), group.begin(), group.end());
        // A layer may already be queued from an earlier pop. Its first place is kept: a wave of A,
        // B joined by a group of B, C becomes A, B, C.
        std::vector<MechanicPtr> once;
        for (const MechanicPtr& layer : wave)
            if (std::find(once.begin(), once.end(), layer) == once.end()) once.push_back(layer);
        wave = std::move(once);
    }
    MechanicBase::Activate(std::move(OnComplete));
}

void BlowballBubble::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    Instantiate();
    // The check outlives the layer: the registration keeps the logic.
    HookFieldMove(&BlowballBubble::Check, true);
}

void BlowballBubble::Check() {
    for (const FieldItemRef& item : items)
        if (FieldItem* cell = item.Get()) cell->isCanBlow = true;
}

// The flag and the entry in items belong together: Check restores only listed cells, so a
// protected cell left off the list would stay protected.
void BlowballBubble::Soap(FieldItem& cell, Mechanic& layer) {
    if (MechanicPtr soap = NewSoap(cell.shared_from_this())) ReplaceInPlace(cell, layer, soap);
    cell.isCanBlow = false;
    items.emplace_back(cell.shared_from_this());
}

void BlowballBubble::Activate(std::function<void()> /*OnComplete: the layer ends by being replaced*/) {
    ++FieldController::DestroyBubblesCount;
    FieldController* field = FieldController::Instance();
    Mechanic* wrapper = mech();
    const FieldItemPtr own = wrapper ? wrapper->ItemPtr() : nullptr;
    if (!field || !own) return;
    // A blast may have unhooked the check before popping it: the soap it makes is protected for this turn
    // only.
    HookFieldMove(&BlowballBubble::Check, true);
    // Both lists are taken before any layer changes, so a neighbour that is destroyed below is not
    // mistaken for a free place.
    const std::vector<FieldItemPtr> around = Strikes::Around(*own);
    const std::vector<ItemPosition> free = field->GetItemsUnitRadiusEmptyPos(*own);
    if (own->Mechanics().size() > 1 && TopIs(*own, MechType::OrcBubble)) own->CurrentMech()->Destroy();

    // Held because ChangeMechanic gives this layer's place to soap while the method still has work
    // to do.
    const MechanicPtr self = wrapper->shared_from_this();
    DestroyGraphic();
    if (MechanicPtr soap = NewSoap(own)) own->ChangeMechanic(self.get(), soap);
    own->isCanBlow = false;
    items.emplace_back(own);

    for (const FieldItemPtr& cell : around) {
        if (cell->IsDestroyed() || TopIs(*cell, MechType::BanditBubbles) || TopIs(*cell, MechType::Turtles))
            continue;
        // In a stacked cell the top layer is destroyed and the one then on top becomes soap; a
        // single layer is replaced directly. Destroying may end the cell, hence the second look at
        // IsDestroyed.
        if (cell->Mechanics().size() > 1) cell->CurrentMech()->Destroy();
        if (Mechanic* top = cell->IsDestroyed() ? nullptr : cell->CurrentMech()) Soap(*cell, *top);
    }

    for (const ItemPosition& at : free) {
        const FieldItemPtr cell = field->CreateEmptyFieldItem(Engine::Instantiate(field->itemPrefab));
        cell->AddMechanic(NewSoap(cell));
        cell->SetPosition(at.line, at.row, true, false);
        // A cell the field refuses is destroyed again and is neither protected nor noted in items.
        if (!field->AddItemToField(cell)) {
            cell->DestroyImmidiate(true);
            continue;
        }
        cell->isCanBlow = false;
        items.emplace_back(cell);
    }
}

}  // namespace Bubble::Mechanics::Logic
