#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bubble/mechanics/ChainMap.h"
#include "bubble/mechanics/Mechanic.h"

class FieldController;
class FieldItem;

namespace Bubble {

using Mechanics::Base::Mechanic;
using Mechanics::Base::MechanicPtr;
using Mechanics::Base::MechType;

// A kind's priority table: keys with whole-number weights, in the level file's order.
using PriorityTable = std::vector<std::pair<std::string, int>>;

// The per-level registry of the layers: role lists filled while the level is read, the level's priority
// tables, the set-up after reading (random candidates, colours) and the per-frame check of lone relocatables.
class MechanicManager {
public:
    explicit MechanicManager(FieldController& field);

    // Empties the role lists and the priority tables (not the second wave).
    void Reset();
    // Files a layer by its roles.
    void SortMechanic(Mechanic* layer);
    void AddRandomizableMech(const MechanicPtr& layer);
    // Unfiles a replaced layer and drops it silently.
    void DestroyMech(Mechanic& layer);
    // Stores a kind's table (the first one stays; all-zero weights keep the first key at 100).
    void AddPriority(const std::string& logicClass, const PriorityTable& table);
    // Draws a key of the kind's table: 0 to 99 against the running total; "" past the total.
    std::string GetMechanicPriority(const std::string& logicClass);
    // One candidate of each numbered group stays; the others become their default layer.
    void InitRandomMechanics();
    // Colours the colourable layers, then settles the two-colour bubbles.
    void InitColorizable();
    // Relocatable layers without an occupied neighbour are told to relocate.
    void CheckForEmpty();

    const PriorityTable* Priorities(const std::string& logicClass) const;

    // Activation rules of a move.
    // The chain's layers without repeats, in first-seen order.
    std::vector<MechanicPtr> CalculateMechanicsChain(const ChainMap& chain) const;
    // A chain pops from 3 layers on.
    bool IfActivateItemNeighbors(const std::vector<MechanicPtr>& layers) const;
    void ActivateItemNeighbors(const std::vector<MechanicPtr>& layers);
    // The layers that the neighbours of a popped chain (more than 2 cells) add to the wave.
    std::vector<MechanicPtr> GetActivatableChainNeighbors(const std::vector<FieldItem*>& chainCells,
                                                          Mechanic* activator);
    // Files the normaliser cells next to the landing cell in the field's normBubbles.
    void GetNormalBubbles(const FieldItem& landing);
    // What the landing shot's touch does to the layers of the cells around it.
    void ActivateTouchItems(FieldItem& landing);
    // Relocatable lone layers leave the unsupported cells; the others are handed to fallDown (a cell with
    // only plain layers is detached from the field first). Returns the cells that fall. The list is the
    // caller's own: nothing the relocations and falls do may change it.
    std::vector<FieldItemPtr>& RelocateOrFall(std::vector<FieldItemPtr>& cells,
                                              const std::function<void(FieldItem&)>& fallDown);

    FieldController* FC;
    std::vector<MechanicPtr> relocatableList;
    std::vector<MechType> NonAllowedBlockerTypesList;
    std::vector<MechanicPtr> touchChainMech;

private:
    // Lists the cell at (line, row) once per call of GetActivatableChainNeighbors.
    void TryAddNeighbor(std::vector<FieldItem*>& cells, int line, int row);

    // Kinds in the order they were first filed.
    std::vector<std::pair<MechType, std::vector<MechanicPtr>>> _randomizableDict;
    std::vector<MechanicPtr> _colorizableList;
    std::vector<MechanicPtr> _doubleBubbleList;
    std::vector<std::pair<std::string, PriorityTable>> _mechanicsPriorities;
    // Cells around the landing cell while the touch and normaliser rules run.
    std::vector<FieldItemPtr> _neighbors;
    // The call of GetActivatableChainNeighbors that last listed the cell of each slot (line * 11 + row).
    std::vector<unsigned> _offered;
    unsigned _offerPass = 0;
};

}  // namespace Bubble
