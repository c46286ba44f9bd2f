#pragma once

#include <functional>
#include <initializer_list>

#include "bubble/field/ItemPosition.h"
#include "bubble/mechanics/Mechanic.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class FieldController;
class FieldItem;

// The flight of a released spirit, shared by the captured spirit and the group of spirits: the arrow flies
// from the bubble to its target, the target is struck just before the arrow arrives, and one fall check
// follows a release. While it flies a spirit is counted in the field's ActivatedCS.
namespace Bubble::Mechanics::Logic::SpiritFlight {

// The strike comes just before the arrow lands; the fall check of a release comes with the landing.
inline constexpr double kStrikeSeconds = 0.34;
inline constexpr float kFlightSeconds = 0.35f;

// What a spirit does to the cell it reaches; called only for a cell that still has a top layer.
using Strike = std::function<void(FieldItem& cell)>;

// The routines of one spirit in flight.
struct Flight {
    Engine::RoutineHandle fly;
    Engine::RoutineHandle strike;
};

// Sends one spirit from `from` to the cell at `to`. It counts in ActivatedCS until its arrow lands or its
// flight is stopped within the same level attempt.
Flight Launch(FieldController& field, Engine::Vector3 from, ItemPosition to, Strike strike);
// The fall check of a release, after its spirits have landed.
void WaitForUpdate(FieldController& field);
// The centre of the cell in world space.
Engine::Vector3 WorldOf(const FieldItem& cell);
// The neighbours of the cell topped by one of the kinds lose that top layer.
void StripAround(const FieldItem& cell, std::initializer_list<Base::MechType> kinds);
// The layer is a turtle or a captured spirit: struck, it flies off instead of popping.
bool FliesOff(const Base::Mechanic& layer);

}  // namespace Bubble::Mechanics::Logic::SpiritFlight
