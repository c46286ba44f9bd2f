#include <cstdlib>
#include <stdexcept>
#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/level/BanditController.h"
#include "bubble/level/TargetHandler.h"
#include "core/Core.h"
#include "core/GameController.h"

// The goal quantities of the level's analytics: the goal's size at the start, and what was achieved at the
// end.

namespace {

using Bubble::Target::TargetType;

int BanditsOnField(const FieldController& field) {
    return field.BanditController ? static_cast<int>(field.BanditController->banditsOnField.size()) : 0;
}

// The line the kite of a kite goal is on.
int KiteLine(const TargetHandler& goal) {
    const auto* kite = dynamic_cast<const Bubble::Target::KiteTarget*>(goal.targetLogic.get());
    return kite && kite->kite ? kite->kite->currPos.line : 0;
}

std::runtime_error UnknownKind(TargetType type) {
    return std::runtime_error("[ERROR] Unknown TargetType: <" + std::to_string(static_cast<int>(type)) +
                              "> !");
}

}  // namespace

int FieldController::GetQuantityForGoal_Start() const {
    if (!Target) return 0;
    switch (Target->TargetType()) {
        case TargetType::DestroyAllBubbles:
            return BubblesCount();
        case TargetType::Turtles: {
            const auto* turtles =
                dynamic_cast<const Bubble::Target::TurtlesTarget*>(Target->targetLogic.get());
            return turtles ? turtles->goalValue : 0;
        }
        case TargetType::Kite:
            return KiteLine(*Target);
        case TargetType::Bandit:
            return BanditsOnField(*this);
    }
    throw UnknownKind(Target->TargetType());
}

int FieldController::GetQuantityForGoal_End() const {
    if (!Target) return 0;
    const int start = Core::HasInstance() && Core::Instance()->GameController()
                          ? Core::Instance()->GameController()->Analytics_Goal_1_quantity
                          : 0;
    switch (Target->TargetType()) {
        case TargetType::DestroyAllBubbles:
            return std::abs(start - BubblesCount());
        case TargetType::Turtles:
            return turtlesReached;
        case TargetType::Kite:
            return std::abs(start - KiteLine(*Target));
        case TargetType::Bandit:
            return std::abs(start - BanditsOnField(*this));
    }
    throw UnknownKind(Target->TargetType());
}
