/*
 * Lands the shot, pops its chain by depth, lets the neighbours react and closes the turn.
 * ApplyNewItem fills chain and raises _waveFlag; WaveStep then works off chain first and the
 * layers queued in MM->touchChainMech second, and ends the wave when both are empty.
 * ActivateChainNeighbors can fill chain again, so a wave may take several rounds before EndOfWave
 * starts the drop of the field.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/Strikes.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// The pop wave: landing, the ring-by-ring pop and the reactions around it; the chain's fill and depths are
// PopWave's.

namespace {

using Bubble::Mechanics::Base::IColorizable;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::Strikes::TopIs;

// A chain of more cells is cheered.
constexpr std::size_t kCheerCells = 5;
// Destroyed bubbles of a turn that show the wow effect.
constexpr int kWowCount = 20;
constexpr float kNudge = 0.1f;
constexpr float kNudgeSeconds = 0.1f;

// The kind of each chained cell's layer, in chain order.
std::vector<MechType> Kinds(const Bubble::ChainMap& chain) {
    std::vector<MechType> kinds;
    kinds.reserve(chain.size());
    for (const auto& entry : chain) {
        // An entry without layers of its own stands for the top layer of its cell.
        const Mechanic* layer = entry.second.empty() ? entry.first->CurrentMech() : entry.second[0].get();
        if (layer) kinds.push_back(layer->MechanicId());
    }
    return kinds;
}

// The pointers don't own the cells, so they are good only while the chain or the grid keeps the
// cells alive.
std::vector<FieldItem*> Cells(const Bubble::ChainMap& chain) {
    std::vector<FieldItem*> cells;
    cells.reserve(chain.size());
    for (const auto& entry : chain) cells.push_back(entry.first.get());
    return cells;
}

}  // namespace

void FieldController::ApplyNewItem(const FieldItemPtr& item) {
    if (!item) return;
    DestroyBubblesCount = 0;
    normBubbles.clear();
    // The nudge needs only the address, which Move has set before this callback, so it runs even
    // for a shot that is dropped below.
    DoStress(item.get());
    if (MM) MM->touchChainMech.clear();
    Mechanic* top = item->CurrentMech();
    if (item->line < 0 || item->row < 0 || !top || !top->Logic()) {
        DropShot(item);
        return;
    }
    // Kept for the end of the chain, when ChainStep hands it to ActivateChainNeighbors as the
    // layer that set off the reactions.
    activator = Mechanic::Around(top->LogicPtr());
    const auto* colorizable = top->LogicAs<IColorizable>();
    ItemColor = colorizable ? colorizable->Color() : -1;
    if (!AddItemToField(item)) {
        DropShot(item);
        return;
    }
    chain.clear();
    chain.push_back({item, {top->shared_from_this()}});
    GetItemNeighbors(*item, chain);
    // Old depths are wiped first, since ChainStep takes a negative depth as a cell that has popped
    // already.
    for (const auto& entry : chain) entry.first->waveDepth = 0;
    SetChainWave(*item, chain, 1);
    if (MM) {
        MM->GetNormalBubbles(*item);
        MM->ActivateTouchItems(*item);
    }
    // The flag goes up after the chain and the touched layers are filled, because a WaveStep that
    // finds both empty ends the wave.
    _waveFlag = true;
    _turn.Enter(TurnState::Phase::Popping);
    Events.CellsPopped.Raise(Kinds(chain));
}

void FieldController::DropShot(const FieldItemPtr& item) {
    Engine::Debug::LogWarning("The shot " + item->ToString() + " has no place on the field");
    item->DestroyImmidiate(false);
    DropCadr();
}

void FieldController::WaveStep(float dt) {
    if (!chain.empty())
        ChainStep(dt);
    else if (!MM->touchChainMech.empty())
        TouchStep(dt);
    else
        EndOfWave();
}

void FieldController::ChainStep(float dt) {
    Cheer();
    // A chain that sets off nothing skips the countdown and goes straight to its neighbours.
    if (!MM->IfActivateItemNeighbors(MM->CalculateMechanicsChain(chain))) {
        ActivateChainNeighbors(Cells(chain), activator.get(), 1);
        return;
    }
    const float step = dt * waveSpeed;
    Bubble::ChainMap due;
    std::size_t done = 0;
    for (const auto& entry : chain) {
        FieldItem& cell = *entry.first;
        // A cell that passes zero in this step is activated below but counted as done only in the
        // next, so the neighbours react a step after the last pop.
        if (cell.waveDepth < 0) {
            ++done;
            continue;
        }
        cell.waveDepth -= step;
        if (cell.waveDepth < 0) due.push_back(entry);
        Engine::GameObject* object = cell.TR();
        // The cell swells as its depth runs out: with a firstWaveTime of 1 and a firstWaveScale of
        // 0.2, depth 1 gives scale 1, depth 0.5 gives 1.1 and depth 0 gives 1.2. Cells covered by
        // an orc bubble keep their size.
        if (cell.waveDepth < firstWaveTime && object && !TopIs(cell, MechType::OrcBubble)) {
            Engine::Transform& t = object->transform();
            const float scale = firstWaveScale * (1 - cell.waveDepth / firstWaveTime) + 1;
            t.SetLocalScale({scale, scale, t.localScale().z});
        }
    }
    // Cells due in the same step are activated in one call, after the loop, so the activation
    // can't change the chain while it is being walked.
    if (!due.empty()) MM->ActivateItemNeighbors(MM->CalculateMechanicsChain(due));
    if (done >= chain.size()) ActivateChainNeighbors(Cells(chain), activator.get(), 1);
}

void FieldController::Cheer() {
    // isShowAnim limits the cheer to one a wave; EndOfWave lowers it. Five cells are not enough,
    // six are.
    if (isShowAnim || chain.size() <= kCheerCells) return;
    isShowAnim = true;
    Events.Cheer.Raise();
}

void FieldController::TouchStep(float dt) {
    const float step = dt * waveSpeed;
    const std::vector<MechanicPtr> walked = MM->touchChainMech;  // an activation may queue more layers
    std::size_t done = 0;
    // The layer queued last is taken first.
    for (auto it = walked.rbegin(); it != walked.rend(); ++it) {
        Mechanic* layer = it->get();
        if (!layer || layer->waveDepth < 0) {
            ++done;
            continue;
        }
        layer->waveDepth -= step;
        if (layer->waveDepth < 0) layer->Activate();
    }
    // A layer activated in this step is not yet counted as done, which keeps the list standing for
    // the layers it may have queued.
    if (done >= MM->touchChainMech.size()) MM->touchChainMech.clear();
}

void FieldController::EndOfWave() {
    isShowAnim = false;
    if (DestroyBubblesCount >= kWowCount) Events.Wow.Raise();
    // A booster holding the wave feeds the totem with the turn's count after its blast.
    if (isBoosterActive) return;
    // Listeners get the count before the normalizers act and before the field drops.
    Events.WaveEnded.Raise(DestroyBubblesCount);
    _waveFlag = false;
    ActivateNormBubbles();
    DropCadr();
}

void FieldController::ActivateChainNeighbors(const std::vector<FieldItem*>& cells,
                                             Bubble::Mechanics::Base::Mechanic* activatorLayer,
                                             int /*waveDepth: new chains always start at 1*/) {
    const std::vector<MechanicPtr> reacting =
        MM ? MM->GetActivatableChainNeighbors(cells, activatorLayer) : std::vector<MechanicPtr>{};
    // The cells passed in may belong to this chain, so it is cleared only after the reacting
    // layers have been gathered from them. With no reacting layer it stays empty and WaveStep
    // moves on.
    chain.clear();
    for (const MechanicPtr& layer : reacting) {
        FieldItem* cell = layer ? layer->Item() : nullptr;
        if (!cell) continue;
        GetItemNeighbors(*cell, chain);
        SetChainWave(*cell, chain, 1);
    }
}

