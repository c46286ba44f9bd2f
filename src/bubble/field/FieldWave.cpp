#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/TotemLogic.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/Strikes.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// The pop wave: landing, the chain's fill and depths, the ring-by-ring pop and the reactions around it.

namespace {

using Bubble::Mechanics::Base::IColorizable;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::IsColorKind;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::Strikes::TopIs;

// Entry visits after which the depth passes give up.
constexpr int kDepthVisitCap = 2000;
// The depth passes' marks, held depths being finite: a cell of depth 0 (not known yet), a place without a
// cell of the map.
constexpr float kUnknown = std::numeric_limits<float>::infinity();
constexpr float kNoCell = -std::numeric_limits<float>::infinity();
// A chain of more cells makes the HUD cheer.
constexpr std::size_t kCheerCells = 5;
// Destroyed bubbles of a turn that show the wow effect.
constexpr int kWowCount = 20;
constexpr float kNudge = 0.1f;
constexpr float kNudgeSeconds = 0.1f;

HUDController* Hud() {
    return HUDController::HasInstance() ? HUDController::Instance() : nullptr;
}

// The hero plays the animation once, then loops "Idle" again.
void PlayHeroOnce(HUDController& hud, const std::string& animation) {
    hud.PlayHero(animation, false);
    hud.EndOfCharacterAnimation(animation, [] {
        if (HUDController* h = Hud()) h->PlayHero("Idle", true);
    });
}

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
    DoStress(item.get());
    if (MM) MM->touchChainMech.clear();
    Mechanic* top = item->CurrentMech();
    if (item->line < 0 || item->row < 0 || !top || !top->Logic()) {
        DropShot(item);
        return;
    }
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
    for (const auto& entry : chain) entry.first->waveDepth = 0;
    SetChainWave(*item, chain, 1);
    if (MM) {
        MM->GetNormalBubbles(*item);
        MM->ActivateTouchItems(*item);
    }
    _waveFlag = true;
    _turn.Enter(TurnState::Phase::Popping);
    // Once the goal is reached the hero's "Win" wait carries the win on; no reaction may replace it.
    if (chain.size() <= 1 && !(gun && gun->isCompleteTarget))
        if (HUDController* hud = Hud()) PlayHeroOnce(*hud, "Excitement");
}

void FieldController::DropShot(const FieldItemPtr& item) {
    Engine::Debug::LogWarning("The shot " + item->ToString() + " has no place on the field");
    item->DestroyImmidiate(false);
    DropCadr();
}

unsigned FieldController::MarkChain(const Bubble::ChainMap& chain) {
    const unsigned mark = ++_chainMark;
    const std::size_t slots = static_cast<std::size_t>(LinesCount()) * kRowsPerLine;
    if (_chainMarks.size() < slots) _chainMarks.resize(slots);
    for (const auto& entry : chain) {
        const FieldItem& cell = *entry.first;
        if (GetItemByIds(cell.line, cell.row) == &cell) _chainMarks[SlotIndex(cell.line, cell.row)] = mark;
    }
    return mark;
}

void FieldController::GetItemNeighbors(FieldItem& item, Bubble::ChainMap& chain) {
    const unsigned mark = MarkChain(chain);
    if (item.CurrentMech()) FillFrom(item.line, item.row, TopOf(item), chain, mark);
}

FieldController::FillTop FieldController::TopOf(const FieldItem& item) {
    const Mechanic* top = item.CurrentMech();
    const auto* colorizable = top->LogicAs<IColorizable>();
    return {top, colorizable && IsColorKind(top->MechanicId()), colorizable ? colorizable->Color() : 0,
            top->IgonoreLocked()};
}

