#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "bubble/field/ItemPosition.h"
#include "bubble/mechanics/Mechanic.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class FieldController;
class FieldItem;

// The flight of a projectile thrown at a cell: released spirits, magic axes, a barrel's shots and a shooed
// crow. The arrow flies from the thrower to its target, the target is struck just before the arrow arrives,
// and one fall check follows a throw. While it flies a projectile is counted in the field's ActivatedCS.
namespace Bubble::Mechanics::Logic::Projectiles {

// The strike comes just before the arrow lands; the fall check of a throw comes with the landing.
inline constexpr double kStrikeSeconds = 0.34;
inline constexpr float kFlightSeconds = 0.35f;

// What a projectile does to the cell it reaches; called only for a cell that still has a top layer.
using Strike = std::function<void(FieldItem& cell)>;

// The look of a flight: the spirit arrow with the spirit's sound, or the whirl arrow turned towards its
// target with the throw effect shown where it starts.
enum class Arrow { Spirit, Whirl };

// The routines of one projectile in flight.
struct Flight {
    Engine::RoutineHandle fly;
    Engine::RoutineHandle strike;
};

// Sends one projectile from `from` to the cell at `to`. It counts in ActivatedCS until its arrow lands or its
// flight is stopped within the same level attempt.
Flight Launch(FieldController& field, Engine::Vector3 from, ItemPosition to, Strike strike, Arrow arrow);
// `count` whirl arrows from `from`: to different positions drawn among them when there are more than two,
// otherwise each to a cell in view drawn anew (a cell perhaps twice); nothing without a cell in view. No fall
// check.
void LaunchAmong(FieldController& field, Engine::Vector3 from, std::vector<ItemPosition> positions, int count,
                 const Strike& strike);
// The addresses of the cells, in order and without repeats, leaving out the thrower's own cell once it is
// marked for destruction.
std::vector<ItemPosition> SearchPositions(const std::vector<FieldItem*>& cells, const FieldItem* own);
// The fall check of a throw, after its projectiles have landed.
void WaitForUpdate(FieldController& field);
// The centre of the cell in world space.
Engine::Vector3 WorldOf(const FieldItem& cell);
// The neighbours of the cell topped by one of the kinds lose that top layer.
void StripAround(const FieldItem& cell, std::initializer_list<Base::MechType> kinds);
// The layer is a turtle or a captured spirit: struck, it flies off instead of popping.
bool FliesOff(const Base::Mechanic& layer);

}  // namespace Bubble::Mechanics::Logic::Projectiles
