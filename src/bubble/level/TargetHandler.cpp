#include "bubble/level/TargetHandler.h"

#include <algorithm>
#include <array>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/MechanicManager.h"

#include "engine/ClassRegistry.h"
#include "engine/Log.h"

namespace Bubble::Target {

void RecordedTarget::Init(std::function<void()> progress, std::function<void()> reached) {
    progressCallback = std::move(progress);
    reachedCallback = std::move(reached);
    calls.Record("Init");
}

void DestroyAllBubblesTarget::Init(std::function<void()> progress, std::function<void()> reached) {
    progress_ = std::move(progress);
    reached_ = std::move(reached);
}

void DestroyAllBubblesTarget::UpdateProgress() {
    if (progress_) progress_();
    // Falling cells keep their slots until they are gone; only the live ones still count.
    if (field_->GetAllItems().empty() && reached_) reached_();
}

void DestroyAllBubblesTarget::Destroy() {
    progress_ = nullptr;
    reached_ = nullptr;
}

}  // namespace Bubble::Target

namespace {

using Bubble::Target::TargetType;
using TargetRegistry = Engine::ClassRegistry<Bubble::Target::ITarget, FieldController&>;

constexpr std::array kTargetTypes{TargetType::DestroyAllBubbles, TargetType::Turtles, TargetType::Kite,
                                  TargetType::Bandit};

std::string ClassName(TargetType type) {
    return std::string("Bubble.Target.") + Bubble::Target::ToString(type) + "Target";
}

void RegisterTargets() {
    for (const TargetType type : kTargetTypes) {
        if (TargetRegistry::Has(ClassName(type))) continue;
        TargetRegistry::Register(
            ClassName(type), [type](FieldController& field) -> std::shared_ptr<Bubble::Target::ITarget> {
                if (type == TargetType::DestroyAllBubbles)
                    return std::make_shared<Bubble::Target::DestroyAllBubblesTarget>(field);
                if (type == TargetType::Turtles) return std::make_shared<Bubble::Target::TurtlesTarget>();
                if (type == TargetType::Kite) return std::make_shared<Bubble::Target::KiteTarget>();
                return std::make_shared<Bubble::Target::RecordedTarget>(type);
            });
    }
}

}  // namespace

std::unique_ptr<TargetHandler> TargetHandler::Create(FieldController& field, const TargetData& data) {
    static const bool registered = (RegisterTargets(), true);
    (void)registered;
    for (const Bubble::Target::TargetType type : kTargetTypes) {
        if (data.id != Bubble::Target::ToString(type)) continue;
        std::unique_ptr<TargetHandler> handler(new TargetHandler(field, type));
        handler->targetLogic = TargetRegistry::Create(ClassName(type), field);
        if (!handler->targetLogic) break;
        return handler;
    }
    Engine::Debug::LogError("The level goal '" + data.id + "' is no goal kind");
    return nullptr;
}

void TargetHandler::Init(std::function<void()> progress) {
    if (auto* turtles = dynamic_cast<Bubble::Target::TurtlesTarget*>(targetLogic.get());
        turtles && field_->MM)
        turtles->goalValue = static_cast<int>(std::count_if(
            field_->MM->relocatableList.begin(), field_->MM->relocatableList.end(), [](const auto& layer) {
                return layer->Logic() && layer->MechanicId() == Bubble::Mechanics::Base::MechType::Turtles;
            }));
    std::weak_ptr<Bubble::Target::ITarget> goal = targetLogic;
    targetLogic->Init(std::move(progress), [goal, field = Engine::Ref<FieldController>(field_)] {
        if (field) {
            if (field->gun) field->gun->isCompleteTarget = true;
            field->isFieldReady = false;
        }
        if (auto reached = goal.lock()) reached->OnTargetReached.Raise();
    });
}

void TargetHandler::UpdateTargetProgress() {
    // A handler of the reached goal may end the attempt, and this handler with it.
    FieldController* field = field_;
    const int attempt = field->Attempt();
    const std::shared_ptr<Bubble::Target::ITarget> goal = targetLogic;
    goal->UpdateProgress();
    GunController* gun = field->gun.Get();
    if (field->Attempt() != attempt || !gun) return;
    if (gun->VisibleElements.empty() && !gun->isCharge) gun->isBeBooster = false;
    if (!gun->isCompleteTarget && gun->StepsCount() <= 0 && !gun->isBeBooster) gun->OnOutOfSteps.Raise();
}

void TargetHandler::Destroy() {
    targetLogic->Destroy();
}
