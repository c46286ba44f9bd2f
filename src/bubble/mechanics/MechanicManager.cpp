/*
 * Files a level's layers into role lists as they are read, then empties most of those lists in the
 * set-up passes that settle random candidates and colours. During a move it gathers the layers hit
 * by a chain, by the chain's neighbours and by the landing shot; touched layers mostly go into
 * touchChainMech with a request for a pop wave instead of acting at once. The lists hold shared
 * pointers, so a wrapper can still be listed after its logic is gone, and readers ask for the role
 * again before using it.
 */
#include "bubble/mechanics/MechanicManager.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/BanditBubbles.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/Strikes.h"
#include "engine/Random.h"

namespace Bubble {

using Mechanics::Base::IActivatableByNeighbor;
using Mechanics::Base::IColorizable;
using Mechanics::Base::ICrushable;
using Mechanics::Base::IRandomizable;
using Mechanics::Base::IRelocatable;

namespace {

bool Gone(const MechanicPtr& layer) {
    return !layer || !layer->Logic();
}

// Matches by address and drops every entry of the layer, so one filed twice leaves completely.
void Remove(std::vector<MechanicPtr>& list, const Mechanic& layer) {
    std::erase_if(list, [&layer](const MechanicPtr& m) { return m.get() == &layer; });
}

}  // namespace

MechanicManager::MechanicManager(FieldController& field)
    : FC(&field), NonAllowedBlockerTypesList{MechType::LightMagicalBubble, MechType::HorizontalLineBlast,
                                             MechType::VerticalLineBlast,  MechType::StoneBubble,
                                             MechType::FogBubble,          MechType::MagicSpears,
                                             MechType::MagicAxes,          MechType::FlowerBubble,
                                             MechType::BombBubble,         MechType::ShinyShield} {}

// The marks in _offered may stay, as they are compared with a pass number that goes on counting
// after a reset.
void MechanicManager::Reset() {
    _randomizableDict.clear();
    _colorizableList.clear();
    _doubleBubbleList.clear();
    relocatableList.clear();
    _mechanicsPriorities.clear();
}

// Roles do not exclude each other, so one layer can land in several lists. Nothing checks for an
// earlier filing, and the wrapper must already be owned by a shared pointer.
void MechanicManager::SortMechanic(Mechanic* layer) {
    if (!layer) return;
    const MechanicPtr shared = layer->shared_from_this();
    if (layer->LogicAs<IColorizable>()) _colorizableList.push_back(shared);
    if (layer->LogicAs<IRandomizable>()) AddRandomizableMech(shared);
    if (layer->Relocatable()) relocatableList.push_back(shared);
    if (layer->LogicAs<Mechanics::Logic::DoubleBubble>()) _doubleBubbleList.push_back(shared);
}

// The linear search over a vector keeps kinds in filing order. InitRandomMechanics draws in that
// order, so changing it changes which draw goes to which group.
void MechanicManager::AddRandomizableMech(const MechanicPtr& layer) {
    const auto kind = std::find_if(_randomizableDict.begin(), _randomizableDict.end(),
                                   [&](const auto& entry) { return entry.first == layer->MechanicId(); });
    if (kind == _randomizableDict.end())
        _randomizableDict.push_back({layer->MechanicId(), {layer}});
    else
        kind->second.push_back(layer);
}

// The roles are asked of the layer while it still has its logic, so unfiling comes before the
// destruction. The random and two-colour lists keep their entries; their set-up passes skip a
// layer that no longer has the role.
void MechanicManager::DestroyMech(Mechanic& layer) {
    if (layer.LogicAs<IColorizable>()) Remove(_colorizableList, layer);
    if (layer.Relocatable()) Remove(relocatableList, layer);
    layer.DestroyImmidiate();
}

// An empty table is not stored, which leaves the place open for a later one. Weights a 0, b 30 are
// kept as given, while a 0, b 0 become a 100.
void MechanicManager::AddPriority(const std::string& logicClass, const PriorityTable& table) {
    if (table.empty() || Priorities(logicClass)) return;
    const bool anyWeight =
        std::any_of(table.begin(), table.end(), [](const auto& e) { return e.second != 0; });
    if (anyWeight)
        _mechanicsPriorities.push_back({logicClass, table});
    else
        _mechanicsPriorities.push_back({logicClass, {{table.front().first, 100}}});
}

// The pointer leads into _mechanicsPriorities and may dangle once another table is added.
const PriorityTable* MechanicManager::Priorities(const std::string& logicClass) const {
    for (const auto& [name, table] : _mechanicsPriorities)
        if (name == logicClass) return &table;
    return nullptr;
}

std::string MechanicManager::GetMechanicPriority(const std::string& logicClass) {
    // Drawn before the table is looked up, so each call uses up one random number even when the
    // fallback is the sole choice.
    const int draw = Engine::Random::Range(0, 100);
    const PriorityTable* table = Priorities(logicClass);
    if (!table) {
        // The fallback is stored for good: a later AddPriority for this class finds a table and
        // does nothing.
        _mechanicsPriorities.push_back({logicClass, {{"random", 100}}});
        table = &_mechanicsPriorities.back().second;
    }
    // With a 30 and b 70, a draw of 45 passes over a (30) and returns b (100); a draw of 30 still
    // returns a. Weights summing to 60 give "" for a draw of 75.
    int total = 0;
    for (const auto& [key, weight] : *table) {
        total += weight;
        if (total >= draw) return key;
    }
    return "";
}

void MechanicManager::InitRandomMechanics() {
    // The registry is emptied first, so a layer filed while candidates are applied cannot disturb
    // this walk.
    const auto kinds = std::exchange(_randomizableDict, {});
    for (const auto& [kind, layers] : kinds) {
        std::vector<std::pair<int, std::vector<MechanicPtr>>> groups;
        for (const MechanicPtr& layer : layers) {
            auto* candidate = layer->LogicAs<IRandomizable>();
            if (!candidate) continue;  // replaced or destroyed since it was filed
            const int number = candidate->Number();
            auto group =
                std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == number; });
            if (group == groups.end())
                groups.push_back({number, {layer}});
            else
                group->second.push_back(layer);
        }
        for (const auto& [number, group] : groups) {
            // A lone candidate stays without using a random number. In a group of three, a draw of
            // 1 keeps the second and replaces the first and third.
            const int kept = group.size() == 1 ? 0 : Engine::Random::Range(0, static_cast<int>(group.size()));
            for (int i = 0; i < static_cast<int>(group.size()); ++i) {
                const MechanicPtr& layer = group[i];
                auto* candidate = layer->LogicAs<IRandomizable>();
                if (i == kept) {
                    candidate->ApplyMechanic();
                    continue;
                }
                // Without a default layer or a cell the losing candidate stays where it is.
                const MechanicPtr replacement = candidate->DefaultMechanic();
                if (FieldItem* item = layer->Item(); item && replacement)
                    item->ChangeMechanic(layer.get(), replacement);
            }
        }
    }
}

