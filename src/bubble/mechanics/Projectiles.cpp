/*
 * Throws projectiles as pairs of field routines, one moving the arrow and one striking the cell.
 * Launch starts both, and LaunchAmong picks cells and calls it for each throw. The two routines
 * share no state: the strike knows its target only by line and row and looks the cell up again
 * when its wait is over. Whoever throws starts WaitForUpdate along with the launches, since its
 * wait is measured from its own start.
 */
#include "bubble/mechanics/Projectiles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/Strikes.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"

namespace Bubble::Mechanics::Logic::Projectiles {

namespace {

// One spirit in the field's count: it leaves the count when the flight ends, also when the flight is
// stopped, unless a restart or teardown has reset the count meanwhile.
class Counted {
public:
    explicit Counted(FieldController& field)
        : leave_(field.ForAttempt([held = Engine::Ref<FieldController>(&field)] { --held->ActivatedCS; })) {
        ++field.ActivatedCS;
    }
    // A moved-from std::function need not be empty, so the exchange clears the source; otherwise
    // both objects could lower the count for one spirit.
    Counted(Counted&& other) noexcept : leave_(std::exchange(other.leave_, nullptr)) {}
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    Counted& operator=(Counted&&) = delete;
    ~Counted() { Leave(); }
    void Leave() {
        // Cleared before the call, so a Leave at the landing followed by the destructor lowers the
        // count once.
        if (leave_) std::exchange(leave_, nullptr)();
    }

private:
    std::function<void()> leave_;
};

// The arrow of the look at its start, shown; null without a pool.
Engine::Ref<Engine::GameObject> TakeArrow(PoolManager* pool, Arrow look, Engine::Vector3 from,
                                          Engine::Vector3 to) {
    if (look == Arrow::Spirit) {
        Engine::Ref<Engine::GameObject> arrow = pool ? pool->GetSpiritArrow(from) : nullptr;
        // The sound is requested even when there is no pool to supply an arrow.
        FieldController::RequestSound("CS");
        return arrow;
    }
    if (!pool) return nullptr;
    pool->Activate(EffectsEnum::MagicAxesDestr, from, 0);
    Engine::Ref<Engine::GameObject> arrow = pool->GetWhirlArrow(from);
    if (arrow) {
        // Turned from straight up towards the target.
        const Engine::Vector3 way = to - from;
        // The angle is 0 for straight up and grows counter-clockwise: a way of (1, 0) gives -90
        // degrees, a way of (-1, 0) gives 90.
        arrow->transform().SetEulerAngles({0, 0, std::atan2(-way.x, way.y) * Engine::Mathf::Rad2Deg});
    }
    return arrow;
}

// The count is taken by value so that it lives in the routine's frame: destroying the frame in
// mid-flight runs its destructor. The flight waits its full time even without an arrow, which
// keeps the count the same length.
Engine::Routine DoFly(FieldController* field, Engine::Vector3 from, Engine::Vector3 to, Arrow look,
                      Counted counted) {
    field->EffectRuns();
    Engine::Ref<PoolManager> pool = PoolManager::Instance();
    Engine::Ref<Engine::GameObject> arrow = TakeArrow(pool.Get(), look, from, to);
    if (arrow) {
        arrow->SetActive(true);
        Engine::Tweens::Move(arrow->transform(), to, kFlightSeconds);
    }
    // The arrow goes back to the pool when the flight ends or is stopped.
    struct Returned {
        // References to the locals above, which must stay declared before this guard so that they
        // are still alive when its destructor runs.
        Engine::Ref<PoolManager>& pool;
        Engine::Ref<Engine::GameObject>& arrow;
        Arrow look;
        ~Returned() {
            if (!pool || !arrow) return;
            if (look == Arrow::Spirit)
                pool->ReturnToPoolSpiritArrow(arrow.Get());
            else
                pool->ReturnToPoolWhirlArrow(arrow.Get());
        }
    } returned{pool, arrow, look};
    co_await Engine::WaitForSeconds(kFlightSeconds);
    // Leaves at the landing itself; the parameter would otherwise hold the count until the frame
    // is destroyed.
    counted.Leave();
}

Engine::Routine WaitFoFly(FieldController* field, ItemPosition to, Strike strike) {
    co_await Engine::WaitForSeconds(kStrikeSeconds);
    // Looked up after the wait, since the cell may have been removed or refilled during the
    // flight. With no cell or no top layer the strike is dropped.
    FieldItem* found = field->GetItemByIds(to.line, to.row);
    if (!found || !found->CurrentMech()) co_return;
    const FieldItemPtr cell = found->shared_from_this();  // the strike may remove it
    strike(*cell);
}

Engine::Routine FallCheck(FieldController* field) {
    co_await Engine::WaitForSeconds(kFlightSeconds);
    field->FreeItemsFallFromCS();
}

}  // namespace

Flight Launch(FieldController& field, Engine::Vector3 from, ItemPosition to, Strike strike, Arrow arrow) {
    const FieldItem* target = field.GetItemByIds(to.line, to.row);
    Counted counted(field);
    Flight flight;
    // With no cell at the address the arrow flies to its own start, and the projectile still
    // counts for the whole flight.
    flight.fly =
        field.StartRoutine(DoFly(&field, from, target ? WorldOf(*target) : from, arrow, std::move(counted)));
    flight.strike = field.StartRoutine(WaitFoFly(&field, to, std::move(strike)));
    return flight;
}

void LaunchAmong(FieldController& field, Engine::Vector3 from, std::vector<ItemPosition> positions, int count,
                 const Strike& strike) {
    // Five positions and a count of 3 give three different targets; three positions and a count of
    // 5 give only three throws, as the list runs out. Two positions are not used at all: the
    // throws go to cells in view.
    if (positions.size() > 2) {
        for (int thrown = 0; thrown < count && !positions.empty(); ++thrown) {
            const auto pick =
                positions.begin() + Engine::Random::Range(0, static_cast<int>(positions.size()));
            // Copied before the erase, which invalidates the iterator.
            const ItemPosition to = *pick;
            positions.erase(pick);
            Launch(field, from, to, strike, Arrow::Whirl);
        }
        return;
    }
    const std::vector<FieldItem*> visible = field.GetVisibleRectItems();
    if (visible.empty()) return;
    for (int thrown = 0; thrown < count; ++thrown)
        Launch(field, from, visible[Engine::Random::Range(0, static_cast<int>(visible.size()))]->Address(),
               strike, Arrow::Whirl);
}

std::vector<ItemPosition> SearchPositions(const std::vector<FieldItem*>& cells, const FieldItem* own) {
    std::vector<ItemPosition> positions;
    for (const FieldItem* cell : cells) {
        // The thrower's own cell stays a possible target until it is marked; other marked cells
        // are not filtered here.
        if (!cell || (cell == own && cell->waitForDestroy)) continue;
        if (std::find(positions.begin(), positions.end(), cell->Address()) == positions.end())
            positions.push_back(cell->Address());
    }
    return positions;
}

void WaitForUpdate(FieldController& field) {
    field.StartRoutine(FallCheck(&field));
}

Engine::Vector3 WorldOf(const FieldItem& cell) {
    const Engine::Vector2 at = cell.Position();
    return {at.x, at.y, 0};
}

void StripAround(const FieldItem& cell, std::initializer_list<Base::MechType> kinds) {
    for (const FieldItemPtr& neighbour : Strikes::Around(cell)) {
        // Looks at the current top only, so a matching layer under another one stays.
        Base::Mechanic* top = neighbour->CurrentMech();
        if (top && std::find(kinds.begin(), kinds.end(), top->MechanicId()) != kinds.end()) top->Destroy();
    }
}

bool FliesOff(const Base::Mechanic& layer) {
    return layer.MechanicId() == Base::MechType::Turtles ||
           layer.MechanicId() == Base::MechType::CapturedSpirits;
}

}  // namespace Bubble::Mechanics::Logic::Projectiles
