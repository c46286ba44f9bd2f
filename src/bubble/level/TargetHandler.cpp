/*
 * Turns a level's goal id into a goal object and drives it from the field's GoalProgress event.
 * Each raise passes through the handler to the goal, which checks its own state against the field
 * and raises OnTargetReached when it is met; the handler then decides whether the gun has run out
 * of moves. Init has to follow Create before the first count, because it gives the goal its field
 * and callbacks. Field, gun and goal share flags such as isCompleteTarget, and reaching a goal may
 * destroy the handler during its own call.
 */
#include "bubble/level/TargetHandler.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/level/BanditController.h"
#include "bubble/mechanics/MechanicManager.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/Routine.h"

namespace Bubble::Target {

namespace {

using TargetRegistry = Engine::ClassRegistry<ITarget>;

// Registration and lookup both build their key here, so the two cannot drift apart; Turtles gives
// "Bubble.Target.TurtlesTarget".
std::string ClassName(TargetType type) {
    return std::string("Bubble.Target.") + ToString(type) + "Target";
}

template <class Goal>
void RegisterGoal(TargetType type) {
    TargetRegistry::Register(ClassName(type), [] { return std::make_shared<Goal>(); });
}

void RegisterGoals() {
    RegisterGoal<DestroyAllBubblesTarget>(TargetType::DestroyAllBubbles);
    RegisterGoal<TurtlesTarget>(TargetType::Turtles);
    RegisterGoal<KiteTarget>(TargetType::Kite);
    RegisterGoal<BanditTarget>(TargetType::Bandit);
}

// Every frame's end until the goal stops it: the kite's sprite at half while the gun aims at the kite's cell.
Engine::Routine KiteAimFade(FieldController& FC, std::weak_ptr<Mechanics::Logic::Kite> watched,
                            Engine::Color norm, Engine::Color trans) {
    // The strong pointer is taken after the wait and dropped before the next one, so the suspended
    // routine does not keep the kite alive and ends by itself once the kite is gone.
    while (true) {
        co_await Engine::EndOfFrame();
        const std::shared_ptr<Mechanics::Logic::Kite> kite = watched.lock();
        if (!kite) co_return;
        Engine::SpriteRenderer* sprite = kite->kiteImage.Get();
        if (!sprite) continue;
        const GunController* gun = FC.gun.Get();
        const bool aimed = gun && gun->isAIMing && gun->targetItemPos == kite->currPos;
        // Comparing the present alpha means the colour is set on a change of state, not on every
        // frame.
        if (aimed && sprite->color().a == 1.0f)
            sprite->SetColor(trans);
        else if (!aimed && sprite->color().a < 1.0f)
            sprite->SetColor(norm);
    }
}

}  // namespace

// An empty callback is left out, since calling an empty std::function throws when the event is
// raised.
void ITarget::AddReached(std::function<void()> reached) {
    if (reached) OnTargetReached.Subscribe(std::move(reached));
}

void DestroyAllBubblesTarget::Init(FieldController& field, std::function<void()> progress,
                                   std::function<void()> reached) {
    FC = &field;
    OnTargetProgressUpdated = std::move(progress);
    const bool given = static_cast<bool>(reached);
    AddReached(std::move(reached));
    if (!OnBubblesCountLeft.Empty()) OnBubblesCountLeft.Raise(BubblesLeft());
    // A field with nothing left is reached at once, without waiting for a move, provided that a
    // reached callback was given.
    if (given && BubblesLeft() <= 0) OnTargetReached.Raise();
}

int DestroyAllBubblesTarget::BubblesLeft() const {
    return static_cast<int>(FC->GetAllItems().size());
}

// The progress callback runs before the count is taken, so bubbles it removes are already
// reflected in the number raised.
void DestroyAllBubblesTarget::UpdateTargetProgress() {
    if (OnTargetProgressUpdated) OnTargetProgressUpdated();
    const int left = BubblesLeft();
    OnBubblesCountLeft.Raise(left);
    if (left <= 0) OnTargetReached.Raise();
}

void TurtlesTarget::Init(FieldController& field, std::function<void()> progress,
                         std::function<void()> reached) {
    _FC = &field;
    OnTargetProgressUpdated = std::move(progress);
    AddReached(std::move(reached));
    // The need is counted once, from the layers present at the start, and does not follow later
    // changes of the list. Layers without logic are passed over.
    goalValue = 0;
    if (field.MM)
        goalValue = static_cast<int>(std::count_if(
            field.MM->relocatableList.begin(), field.MM->relocatableList.end(), [](const auto& layer) {
                return layer->Logic() && layer->MechanicId() == Mechanics::Base::MechType::Turtles;
            }));
}

void TurtlesTarget::UpdateTargetProgress() {
    if (OnTargetProgressUpdated) OnTargetProgressUpdated();
    Complete();
}

void TurtlesTarget::Complete() {
    // With a goal of 3, two turtles down return here and the third lets the field fall. A goal of
    // 0 is met at the first count.
    if (_FC->turtlesReached < goalValue) return;
    _FC->FallAllItems(nullptr);
    OnTargetReached.Raise();
}

void KiteTarget::Init(FieldController& field, std::function<void()> progress, std::function<void()> reached) {
    _FC = &field;
    OnTargetProgressUpdated = std::move(progress);
    AddReached(std::move(reached));
    kite = std::make_shared<Mechanics::Logic::Kite>();
    kite->Init(field);
    // The subscriber captures this, which is sound because the event is a member of the same goal
    // and goes with it.
    OnLinesCount.Subscribe([this](int count) { LinesCount(count); });
    aimFade = field.StartRoutine(KiteAimFade(field, kite, norm, trans));
}

void KiteTarget::UpdateTargetProgress() {
    if (kite->currPos.line <= 0) return;
    // Cleared before the move starts and set again in LinesCount, so the flag stays false until
    // the kite reports its line. The progress callback is handed to the move instead of being
    // called here.
    _FC->isKiteMovementComplete = false;
    kite->MoveToHighestPoint(OnTargetProgressUpdated, [this](int line) { OnLinesCount.Raise(line); });
}

void KiteTarget::LinesCount(int count) {
    _FC->isKiteMovementComplete = true;
    Engine::Debug::Log(count > 0 ? "[x] KiteTarget >> the kite is on line " + std::to_string(count)
                                 : std::string("[x] KiteTarget >> the kite reached the top"));
    if (count > 0) return;
    // The gun is marked complete and play is ended before the items fall and the win is raised, so
    // the handler's check for remaining moves returns early.
    if (_FC->gun) _FC->gun->isCompleteTarget = true;
    _FC->EndPlay();
    _FC->FallAllItemsFromKite();
    kite->Win();
    OnTargetReached.Raise();
}

void KiteTarget::Destroy() {
    if (kite) kite->Destroy();
    // The field pointer is null when Init has not run; the handle is stopped on the same field
    // that started it.
    if (_FC && aimFade.IsRunning()) _FC->StopRoutine(aimFade);
}

void BanditTarget::Init(FieldController& field, std::function<void()> progress,
                        std::function<void()> reached) {
    FC = &field;
    OnTargetProgressUpdated = std::move(progress);
    AddReached(std::move(reached));
    OnBandtCounts.Subscribe([this](int count) { BanditCounts(count); });
    // The need comes from the full bandits list, while progress is read from banditsOnField.
    // Without a controller both are 0.
    GoalValue = field.BanditController ? static_cast<int>(field.BanditController->bandits.size()) : 0;
    ReachedValue = 0;
}

void BanditTarget::UpdateTargetProgress() {
    if (OnTargetProgressUpdated) OnTargetProgressUpdated();
    const int onField =
        FC->BanditController ? static_cast<int>(FC->BanditController->banditsOnField.size()) : 0;
    // Beaten bandits are derived, not tallied: 5 in the level with 2 on the field gives 3.
    // Repeated counts therefore cannot add a bandit twice.
    ReachedValue = GoalValue - onField;
    // BanditCounts subscribed to this event in Init, so a raise with 0 leads straight to the win.
    OnBandtCounts.Raise(onField);
}

void BanditTarget::BanditCounts(int count) {
    if (count > 0) return;
    FC->FallAllItems(nullptr);
    OnTargetReached.Raise();
}

}  // namespace Bubble::Target