void MechanicManager::InitColorizable() {
    std::erase_if(_colorizableList, Gone);
    // Colouring may file new layers; the list is walked as it stood.
    const auto layers = std::exchange(_colorizableList, {});
    for (const MechanicPtr& layer : layers) {
        auto* colorizable = layer->LogicAs<IColorizable>();
        if (!colorizable) continue;
        const MechType kind = layer->MechanicId();
        // Turtles and captured spirits that already have a colour are set to that same colour: 3
        // stays 3. With 0, or for any other kind, the call without a colour leaves the choice to
        // the layer.
        if ((kind == MechType::Turtles || kind == MechType::CapturedSpirits) && colorizable->Color() != 0)
            colorizable->SetColor(colorizable->Color());
        else
            colorizable->SetColor();
    }
    for (const MechanicPtr& layer : std::exchange(_doubleBubbleList, {}))
        if (auto* twoColour = layer ? layer->LogicAs<Mechanics::Logic::DoubleBubble>() : nullptr)
            twoColour->SetColor();
}

// Lone layers are collected before any is moved, so each is judged on the field as it stood and a
// relocation cannot upset the walk over relocatableList. Winged bubbles are left out.
void MechanicManager::CheckForEmpty() {
    std::vector<MechanicPtr> lonely;
    for (const MechanicPtr& layer : relocatableList) {
        if (Gone(layer) || layer->MechanicId() == MechType::WingedBubbles) continue;
        const FieldItem* item = layer->Item();
        if (item && !FC->HasNeighbours(*item)) lonely.push_back(layer);
    }
    for (const MechanicPtr& layer : lonely)
        if (IRelocatable* relocatable = layer->Relocatable()) relocatable->Relocate();
}

// Repeats are found by stamping each layer with the number of this pass: a layer listed under two
// cells already bears the stamp at the second and is skipped. The counter is shared by all
// managers, so two of them do not stamp with the same number.
std::vector<MechanicPtr> MechanicManager::CalculateMechanicsChain(const ChainMap& chain) const {
    static unsigned passes = 0;
    const unsigned pass = ++passes;
    std::vector<MechanicPtr> layers;
    layers.reserve(chain.size());
    for (const auto& [cell, matched] : chain)
        for (const MechanicPtr& layer : matched)
            if (layer && layer->chainPass != pass) {
                layer->chainPass = pass;
                layers.push_back(layer);
            }
    return layers;
}