void FieldController::ActivateNormBubbles() {
    const std::vector<FieldItemPtr> cells = normBubbles;  // an activation may change the list
    for (const FieldItemPtr& cell : cells) {
        if (!cell || cell->IsDestroyed() || cell->Mechanics().empty()) continue;
        // A copy, so that layers[1] is still the layer under the cover after the cover's Destroy.
        const std::vector<MechanicPtr> layers = cell->Mechanics();
        if (layers.size() == 1) {
            if (layers[0]->MechanicId() == MechType::Normalizer && !layers[0]->IsActivated)
                layers[0]->Activate();
            continue;
        }
        const Mechanic& cover = *layers[0];
        // Ice and an orc bubble that is not open shield the layer under them, so such a cell is
        // left as it is.
        if (cover.MechanicId() == MechType::Ice) continue;
        if (cover.MechanicId() == MechType::OrcBubble) {
            const auto* orc = cover.LogicAs<MechanicBase>();
            if (!orc || !orc->IsOpen()) continue;
        }
        layers[0]->Destroy();
        layers[1]->Activate();
    }
}

void FieldController::DoStress(FieldItem* item) {
    if (!item) return;
    const ItemPosition landed = item->Address();
    for (FieldItem* neighbour : GetItemsUnitRadius(*item)) {
        if (TopIs(*neighbour, MechType::Turtles)) continue;
        // A cell with this mark misses one nudge; the mark is used up here.
        if (neighbour->isRelocete) {
            neighbour->isRelocete = false;
            continue;
        }
        StartRoutine(DoSterssCor(landed, neighbour->shared_from_this()));
    }
}

Engine::Routine FieldController::DoSterssCor(ItemPosition landed, FieldItemRef neighbour) {
    const FieldItem* cell = neighbour.Get();
    Engine::Ref<Engine::GameObject> object = cell ? cell->TR() : nullptr;
    // The cell is read only before the first wait. After it the routine uses just the object,
    // tested again since it may be destroyed meanwhile, and the rest position.
    if (!object) co_return;
    const Engine::Vector3 rest = object->transform().localPosition();
    Engine::Vector3 to = rest;
    if (cell->line == landed.line)
        to.x += cell->row < landed.row ? -kNudge : kNudge;
    else
        to.y += cell->line < landed.line ? kNudge : -kNudge;
    Engine::Tweens::LocalMove(object->transform(), to, kNudgeSeconds);
    co_await Engine::WaitForSeconds(kNudgeSeconds);
    if (!object) co_return;
    Engine::Tweens::LocalMove(object->transform(), rest, kNudgeSeconds);
    co_await Engine::WaitForSeconds(kNudgeSeconds);
}

void FieldController::DoSplash() {
    Engine::UI::Image* image = Spalsh.Get();
    if (!image) return;
    // A fade still running would go on lowering the alpha that is set to full here.
    Engine::Tweens::Kill(*image);
    Engine::Color color = image->color();
    color.a = 1;
    image->SetColor(color);
    Engine::Tweens::Fade(*image, 0, 1);
}
