/*
 * Runs a turtle bubble: its colour and graphics, its move to another place on the field, and its
 * flight to the goal image when destroyed. Relocate either activates the turtle or lets
 * MoveByPriority choose a place to attach to. Destroy starts Fly on the field with the values it
 * needs, so the flight does not depend on the layer that is ending. While isRelocate is set no
 * second move starts; WaitForRelocate clears it through a weak pointer, because the turtle may be
 * gone by then.
 */
#include "bubble/mechanics/Turtles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "bubble/field/FieldController.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/anim/Animation.h"
#include "engine/tween/Tween.h"

namespace Bubble::Mechanics::Logic {

namespace {

// Where a saved turtle flies: the HUD's goal image, found by name once and again when it is gone or hidden (a
// search walks the whole field before the HUD), or the origin without one.
Engine::Vector3 GoalImagePosition(FieldController& field) {
    Engine::GameObject* image = field.goalImage.Get();
    if (!image || !image->activeInHierarchy())
        field.goalImage = image = Engine::GameObject::Find(Turtles::kGoalImage);
    return image ? image->transform().position() : Engine::Vector3{};
}

// The flight's pictures; whatever is left of them goes when the flight ends or is stopped.
struct FlightPictures {
    FlightPictures() = default;
    FlightPictures(const FlightPictures&) = delete;
    FlightPictures& operator=(const FlightPictures&) = delete;
    ~FlightPictures() { Release(); }

    // Runs once at the landing and again from the destructor. Resetting each reference makes the
    // second run do nothing, so the turtle is not returned to the pool twice.
    void Release() {
        for (Engine::Ref<Engine::GameObject>* effect : {&opening, &bubbles}) {
            if (*effect) Engine::Destroy(effect->Get());
            effect->Reset();
        }
        if (turtle) {
            if (PoolManager* pool = PoolManager::Instance())
                pool->ReturnToPoolTurtleDestroy(turtle.Get());
            else
                Engine::Destroy(turtle.Get());
        }
        turtle.Reset();
    }

    Engine::Ref<Engine::GameObject> turtle;
    Engine::Ref<Engine::GameObject> opening;
    Engine::Ref<Engine::GameObject> bubbles;
};

// The signed angle in degrees from up (0, 1) to v, counter-clockwise positive.
float AngleFromUp(Engine::Vector3 v) {
    // Negating x makes left positive: (0, 1) gives 0, (-1, 0) gives 90 and (1, 0) gives -90.
    return std::atan2(-v.x, v.y) * Engine::Mathf::Rad2Deg;
}

}  // namespace

std::shared_ptr<IMechanic> Turtles::FromData(const Engine::Json& data) {
    const Engine::JsonNode node(data);
    auto turtle = std::make_shared<Turtles>(node["color"].AsInt(), node["group"].AsInt());
    turtle->number = node["number"].AsInt();
    turtle->isRelocate = node["isRelocate"].AsBool();
    return turtle;
}

void Turtles::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    if (FieldController* field = FieldController::Instance(); field && field->MM)
        NonAllowedBlockerTypesList = field->MM->NonAllowedBlockerTypesList;
}

// With group 2 the colour is always drawn; with group -1 a colour of 3 is kept and a colour of 0
// is replaced by a drawn one.
void Turtles::SetColor() {
    // A turtle outside the generator's groups without a colour of its own would have none: it draws one.
    if (group >= 0 || color == 0) color = GeneratedColor(mech());
    MakeGraphics();
}

// A turtle with a negative group ignores the given value and keeps its colour, but its graphics
// are made again all the same.
void Turtles::SetColor(int value) {
    if (group >= 0) color = value;
    MakeGraphics();
}

void Turtles::MakeGraphics() {
    Instantiate();
    // Looked up again each time the graphics are made, and kept off until AttachToRandom starts a
    // move.
    Engine::Transform* particles = graphics ? graphics->transform().Find("FlyParticles") : nullptr;
    flyParticles = particles ? &particles->gameObject() : nullptr;
    if (flyParticles) flyParticles->SetActive(false);
}