bool MechanicManager::IfActivateItemNeighbors(const std::vector<MechanicPtr>& layers) const {
    return layers.size() > 2;
}

void MechanicManager::ActivateItemNeighbors(const std::vector<MechanicPtr>& layers) {
    // IsActivated is read as each layer's turn comes, so one set off by an earlier layer in the
    // list is not activated again.
    for (const MechanicPtr& layer : layers)
        if (layer && !layer->IsActivated) layer->Activate();
}

// Works in two stages: the cells around the chain are gathered once each, then every layer in them
// that reacts to neighbours may add to the result. A chained cell can be gathered too, as the
// neighbour of another, unless it is waiting for destruction.
std::vector<MechanicPtr> MechanicManager::GetActivatableChainNeighbors(
    const std::vector<FieldItem*>& chainCells, Mechanic* activator) {
    std::vector<MechanicPtr> result;
    if (chainCells.size() <= 2) return result;
    ++_offerPass;
    // The marks only grow in number. New ones are 0 and the pass number has just been raised, so a
    // new slot does not look listed.
    _offered.resize(std::max(_offered.size(), static_cast<std::size_t>(FC->LinesCount()) * SlotCount(0)));
    std::vector<FieldItem*> cells;
    for (const FieldItem* chained : chainCells) {
        if (!chained) continue;
        const int L = chained->line;
        const int R = chained->row;
        const int shift = L % 2 != 0 ? 1 : 0;
        TryAddNeighbor(cells, L - 1, R - 1 + shift);
        TryAddNeighbor(cells, L - 1, R + shift);
        TryAddNeighbor(cells, L, R - 1);
        TryAddNeighbor(cells, L, R + 1);
        TryAddNeighbor(cells, L + 1, R - 1 + shift);
        TryAddNeighbor(cells, L + 1, R + shift);
    }
    for (FieldItem* cell : cells) {
        // A reaction may change the stack; the layers are walked as they stood.
        const std::vector<MechanicPtr> layers = cell->Mechanics();
        for (const MechanicPtr& layer : layers)
            if (auto* reacting = layer->LogicAs<IActivatableByNeighbor>())
                reacting->OnNeighborActivated(activator, result);
    }
    return result;
}

void MechanicManager::TryAddNeighbor(std::vector<FieldItem*>& cells, int line, int row) {
    FieldItem* cell = FC->GetItemByIds(line, row);
    if (!cell || cell->waitForDestroy) return;
    // A cell is marked on its own slot; one away from its slot is looked for in the list.
    if ((cell->line != line || cell->row != row) && FC->GetItemByIds(cell->line, cell->row) != cell) {
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
        return;
    }
    unsigned& offered = _offered[static_cast<std::size_t>(cell->line) * SlotCount(0) + cell->row];
    if (offered == _offerPass) return;
    offered = _offerPass;
    cells.push_back(cell);
}

// A normaliser counts when it is the cell's sole layer or lies directly under the top one; deeper
// ones are passed over. Cells found by an earlier call stay in normBubbles and are not added
// twice.
void MechanicManager::GetNormalBubbles(const FieldItem& landing) {
    _neighbors = Mechanics::Logic::Strikes::Around(landing);
    const auto isNormalizer = [](const MechanicPtr& layer) {
        return layer && layer->MechanicId() == MechType::Normalizer;
    };
    std::vector<FieldItemPtr> kept;
    for (const FieldItemPtr& cell : _neighbors) {
        const auto& layers = cell->Mechanics();
        const bool bare = layers.size() == 1 && isNormalizer(layers[0]);
        const bool covered = layers.size() >= 2 && isNormalizer(layers[1]);
        if (bare || covered) kept.push_back(cell);
    }
    if (FC->normBubbles.empty()) {
        FC->normBubbles = std::move(kept);
    } else {
        for (const FieldItemPtr& cell : kept)
            if (std::find(FC->normBubbles.begin(), FC->normBubbles.end(), cell) == FC->normBubbles.end())
                FC->normBubbles.push_back(cell);
    }
    _neighbors.clear();
}

