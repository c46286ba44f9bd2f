#pragma once

#include <functional>
#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/mechanics/Mechanic.h"

class FieldItem;

// What the blasting kinds do to the cells they strike, by the kind of the struck cell's top layer: the words
// their hit tables are written in and the rows the tables share.
namespace Bubble::Mechanics::Logic::Strikes {

using Base::Mechanic;
using Base::MechanicPtr;

// The start of every blast: counts one destroyed bubble and destroys the cover lying over the blasting
// layer. The blast's cell, or null.
FieldItemPtr Begin(Mechanic* blast);
// The cell's top layer is of that kind.
bool TopIs(const FieldItem& cell, Base::MechType kind);
// The occupied neighbours of the cell, held while rules change them.
std::vector<FieldItemPtr> Around(const FieldItem& cell);
// Queued on the running pop wave one step behind its front; without a wave the layer goes off at once.
void ChainOrActivate(const MechanicPtr& layer);
// The cell's normalizer goes off as the shot ends (the cell joins the field's list once).
void QueueNormalizer(FieldItem& cell);
// The cell and its layers vanish at once, without effects.
void RemoveCell(FieldItem& cell);
// The layer's per-move handler stops.
void Unhook(const Mechanic& layer);
// A group of spirits takes the field's most frequent colour before it goes off.
void ActivateGroupOfSpirits(const MechanicPtr& layer);
// What a blast does to the layer under an orc it strikes; false leaves the orc's default.
using UnderOrc = std::function<bool(const MechanicPtr& orc, const MechanicPtr& under)>;
// An orc on top of the struck cell: over another layer, `under` may deal with that layer; otherwise the orc
// goes with its cell, and what lay under it vanishes without acting.
void StrikeOrc(FieldItem& cell, const UnderOrc& under);
// The row most orc tables share: the layer under the orc goes off and the orc goes. Always true.
bool FreeFromOrc(const MechanicPtr& orc, const MechanicPtr& under);
// The orc layer is open.
bool OrcOpen(const MechanicPtr& orc);
// The rows every blast shares (spirits, normalizers, blockers, barrels, blowballs, snakes, gifts, bandits,
// leaves, kettles, vines); false when the top layer's kind is none of them.
bool StrikeShared(FieldItem& cell, const MechanicPtr& top);
// The rows the line blasts and the light-magic bubble share (ice, fog, flowers, sprouts); false when the top
// layer's kind is none of them.
bool StrikeSoftly(FieldItem& cell, const MechanicPtr& top);

}  // namespace Bubble::Mechanics::Logic::Strikes