Base::MechanicPtr Turtles::DefaultMechanic() {
    const Mechanic* wrapper = mech();
    if (!wrapper) return nullptr;
    return Mechanic::Create(wrapper->ItemPtr(), std::make_shared<RegularBubbles>(color, group));
}

// The colour is part of the name, so colour 3 ends in "_3". Both forms of SetColor therefore
// settle the colour before making the graphics.
std::string Turtles::GetPrefabName() const {
    return MechanicBase::GetPrefabName() + "_" + std::to_string(color);
}

bool Turtles::CompareData(MechType t, IMechanic* activator) {
    return MatchesColor(color, t, activator);
}

std::string Turtles::Priority() const {
    return DrawPriority(ClassName());
}

void Turtles::Destroy(std::function<void()> OnComplete) {
    FieldController* field = FieldController::Instance();
    const Mechanic* wrapper = mech();
    if (field) {
        // An earlier flight of this turtle is stopped first, which also releases its pictures.
        if (fly.IsRunning()) field->StopRoutine(fly);
        const FieldItem* item = wrapper ? wrapper->Item() : nullptr;
        // Stays empty when the item or its transform object is missing; Fly then shows no
        // pictures.
        std::optional<Engine::Vector3> start;
        if (item && item->TR()) start = item->TR()->transform().position();
        fly = field->StartRoutine(Fly(color, start, GoalImagePosition(*field), field->ForAttempt([field] {
            if (LevelParts* parts = field->Parts()) parts->TurtleSaved();
        })));
    }
    FieldController::RequestSound("TurtleDestroy");
    // Raised at once, whereas the level parts are told of the saved turtle only when the flight
    // ends.
    if (field) ++field->turtlesReached;
    ++FieldController::DestroyBubblesCount;
    // Done before the base Destroy, so that the list of relocatable layers no longer holds this
    // one when it ends.
    if (field && field->MM && wrapper)
        std::erase_if(field->MM->relocatableList,
                      [wrapper](const Base::MechanicPtr& layer) { return layer.get() == wrapper; });
    MechanicBase::Destroy(std::move(OnComplete));
}

// The bubbles set off at once, while the turtle first opens for kOpenSeconds and then flies for
// kFlightSeconds, so it lands later than they do. Without a start or a pool only the flight time
// is waited, and reachHud is still called, so the turtle is reported either way.
Engine::Routine Turtles::Fly(int color, std::optional<Engine::Vector3> start, Engine::Vector3 end,
                             std::function<void()> reachHud) {
    FlightPictures pictures;
    PoolManager* pool = PoolManager::Instance();
    if (start && pool) {
        pictures.turtle = pool->GetTurtle(color, *start);
        pictures.opening = pool->GetTurtleEffect();
        pictures.bubbles = pool->GetTurtleBubbles();
        for (Engine::Ref<Engine::GameObject>* picture :
             {&pictures.turtle, &pictures.opening, &pictures.bubbles})
            if (*picture) {
                (*picture)->transform().SetPosition(*start);
                (*picture)->SetActive(true);
            }
        if (pictures.bubbles) Engine::Tweens::Move(pictures.bubbles->transform(), end, kFlightSeconds);
        if (pictures.turtle)
            if (auto* animation = pictures.turtle->GetComponent<Engine::Animation>())
                animation->Play("TurtleOpen");
        co_await Engine::WaitForSeconds(kOpenSeconds);
        if (pictures.turtle) {
            Engine::Transform& t = pictures.turtle->transform();
            Engine::Tweens::Rotate(t, {0, 0, AngleFromUp(end - *start)}, kTurnSeconds);
            Engine::Tweens::Move(t, end, kFlightSeconds);
        }
    }
    co_await Engine::WaitForSeconds(kFlightSeconds);
    pictures.Release();
    reachHud();
}

