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

}  // namespace Bubble::Target

namespace {

using Bubble::Target::TargetType;
using TargetRegistry = Engine::ClassRegistry<Bubble::Target::ITarget>;

constexpr std::array kTargetTypes{TargetType::DestroyAllBubbles, TargetType::Turtles, TargetType::Kite,
                                  TargetType::Bandit};

std::string ClassName(TargetType type) {
    return std::string("Bubble.Target.") + Bubble::Target::ToString(type) + "Target";
}

void RegisterRecordedTargets() {
    for (const TargetType type : kTargetTypes) {
        if (TargetRegistry::Has(ClassName(type))) continue;
        TargetRegistry::Register(ClassName(type), [type]() -> std::shared_ptr<Bubble::Target::ITarget> {
            if (type == TargetType::Turtles) return std::make_shared<Bubble::Target::TurtlesTarget>();
            if (type == TargetType::Kite) return std::make_shared<Bubble::Target::KiteTarget>();
            return std::make_shared<Bubble::Target::RecordedTarget>(type);
        });
    }
}

}  // namespace

std::unique_ptr<TargetHandler> TargetHandler::Create(FieldController& field, const TargetData& data) {
    static const bool registered = (RegisterRecordedTargets(), true);
    (void)registered;
    for (const Bubble::Target::TargetType type : kTargetTypes) {
        if (data.id != Bubble::Target::ToString(type)) continue;
        std::unique_ptr<TargetHandler> handler(new TargetHandler(field, type));
        handler->targetLogic = TargetRegistry::Create(ClassName(type));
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
    targetLogic->Init(std::move(progress), [goal] {
        if (auto reached = goal.lock()) reached->OnTargetReached.Raise();
    });
}

void TargetHandler::Destroy() {
    targetLogic->Destroy();
}