void MechanicManager::ActivateTouchItems(FieldItem& landing) {
    const FieldItemPtr held = landing.shared_from_this();  // popping the shot may end its cell
    _neighbors = Mechanics::Logic::Strikes::Around(landing);
    const auto* shot = landing.CurrentMech();
    const auto* colourable = shot ? shot->LogicAs<IColorizable>() : nullptr;
    // Read before any pop can change the shot. The colour rules below need 1 or more, so -1, for a
    // shot that is not colourable, skips them.
    const int shotColor = colourable ? colourable->Color() : -1;
    const auto popShot = [&landing] {
        // The top layer is looked up at each call, since an earlier pop may have changed or
        // emptied the landing cell.
        if (Mechanic* top = landing.CurrentMech()) top->Activate();
    };
    // The bandits' colours as the shot lands: a bandit recoloured by one touched cell is not hit by the next.
    std::vector<std::pair<const Mechanic*, int>> banditColors;
    for (const FieldItemPtr& cell : _neighbors)
        if (Mechanic* top = cell->CurrentMech())
            if (const auto* bubble = top->LogicAs<Mechanics::Logic::BanditBubbles>())
                banditColors.emplace_back(top, bubble->color);
    const auto colorOnLanding = [&banditColors](const Mechanic* layer, int now) {
        for (const auto& [touched, color] : banditColors)
            if (touched == layer) return color;
        return now;
    };
    for (const FieldItemPtr& cell : _neighbors) {
        // Counted before any layer of the cell reacts, so a crow is judged by the stack the shot
        // met.
        const std::size_t layerCount = cell->Mechanics().size();
        for (const MechanicPtr& layer : cell->GetActivatableByTouchMechanics()) {
            const MechType kind = layer->MechanicId();
            if (kind == MechType::Crow && layerCount >= 2) layer->Activate();
            if (shotColor >= 1 && kind == MechType::GroupOfSpirits)
                if (auto* group = layer->LogicAs<IColorizable>()) group->Color(shotColor);
            if (shotColor >= 1 && kind == MechType::BanditBubbles)
                if (auto* bubble = layer->LogicAs<Mechanics::Logic::BanditBubbles>()) {
                    // A bandit of another colour is told to change and stays out of the wave. One
                    // of the shot's colour goes on to the wave, after popping the shot and acting
                    // at once if it still holds bubbles.
                    if (colorOnLanding(layer.get(), bubble->color) != shotColor) {
                        // A copy, so the level's colours stay intact. With 1, 2, 3, 4 allowed,
                        // shot 2 and bandit 3, the draw is between 1 and 4. With just 1 and 2
                        // allowed, the shot's colour stays in, or nothing would be left to draw.
                        std::vector<int> left = FC->LevelSettings.allowedColors;
                        if (left.size() >= 3) std::erase(left, shotColor);
                        std::erase(left, colorOnLanding(layer.get(), bubble->color));
                        if (!left.empty())
                            FC->Events.BanditHit.Raise(
                                *layer, left[Engine::Random::Range(0, static_cast<int>(left.size()))]);
                        continue;
                    }
                    if (!bubble->bubblesInBandit.empty()) {
                        popShot();
                        layer->Activate();
                    }
                }
            // The spiny bubble pops the shot and itself stays out of the wave.
            if (kind == MechType::SpinyBubble) {
                popShot();
                continue;
            }
            if (kind == MechType::VineBubble || kind == MechType::SproutBubble ||
                kind == MechType::ExplosiveBarrel) {
                if (auto* crushable = layer->LogicAs<ICrushable>()) crushable->TryCrush(shotColor);
                continue;
            }
            if (kind == MechType::SnakeBubble) {
                layer->Destroy();
                continue;
            }
            // What gets here is queued for the wave instead of being activated in this loop.
            layer->waveDepth = 1;
            touchChainMech.push_back(layer);
            FC->RequestPopWave();
        }
    }
    _neighbors.clear();
}

std::vector<FieldItemPtr>& MechanicManager::RelocateOrFall(std::vector<FieldItemPtr>& cells,
                                                           const std::function<void(FieldItem&)>& fallDown) {
    std::vector<FieldItemPtr> relocated;
    for (const FieldItemPtr& cell : cells) {
        // A null or empty cell is passed over but stays in the returned list.
        if (!cell || cell->Mechanics().empty()) continue;
        const auto& layers = cell->Mechanics();
        const auto first = std::find_if(layers.begin(), layers.end(),
                                        [](const MechanicPtr& m) { return m->Relocatable() != nullptr; });
        if (first == layers.end()) {
            FC->RemoveItemFromDictionary(*cell);
            fallDown(*cell);
        } else if (layers.size() == 1) {
            // Noted now and erased after the loop, because erasing here would break the walk over
            // cells.
            relocated.push_back(cell);
            (*first)->Relocatable()->Relocate();
        } else {
            fallDown(*cell);
        }
    }
    for (const FieldItemPtr& cell : relocated) {
        std::erase(cells, cell);
        // The cell stays in play; with the flag still set, TryAddNeighbor would go on ignoring it.
        cell->waitForDestroy = false;
    }
    return cells;
}

}  // namespace Bubble