std::unique_ptr<TargetHandler> TargetHandler::Create(FieldController& FC,
                                                     const Bubble::Target::TargetData& data) {
    // The static initialiser runs once, at the first Create, so the goal classes are registered
    // before the first lookup and not again for later levels.
    static const bool registered = (Bubble::Target::RegisterGoals(), true);
    (void)registered;
    const std::optional<Bubble::Target::TargetType> type = Bubble::Target::TargetTypeFromName(data.id);
    if (!type) return nullptr;
    std::shared_ptr<Bubble::Target::ITarget> goal =
        Bubble::Target::TargetRegistry::Create(Bubble::Target::ClassName(*type));
    if (!goal) return nullptr;
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<TargetHandler> handler(new TargetHandler(FC, data, *type));
    handler->targetLogic = std::move(goal);
    // The callback holds a plain pointer to the handler. It stays valid because the handler cannot
    // be copied or moved and its destructor ends the subscription.
    handler->progress_ = FC.Events.GoalProgress.Subscribe(
        [goalHandler = handler.get()] { goalHandler->UpdateTargetProgress(); });
    return handler;
}

TargetHandler::~TargetHandler() {
    // The field must outlive the handler, as it is used here; without this step the next
    // GoalProgress would call a destroyed handler.
    FC->Events.GoalProgress.Unsubscribe(progress_);
}

