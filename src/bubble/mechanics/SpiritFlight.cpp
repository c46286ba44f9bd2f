/*
 * Sends a spirit to a target cell by means of timed routines on the field: one moves a pooled
 * arrow, one strikes the target, and a separate one checks for falling bubbles. Launch counts the
 * spirit and moves that count into the arrow's routine, whose end or destruction gives it back.
 * The target travels as line and row and is looked up again at the strike, because the cell may
 * have changed by then.
 */
#include "bubble/mechanics/SpiritFlight.h"

#include <algorithm>
#include <utility>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/PoolManager.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/mechanics/Strikes.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

namespace Bubble::Mechanics::Logic::SpiritFlight {

namespace {

// One spirit in the field's count: it leaves the count when the flight ends, also when the flight is
// stopped, unless a restart or teardown has reset the count meanwhile.
class Counted {
public:
    explicit Counted(FieldController& field)
        : leave_(field.ForAttempt([held = Engine::Ref<FieldController>(&field)] { --held->ActivatedCS; })) {
        ++field.ActivatedCS;
    }
    // Emptying the source matters: the object moves from Launch into the routine, and only one of
    // the copies may lower the count. One flight thus takes ActivatedCS from 0 to 1 and back to 0.
    Counted(Counted&& other) noexcept : leave_(std::exchange(other.leave_, nullptr)) {}
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    Counted& operator=(Counted&&) = delete;
    ~Counted() { Leave(); }
    void Leave() {
        // The function is cleared before it is called, so the destructor does nothing after an
        // explicit Leave.
        if (leave_) std::exchange(leave_, nullptr)();
    }

private:
    std::function<void()> leave_;
};

Engine::Routine DoFly(FieldController* field, Engine::Vector3 from, Engine::Vector3 to, Counted counted) {
    field->isFieldReady = false;
    Engine::Ref<PoolManager> pool = PoolManager::Instance();
    Engine::Ref<Engine::GameObject> arrow = pool ? pool->GetSpiritArrow(from) : nullptr;
    if (SessionAssistant* session = SessionAssistant::Instance()) session->PlaySound("CS", 2.0f);
    if (arrow) {
        arrow->SetActive(true);
        Engine::Tweens::Move(arrow->transform(), to, kFlightSeconds);
    }
    // The arrow goes back to the pool when the flight ends or is stopped.
    struct Returned {
        // These refer to locals of the routine, so the guard has to be declared after them to be
        // destroyed first.
        Engine::Ref<PoolManager>& pool;
        Engine::Ref<Engine::GameObject>& arrow;
        ~Returned() {
            if (pool && arrow) pool->ReturnToPoolSpiritArrow(arrow.Get());
        }
    } returned{pool, arrow};
    co_await Engine::WaitForSeconds(kFlightSeconds);
    counted.Leave();
}

Engine::Routine WaitFoFly(FieldController* field, ItemPosition to, Strike strike) {
    // The strike runs at 0.34 s and DoFly gives up the count at 0.35 s, so the spirit is still
    // counted while it strikes.
    co_await Engine::WaitForSeconds(kStrikeSeconds);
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

Flight Launch(FieldController& field, Engine::Vector3 from, ItemPosition to, Strike strike) {
    const FieldItem* target = field.GetItemByIds(to.line, to.row);
    // Counted before the routines start. If no cell is at the target, the arrow gets its own start
    // as its destination.
    Counted counted(field);
    Flight flight;
    flight.fly =
        field.StartRoutine(DoFly(&field, from, target ? WorldOf(*target) : from, std::move(counted)));
    flight.strike = field.StartRoutine(WaitFoFly(&field, to, std::move(strike)));
    return flight;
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
        Base::Mechanic* top = neighbour->CurrentMech();
        if (top && std::find(kinds.begin(), kinds.end(), top->MechanicId()) != kinds.end()) top->Destroy();
    }
}

bool FliesOff(const Base::Mechanic& layer) {
    return layer.MechanicId() == Base::MechType::Turtles ||
           layer.MechanicId() == Base::MechType::CapturedSpirits;
}

}  // namespace Bubble::Mechanics::Logic::SpiritFlight