void FieldController::FillFrom(int line, int row, const FillTop& top, Bubble::ChainMap& chain,
                               unsigned mark) {
    // Depth-first without recursion, which a long chain would take deep. The grid does not change while the
    // fill runs, so its lists are read through plain pointers.
    std::vector<FillStanding>& path = _fillPath;
    path.assign(1, {line, row, top, 0});
    const auto lines = static_cast<unsigned>(LinesCount());
    const ChainKey* const keys = _chainKeys.data();
    unsigned* const marks = _chainMarks.data();
    const std::vector<FieldItemPtr>* const grid = _itemsDict.data();
    while (!path.empty()) {
        FillStanding& at = path.back();
        if (at.next == 6) {
            path.pop_back();
            continue;
        }
        const auto [l, r] = NeighbourPlace(at.line, at.row, at.next++);
        if (static_cast<unsigned>(l) >= lines || static_cast<unsigned>(r) >= kRowsPerLine) continue;
        const std::size_t slot = SlotIndex(l, r);
        const ChainKey key = keys[slot];
        if (key.kind < ChainKey::Bubble || marks[slot] == mark) continue;
        const bool byColor = key.kind == ChainKey::Bubble && at.top.byColor;
        if (byColor && key.color != at.top.color) continue;
        const FieldItemPtr& cell = grid[l][r];
        if (byColor) {
            // One regular bubble of the top's colour: its one layer matches unless the cell is doomed or the
            // layer is locked against the top.
            const MechanicPtr& layer = cell->Mechanics().front();
            if (cell->waitForDestroy || (layer->IsLocked && !at.top.ignoresLocks)) continue;
            marks[slot] = mark;
            chain.emplace_back(std::piecewise_construct, std::forward_as_tuple(cell),
                               std::forward_as_tuple(layer));
            // A regular bubble never ignores locks.
            path.push_back({l, r, {layer.get(), true, key.color, false}, 0});
            continue;
        }
        Bubble::ChainLayers layers = cell->GetCompatibleMechanics(at.top.layer);
        if (layers.empty()) continue;
        marks[slot] = mark;
        chain.emplace_back(cell, std::move(layers));
        path.push_back({l, r, TopOf(*cell), 0});
    }
}

void FieldController::SetChainWave(FieldItem& start, Bubble::ChainMap& chain, float depth) {
    start.waveDepth = depth;
    // The map does not change while the depths are relaxed: they are relaxed on a flat copy, one per distinct
    // cell, each cell in its slot found at its padded slot and its neighbours around it.
    constexpr int kPaddedRows = kRowsPerLine + 2;
    const auto padded = [](int line, int row) { return (line + 2) * kPaddedRows + row + 1; };
    const std::size_t grid = static_cast<std::size_t>(padded(LinesCount() + 3, -1));
    if (_waveDepths.size() < grid) _waveDepths.resize(grid, kNoCell);
    const std::size_t count = chain.size();
    _waveAt.resize(count);
    _waveAround.resize(count);
    std::vector<const FieldItem*> away;  // cells away from their slots, their depths after the grid's
    for (std::size_t i = 0; i < count; ++i) {
        const FieldItem& cell = *chain[i].first;
        std::size_t at = 0;
        if (GetItemByIds(cell.line, cell.row) == &cell) {
            at = static_cast<std::size_t>(padded(cell.line, cell.row));
        } else {
            const auto known = std::find(away.begin(), away.end(), &cell);
            at = grid + static_cast<std::size_t>(known - away.begin());
            if (known == away.end()) away.push_back(&cell);
        }
        _waveAt[i] = static_cast<std::uint32_t>(at);
        const bool nearGrid =
            cell.line >= -1 && cell.line <= LinesCount() && cell.row >= -1 && cell.row <= kRowsPerLine;
        _waveAround[i] = nearGrid ? padded(cell.line, cell.row) * 2 + (cell.line % 2 != 0 ? 1 : 0) : -1;
    }
    _waveDepths.resize(grid + away.size());
    for (std::size_t i = 0; i < count; ++i) {
        const float held = chain[i].first->waveDepth;
        _waveDepths[_waveAt[i]] = held == 0 ? kUnknown : held;
    }

    // A neighbour is lowered exactly when it lies above own + 1: a cell not yet known lies above every depth
    // and a place without a cell of the map below every one.
    float* depths = _waveDepths.data();
    int visits = 0;
    bool visited = false;
    bool settled = false;
    do {
        settled = true;
        visited = false;
        for (std::size_t i = 0; i < count; ++i) {
            const float own = depths[_waveAt[i]];
            if (own == kUnknown) {
                settled = false;
                continue;
            }
            ++visits;
            visited = true;
            const std::int32_t around = _waveAround[i];
            if (around < 0) continue;
            const float next = own + 1;
            const int slot = around >> 1;
            const int up = slot - kPaddedRows - 1 + (around & 1);
            const int down = slot + kPaddedRows - 1 + (around & 1);
            float* const places[] = {depths + slot - 1, depths + slot + 1, depths + up,
                                     depths + up + 1,   depths + down,     depths + down + 1};
            const float left = *places[0], right = *places[1], upLeft = *places[2], upRight = *places[3],
                        downLeft = *places[4], downRight = *places[5];
            const float highest = std::max(std::max(std::max(left, right), std::max(upLeft, upRight)),
                                           std::max(downLeft, downRight));
            if (!(highest > next)) continue;
            settled = false;
            // Lowered to 0 a depth is not known again (a held depth of -1 does that in every pass).
            const float lowered = next == 0 ? kUnknown : next;
            // Without a branch per neighbour: which ones are lowered is hard to predict.
            for (float* place : places) *place = *place > next ? lowered : *place;
        }
    } while (visited && !settled && visits < kDepthVisitCap);
    exitFlag = settled;
    for (std::size_t i = 0; i < count; ++i) {
        const float relaxed = depths[_waveAt[i]];
        chain[i].first->waveDepth = relaxed == kUnknown ? 0 : relaxed;
    }
    for (std::size_t i = 0; i < count; ++i) depths[_waveAt[i]] = kNoCell;
    _waveDepths.resize(grid);
    if (visits >= kDepthVisitCap) Engine::Debug::LogError("kvr.fIELDcONTROLLER.SetChainWave.loopERROR !!!");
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
    if (!MM->IfActivateItemNeighbors(MM->CalculateMechanicsChain(chain))) {
        ActivateChainNeighbors(Cells(chain), activator.get(), 1);
        return;
    }
    const float step = dt * waveSpeed;
    Bubble::ChainMap due;
    std::size_t done = 0;
    for (const auto& entry : chain) {
        FieldItem& cell = *entry.first;
        if (cell.waveDepth < 0) {
            ++done;
            continue;
        }
        cell.waveDepth -= step;
        if (cell.waveDepth < 0) due.push_back(entry);
        Engine::GameObject* object = cell.TR();
        if (cell.waveDepth < firstWaveTime && object && !TopIs(cell, MechType::OrcBubble)) {
            Engine::Transform& t = object->transform();
            const float scale = firstWaveScale * (1 - cell.waveDepth / firstWaveTime) + 1;
            t.SetLocalScale({scale, scale, t.localScale().z});
        }
    }
    if (!due.empty()) MM->ActivateItemNeighbors(MM->CalculateMechanicsChain(due));
    if (done >= chain.size()) ActivateChainNeighbors(Cells(chain), activator.get(), 1);
}