void TargetHandler::Init(std::function<void()> OnTargetProgressUpdatedAction) {
    initialised_ = true;
    // OnTargetReachedAction is copied into the goal at this point, so it has to be set before
    // Init; a later assignment does not reach the goal.
    targetLogic->Init(*FC, std::move(OnTargetProgressUpdatedAction), OnTargetReachedAction);
    // The reach ends play at once, before the win is played: the gun's goal complete, the field not ready.
    targetLogic->OnTargetReached.Subscribe([field = Engine::Ref<FieldController>(FC)] {
        if (!field) return;
        if (field->gun) field->gun->isCompleteTarget = true;
        field->EndPlay();
    });
}

void TargetHandler::UpdateTargetProgress() {
    if (!initialised_) {
        Engine::Debug::LogError(
            "[x] TargetHandler >> UpdateTargetProgress(): the goal was never initialised");
        return;
    }
    // A handler of the reached goal may end the attempt, and this handler with it.
    FieldController* field = FC;
    // The attempt number is compared after the goal's call: a changed number means another attempt
    // has begun, whose gun must not be told it is out of moves.
    const int attempt = field->Attempt();
    // This copy keeps the goal alive until its own call returns. From that call on, only locals
    // are used, because the members may be gone with the handler.
    const std::shared_ptr<Bubble::Target::ITarget> goal = targetLogic;
    goal->UpdateTargetProgress();
    GunController* gun = field->gun.Get();
    if (field->Attempt() != attempt || !gun) return;
    // A booster flag with no elements in the gun and no charge under way is dropped; left set, it
    // would keep the check below from reporting the end.
    if (gun->VisibleElements.empty() && !gun->isCharge) gun->isBeBooster = false;
    // A charging totem brings its booster (or reports the end itself).
    if (gun->isCompleteTarget || gun->StepsCount() > 0 || gun->isBeBooster || gun->isCharge) return;
    // Reached with 0 moves, the goal unmet and neither booster flag set; with 1 move left the line
    // above returns.
    if (!gun->OnOutOfSteps.Empty()) gun->OnOutOfSteps.Raise();
}

std::string TargetHandler::Counter() const {
    using Bubble::Target::TargetType;
    const auto* logic = targetLogic.get();
    switch (targetType_) {
        case TargetType::DestroyAllBubbles:
            return std::to_string(FC->BubblesCount()) + " bubbles left";
        case TargetType::Turtles: {
            const auto* turtles = dynamic_cast<const Bubble::Target::TurtlesTarget*>(logic);
            return std::to_string(FC->turtlesReached) + " of " +
                   std::to_string(turtles ? turtles->goalValue : 0) + " turtles";
        }
        case TargetType::Kite: {
            const auto* kite = dynamic_cast<const Bubble::Target::KiteTarget*>(logic);
            // Before Init has made the kite the line reads 0, the same number as a kite at the
            // top.
            return "kite on line " + std::to_string(kite && kite->kite ? kite->kite->currPos.line : 0);
        }
        case TargetType::Bandit: {
            const auto* bandits = dynamic_cast<const Bubble::Target::BanditTarget*>(logic);
            // With 5 bandits and 2 still on the field this reads "3 of 5 bandits beaten".
            return std::to_string(bandits ? bandits->ReachedValue : 0) + " of " +
                   std::to_string(bandits ? bandits->GoalValue : 0) + " bandits beaten";
        }
    }
    return {};
}

std::pair<int, int> TargetHandler::TaskCount() const {
    using Bubble::Target::TargetType;
    const auto* logic = targetLogic.get();
    switch (targetType_) {
        case TargetType::DestroyAllBubbles:
            return {FC->BubblesCount(), 0};
        case TargetType::Turtles: {
            const auto* turtles = dynamic_cast<const Bubble::Target::TurtlesTarget*>(logic);
            return {FC->turtlesReached, turtles ? turtles->goalValue : 0};
        }
        case TargetType::Kite: {
            const auto* kite = dynamic_cast<const Bubble::Target::KiteTarget*>(logic);
            return {kite && kite->kite ? kite->kite->currPos.line : 0, 0};
        }
        case TargetType::Bandit:
            // Counts the bandits still standing, the reverse of Counter: 5 in the level with 2 on
            // the field gives 2 here, not 3.
            return {FC->BanditController ? static_cast<int>(FC->BanditController->banditsOnField.size()) : 0,
                    0};
    }
    return {};
}

// The GoalProgress subscription is not ended here; that waits for the destructor.
void TargetHandler::Destroy() {
    OnTargetReachedAction = nullptr;
    targetLogic->Destroy();
}
