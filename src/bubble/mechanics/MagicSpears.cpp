/*
 * Turns a spear to its next allowed direction after a field move and, when activated, strikes the
 * run of cells it points at. Init shows the template for the current index and hooks ChangeSprite
 * to the moves. Activation ends that hook, works out the run once and uses it for both the
 * effect's angle and the strike.
 */
#include "bubble/mechanics/MagicSpears.h"

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/LineBlast.h"
#include "bubble/mechanics/LineRuns.h"
#include "bubble/mechanics/Strikes.h"
#include "engine/Log.h"

namespace Bubble::Mechanics::Logic {

namespace {

// A spear's run: what a vertical blast activates it activates, an unknown kind loses only its layer, and a
// line blast under an open orc goes with the orc's cell.
constexpr LineStrike kSpearStrike{};

// Tries turned before a spear without an allowed direction gives up.
constexpr int kTurnTries = 10;

bool IsDirection(int index) {
    return index >= 0 && index < MagicSpears::kDirections;
}

}  // namespace

std::shared_ptr<IMechanic> MagicSpears::FromData(const Engine::Json& data) {
    const Engine::JsonNode node(data);
    Positions positions{};
    const Engine::JsonNode allowed = node["positions"];
    // Entries past the eighth are ignored and missing ones stay false: a list of three fills
    // indices 0 to 2 and leaves 3 to 7 not allowed.
    for (int i = 0; i < kDirections && i < static_cast<int>(allowed.Count()); ++i)
        positions[i] = allowed[static_cast<size_t>(i)].AsBool();
    return std::make_shared<MagicSpears>(node["index"].AsInt(), node["rotation"].AsInt(), positions);
}

void MagicSpears::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    Instantiate();
    HookFieldMove(&MagicSpears::ChangeSprite);
}

std::string MagicSpears::GetPrefabName() const {
    return MechanicBase::GetPrefabName() + "_" + std::to_string(index);
}

void MagicSpears::Index(int value) {
    index = value;
    // The old graphic goes before the new one is made, because Instantiate overwrites the only
    // reference to it. The index is stored earlier still, since GetPrefabName builds the
    // template's name from it.
    DestroyGraphic();
    Instantiate();
}

void MagicSpears::ChangeSprite() {
    const bool clockwise = rotation > 0;
    int turned = index;
    // Ten tries cover the full circle of eight, so a lone allowed direction is found again: with
    // only 6 allowed, a spear at 6 comes back to it on the eighth step.
    for (int step = 0; step < kTurnTries; ++step) {
        turned = clockwise ? turned + 1 : turned - 1;
        // Wraps at both ends: clockwise 7 goes on to 0, anticlockwise 0 goes on to 7.
        if (!IsDirection(turned)) turned = clockwise ? 0 : kDirections - 1;
        if (positions[static_cast<size_t>(turned)]) {
            Index(turned);
            return;
        }
    }
    const Mechanic* wrapper = mech();
    const FieldItem* item = wrapper ? wrapper->Item() : nullptr;
    Engine::Debug::LogError(
        "Check positions in LevelEditor ---> " +
        (item ? std::to_string(item->line) + " " + std::to_string(item->row) : std::string()));
    // The spear still turns by the ten steps tried: clockwise from 0 it ends at 2.
    Index(turned);
}

void MagicSpears::Activate(std::function<void()> OnComplete) {
    const FieldItemPtr own = Strikes::Begin(mech());
    UnhookFieldMove();
    FieldController* field = FieldController::Instance();
    LineRun run;
    // An index outside 0 to 7 leaves the run empty, so it is never cast to a Direction.
    if (own && field && IsDirection(index)) run = RunTowards(*field, *own, static_cast<Direction>(index), -1);
    if (own)
        if (PoolManager* pool = PoolManager::Instance()) {
            const Engine::Vector2 at = own->Position();
            pool->Activate(EffectsEnum::MagicSpear_Destroy, {at.x, at.y, 0}, run.angle);
        }
    FieldController::RequestSound("MagicSpearsFly");
    StrikeLine(run.cells, kSpearStrike);
    if (OnComplete) OnComplete();
}

}  // namespace Bubble::Mechanics::Logic