void FieldController::Cheer() {
    if (isShowAnim || chain.size() <= kCheerCells) return;
    isShowAnim = true;
    CheerHud();
}

void FieldController::CheerHud() {
    HUDController* hud = Hud();
    if (!hud) return;
    if (!gun || !gun->isCompleteTarget)
        PlayHeroOnce(*hud, "Successful Match_" + std::to_string(Engine::Random::Range(1, 4)));
    if (Target && Target->TargetType() == Bubble::Target::TargetType::Bandit) {
        hud->PlayBandit("Angry", false);
        RequestSound("BanditAngry");
        hud->EndOfBanditAnimation("Angry", [] {
            if (HUDController* h = Hud()) h->PlayBandit("Idle", true);
        });
    }
}

void FieldController::TouchStep(float dt) {
    const float step = dt * waveSpeed;
    const std::vector<MechanicPtr> walked = MM->touchChainMech;  // an activation may queue more layers
    std::size_t done = 0;
    for (auto it = walked.rbegin(); it != walked.rend(); ++it) {
        Mechanic* layer = it->get();
        if (!layer || layer->waveDepth < 0) {
            ++done;
            continue;
        }
        layer->waveDepth -= step;
        if (layer->waveDepth < 0) layer->Activate();
    }
    if (done >= MM->touchChainMech.size()) MM->touchChainMech.clear();
}

void FieldController::EndOfWave() {
    isShowAnim = false;
    if (DestroyBubblesCount >= kWowCount) Events.Wow.Raise();
    // A booster holding the wave feeds the totem with the turn's count after its blast.
    if (isBoosterActive) return;
    if (TotemLogic* totem = TotemLogic::Current()) totem->SetSlider(DestroyBubblesCount);
    _waveFlag = false;
    ActivateNormBubbles();
    DropCadr();
}

void FieldController::ActivateChainNeighbors(const std::vector<FieldItem*>& cells,
                                             Bubble::Mechanics::Base::Mechanic* activatorLayer,
                                             int /*waveDepth: new chains always start at 1*/) {
    const std::vector<MechanicPtr> reacting =
        MM ? MM->GetActivatableChainNeighbors(cells, activatorLayer) : std::vector<MechanicPtr>{};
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
        const std::vector<MechanicPtr> layers = cell->Mechanics();
        if (layers.size() == 1) {
            if (layers[0]->MechanicId() == MechType::Normalizer && !layers[0]->IsActivated)
                layers[0]->Activate();
            continue;
        }
        const Mechanic& cover = *layers[0];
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
    Engine::Tweens::Kill(*image);
    Engine::Color color = image->color();
    color.a = 1;
    image->SetColor(color);
    Engine::Tweens::Fade(*image, 0, 1);
}