void Turtles::Relocate() {
    FieldController* field = FieldController::Instance();
    Mechanic* wrapper = mech();
    if (!field || !wrapper) return;
    const Base::MechanicPtr held = wrapper->shared_from_this();  // saving the turtle ends the layer
    // With a start quantity of 10 and an end quantity of 3, a count of exactly 7 bubbles activates
    // the turtle instead of moving it.
    if (field->BubblesCount() == field->GetQuantityForGoal_Start() - field->GetQuantityForGoal_End()) {
        held->Activate();
        ++FieldController::DestroyBubblesCount;
        return;
    }
    // With no place to go to, the turtle is activated as well.
    if (!MoveByPriority(field->GetItemsEmptyPositions())) held->Activate();
}

bool Turtles::MoveByPriority(const EmptyPositions& map) {
    // A strategy is a threshold of free places and whether blockers are skipped. A cell needs more
    // free places than the threshold: at least 5 for kSingle and at least 1 for the other two.
    // Only kBlocker accepts a cell with a blocker on top.
    static constexpr Strategy kSingle{4, true};
    static constexpr Strategy kGroup{0, true};
    static constexpr Strategy kBlocker{0, false};
    static constexpr std::array<PriorityOrder<Strategy, 3>, 3> kOrders{{
        {"single", {kSingle, kGroup, kBlocker}},
        {"group", {kGroup, kSingle, kBlocker}},
        {"blocker", {kBlocker, kGroup, kSingle}},
    }};
    const std::vector<ItemPosition> candidates = FirstCandidates(
        kOrders, Priority(), {}, [&](Strategy strategy) { return Candidates(map, strategy); });
    if (candidates.empty()) return false;
    // True is returned even if AttachToRandom declines because a move is already running, so
    // Relocate does not activate a turtle in mid-move.
    AttachToRandom(candidates);
    return true;
}

std::vector<ItemPosition> Turtles::Candidates(const EmptyPositions& map, Strategy strategy) const {
    const FieldController* field = FieldController::Instance();
    const Mechanic* wrapper = mech();
    const FieldItem* own = wrapper ? wrapper->Item() : nullptr;
    return CandidatesOf(map, [&](const FieldItem& cell, std::size_t free) {
        const Mechanic* top = cell.CurrentMech();
        // Empty cells and the turtle's own cell are no targets.
        if (!top || &cell == own) return false;
        const MechType kind = top->MechanicId();
        if (std::find(NonAllowedBlockerTypesList.begin(), NonAllowedBlockerTypesList.end(), kind) !=
            NonAllowedBlockerTypesList.end())
            return false;
        if (kind == MechType::Turtles && cell.line > 0 && field && !field->HasNeighbours(cell)) return false;
        if (static_cast<int>(free) <= strategy.threshold) return false;
        return !(strategy.skipBlockers && top->LogicAs<Base::IBlocker>());
    });
}

void Turtles::AttachToRandom(const std::vector<ItemPosition>& candidates) {
    if (isRelocate) return;
    FieldController* field = FieldController::Instance();
    const Mechanic* wrapper = mech();
    const FieldItemPtr cell = wrapper ? wrapper->ItemPtr() : nullptr;
    if (!field || !cell) return;
    // Set before the flight starts, so that a further call during the move returns at the first
    // check.
    isRelocate = true;
    if (flyParticles) flyParticles->SetActive(true);
    FlyToRandom(*field, cell, candidates);
    field->StartRoutine(WaitForRelocate(wrapper->LogicPtr()));
}

Engine::Routine Turtles::WaitForRelocate(std::weak_ptr<IMechanic> logic) {
    co_await Engine::WaitForSeconds(kRelocateSeconds);
    // If the turtle was destroyed during the wait, the lock gives null, the cast gives null as
    // well, and nothing is touched.
    const auto held = logic.lock();
    auto* turtle = dynamic_cast<Turtles*>(held.get());
    if (!turtle) co_return;
    turtle->isRelocate = false;
    if (turtle->flyParticles) turtle->flyParticles->SetActive(false);
}

}  // namespace Bubble::Mechanics::Logic
