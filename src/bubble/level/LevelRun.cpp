/*
 * Makes the goal, the bandits and the booster factory of a level and answers questions about them,
 * keeping the objects in the field and only a reference to the field here. BuildField creates the
 * field and hands it its LevelRun. NewLevel has to succeed before AddBanditPart, StartGoal and
 * StartAttempt, which use what it creates without a check. GoalKind and the two quantity methods
 * also work with no goal.
 */
#include "bubble/level/LevelRun.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "bubble/field/FieldController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/level/BanditController.h"
#include "bubble/level/Boosters.h"
#include "bubble/level/BoostersController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/TotemLogic.h"
#include "core/Core.h"
#include "core/GameController.h"

namespace {

using Bubble::Target::TargetType;

std::runtime_error UnknownKind(TargetType type) {
    return std::runtime_error("[ERROR] Unknown TargetType: <" + std::to_string(static_cast<int>(type)) +
                              "> !");
}

}  // namespace

// The factory is made here too, so the field has one before the first NewAttempt.
LevelRun::LevelRun(FieldController& field) : _field(field) {
    _field.BC = std::make_shared<BoostersController>(_field);
}

void LevelRun::RegisterTemplates() {
    LevelScene::RegisterTemplates();
    Bubble::Booster::RegisterBoosterTemplates();
}

FieldController& LevelRun::BuildField(Engine::Transform* parent) {
    RegisterTemplates();
    FieldController& field = LevelScene::BuildField(parent);
    // The field takes ownership of the run, while the run only refers back to the field.
    field.SetParts(std::make_unique<LevelRun>(field));
    return field;
}

void LevelRun::Restarting() {
    if (SessionAssistant* session = SessionAssistant::Instance()) {
        session->failNumber = 0;
        session->isOutOfMoves = false;
    }
}

// Replaces the factory instead of resetting it, so nothing stored in the old one reaches the new
// attempt.
void LevelRun::NewAttempt() {
    _field.BC = std::make_shared<BoostersController>(_field);
}

// False means that no target could be made for `goal`; the bandit controller has already been
// replaced by then.
bool LevelRun::NewLevel(const Bubble::Target::TargetData& goal) {
    _field.BanditController = std::make_shared<BanditController>(_field);
    _field.Target = TargetHandler::Create(_field, goal);
    return _field.Target != nullptr;
}

void LevelRun::AddBanditPart(const BanditData& part) {
    _field.BanditController->SortBanditsPart(part);
}

void LevelRun::StartGoal(std::function<void()> onProgress) {
    _field.Target->Init(std::move(onProgress));
}

void LevelRun::StartAttempt() {
    // Without a totem or a gun only this step is skipped; the bandits are set up either way.
    if (TotemLogic* totem = TotemLogic::Current(); totem && _field.gun)
        totem->Init(*_field.gun, *_field.BC, _field.LevelSettings.norvanesPower);
    _field.BanditController->InitBandits();
}

void LevelRun::DropGoal(bool unheard) {
    if (!_field.Target) return;
    // The listeners go before Destroy, so a goal dropped `unheard` can no longer report itself
    // reached to them.
    if (unheard) _field.Target->targetLogic->OnTargetReached.Clear();
    _field.Target->Destroy();
    _field.Target.reset();
}

std::optional<TargetType> LevelRun::GoalKind() const {
    if (!_field.Target) return std::nullopt;
    return _field.Target->TargetType();
}

int LevelRun::BanditsOnField() const {
    return _field.BanditController ? static_cast<int>(_field.BanditController->banditsOnField.size()) : 0;
}

// The caller must have checked that there is a Target. The result is 0 both for a goal of another
// kind and for a kite goal whose kite is missing.
int LevelRun::KiteLine() const {
    const auto* kite = dynamic_cast<const Bubble::Target::KiteTarget*>(_field.Target->targetLogic.get());
    return kite && kite->kite ? kite->kite->currPos.line : 0;
}

// What is counted depends on the goal: bubbles on the field, turtles to save, the kite's line or
// the bandits on the field.
int LevelRun::GoalQuantityAtStart() const {
    if (!_field.Target) return 0;
    switch (_field.Target->TargetType()) {
        case TargetType::DestroyAllBubbles:
            return _field.BubblesCount();
        case TargetType::Turtles: {
            const auto* turtles =
                dynamic_cast<const Bubble::Target::TurtlesTarget*>(_field.Target->targetLogic.get());
            return turtles ? turtles->goalValue : 0;
        }
        case TargetType::Kite:
            return KiteLine();
        case TargetType::Bandit:
            return BanditsOnField();
    }
    // The switch covers four kinds and has no default, so a kind added without its own case throws
    // here at run time.
    throw UnknownKind(_field.Target->TargetType());
}

int LevelRun::GoalQuantityAtEnd() const {
    if (!_field.Target) return 0;
    // The count saved by SessionAssistant::ActionsOnStart_Analytics, or 0 without a Core or a
    // game. The end quantity is the distance from it: with 40 bubbles at the start and 12 left,
    // |40 - 12| = 28. Turtles do not use it, since turtlesReached is already a count of progress.
    const int start = Core::HasInstance() && Core::Instance()->GameController()
                          ? Core::Instance()->GameController()->Analytics_Goal_1_quantity
                          : 0;
    switch (_field.Target->TargetType()) {
        case TargetType::DestroyAllBubbles:
            return std::abs(start - _field.BubblesCount());
        case TargetType::Turtles:
            return _field.turtlesReached;
        case TargetType::Kite:
            return std::abs(start - KiteLine());
        case TargetType::Bandit:
            return std::abs(start - BanditsOnField());
    }
    throw UnknownKind(_field.Target->TargetType());
}

void LevelRun::TurtleSaved() {
    auto* goal = _field.Target
                     ? dynamic_cast<Bubble::Target::TurtlesTarget*>(_field.Target->targetLogic.get())
                     : nullptr;
    // Without a listener for the count there is no sound either. turtlesReached is only read here,
    // so it must already include the saved turtle.
    if (!goal || goal->OnTurtlesCount.Empty()) return;
    FieldController::RequestSound("TurtleCollect");
    goal->OnTurtlesCount.Raise(_field.turtlesReached, goal->goalValue);
}

void LevelRun::HoldBanditCells() {
    if (_field.BanditController) _field.BanditController->UpdateBandits();
}

void LevelRun::ChangeBanditColours() {
    if (_field.BanditController && !_field.BanditController->banditsOnField.empty())
        _field.BanditController->UpdateColorAfterStep();
}

GunHud* LevelRun::Hud() {
    return HUDController::HasInstance() ? HUDController::Instance() : nullptr;
}
