/*
 * Runs a bubble that counts down with the field's moves and pays moves to the gun when it is
 * popped. Init hooks ChangeSprite, which lowers the count through MovesCount and hands over to
 * ChangeMechanic below zero, while Activate is the other way out. Both ways out unhook the field
 * move first, so a spent bubble does not count again.
 */
#include "bubble/mechanics/PlusMoves.h"

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/GunController.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"

namespace Bubble::Mechanics::Logic {

namespace {

// Counts 0 to 4 have an effect, found by adding the count to PlusMoves_1_Destroy: count 2 plays
// the entry two places after it, so these enum entries must stay consecutive.
constexpr int kCountsWithEffect = 5;

bool IsCover(const Mechanic& layer) {
    return layer.MechanicId() == MechType::FogBubble || layer.MechanicId() == MechType::Ice;
}

}  // namespace

std::shared_ptr<IMechanic> PlusMoves::FromData(const Engine::Json& data) {
    return std::make_shared<PlusMoves>(Engine::JsonNode(data)["movesCount"].AsInt());
}

void PlusMoves::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    Instantiate();
    HookFieldMove(&PlusMoves::ChangeSprite);
}

std::string PlusMoves::GetPrefabName() const {
    return MechanicBase::GetPrefabName() + "_" + std::to_string(movesCount);
}

void PlusMoves::Activate(std::function<void()> OnComplete) {
    ++FieldController::DestroyBubblesCount;
    UnhookFieldMove();
    // A count of 0 still pays one move, and a count of 3 pays four.
    const int given = movesCount + 1;  // the completion lets go of this logic
    Mechanic* wrapper = mech();
    const FieldItemPtr item = wrapper ? wrapper->ItemPtr() : nullptr;
    const Engine::Vector2 at = item ? item->Position() : Engine::Vector2{};
    if (movesCount >= 0 && movesCount < kCountsWithEffect)
        if (PoolManager* pool = PoolManager::Instance())
            pool->Activate(
                static_cast<EffectsEnum>(static_cast<int>(EffectsEnum::PlusMoves_1_Destroy) + movesCount),
                {at.x, at.y, 0}, 0);
    FieldController* field = FieldController::Instance();
    if (field) field->StartRoutine(DoFly({at.x, at.y, 0}));
    if (item && item->Mechanics().size() > 1 && item->CurrentMech() != wrapper)
        item->CurrentMech()->Destroy();
    if (OnComplete) OnComplete();
    if (field && field->gun) field->gun->SetStepsCount(field->gun->StepsCount() + given);
}

void PlusMoves::ChangeSprite() {
    const Mechanic* wrapper = mech();
    const FieldItem* item = wrapper ? wrapper->Item() : nullptr;
    FieldController* field = FieldController::Instance();
    if (!item || !field) return;
    // Fog or ice at the front of a stack pauses the count; the move is skipped, not made up later.
    if (item->Mechanics().size() >= 2 && IsCover(*item->Mechanics().front())) return;
    if (!CellAmong(wrapper, field->GetVisibleRectItemsForPlusMoves())) return;
    MovesCount(movesCount - 1);
    if (movesCount < 0) ChangeMechanic();
}

void PlusMoves::MovesCount(int value) {
    movesCount = value;
    // A negative count has no template, so the last graphic stays up until ChangeMechanic swaps
    // the whole layer.
    if (value < 0) return;
    DestroyGraphic();
    Instantiate();
}

void PlusMoves::ChangeMechanic() {
    UnhookFieldMove();
    Mechanic* wrapper = mech();
    const FieldController* field = FieldController::Instance();
    if (!wrapper || !field) return;
    if (field->LevelSettings.allowedColors.empty()) {
        Engine::Debug::LogError("An extra-moves bubble cannot expire: the level allows no colour");
        return;
    }
    const std::shared_ptr<IMechanic> self = wrapper->LogicPtr();  // the replacement lets go of this logic
    TurnIntoRegular(*wrapper, DrawColor(field->LevelSettings.allowedColors));
}

// Static, with the start passed by value, because the flight goes on after the pop's completion
// has let go of the logic.
Engine::Routine PlusMoves::DoFly(Engine::Vector3 from) {
    // The energy goes with the routine, also when the attempt ends before it lands.
    struct Energy {
        Engine::Ref<Engine::GameObject> object;
        ~Energy() {
            if (object) Engine::Destroy(object.Get());
        }
    } energy;
    FieldController::RequestSound("PlusFly");
    PoolManager* pool = PoolManager::Instance();
    const FieldController* field = FieldController::Instance();
    energy.object = pool ? pool->GetFlyEnergy() : nullptr;
    if (!energy.object || !field || !field->gun) co_return;
    energy.object->transform().SetPosition(from);
    energy.object->SetActive(true);
    Engine::Tweens::Move(energy.object->transform(), field->gun->AnchorPosition("PosInBox"), kFlySeconds);
    // Waits as long as the tween runs; ending sooner would destroy the energy in mid-air.
    co_await Engine::WaitForSeconds(kFlySeconds);
}

}  // namespace Bubble::Mechanics::Logic
