#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bubble/field/ItemPosition.h"
#include "core/model/BoosterType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class FieldController;
class GunController;
namespace Bubble::Target {
class ITarget;
}

// Scripted aiming: a greedy choice of the next shot, found through the gun's own aim.
namespace ScriptedAim {

// Colours of the field's slots by line: -1 for an empty slot, 0 for a cell without a colour.
using PlainGrid = std::vector<std::vector<int>>;

// What a shot of one colour into a free slot would do.
struct Outcome {
    // Cells of the chain that pops (none below three), the shot included.
    int popped = 0;
    // Cells left hanging from nothing once the chain is gone.
    int fallen = 0;
    // Neighbours of the shot's own colour.
    int touching = 0;
    // The shot lands next to a bandit of its colour, which takes the whole bandit.
    bool hitsBandit = false;
};

// The field's colours as the aimer sees them: top layers, cells marked for destruction left out; a bandit's
// cells match nothing and show no colour.
PlainGrid Snapshot(const FieldController& field);
// A breadth-first fill of the colour from the slot, and a pass from line 0 over what stays.
Outcome Predict(const PlainGrid& grid, ItemPosition slot, int color);

struct Shot {
    // Where the pointer aims, in world space.
    Engine::Vector2 aimPoint;
    // The slot the gun's aim finds there.
    ItemPosition slot;
    // The hand is swapped first, so that its second bubble is fired.
    bool swap = false;
    int color = -1;
    Outcome outcome;
};

// Every free slot the gun's aim reaches across its allowed angles, each with an aim point in the middle of
// the angles that reach it. Leaves the gun not aiming.
std::vector<std::pair<ItemPosition, Engine::Vector2>> ReachableSlots(FieldController& field,
                                                                     GunController& gun);
// A booster's aim at a free slot and the cells its blast would reach there.
struct BlastShot {
    BoosterType type;
    Engine::Vector2 aimPoint;
    ItemPosition slot;
    int blasted = 0;
};
// The reachable slot where the booster's pattern holds the most cells; none when nothing can be reached.
std::optional<BlastShot> ChooseBlast(FieldController& field, GunController& gun, BoosterType type);

// A shot next to a bandit of its colour first; then the shot that pops the largest chain of a colour in hand
// plus what falls with it; else the slot with the most neighbours of its colour. A swap is chosen only when
// the second bubble does strictly better. None when the hand is empty or nothing can be reached.
std::optional<Shot> Choose(FieldController& field, GunController& gun);
// The front bubble's shot that pops and drops nothing, touching the fewest bubbles of its colour; none when
// every reachable slot pops something.
std::optional<Shot> ChooseMiss(FieldController& field, GunController& gun);

}  // namespace ScriptedAim

// Plays the level in the scene with the scripted aim, through the pointer as a player would: a press at the
// chosen point, a hold, a release. Logs each shot and the end of the level, then stops.
class AutoPlayer : public Engine::Component {
public:
    enum class Result { Playing, Won, Lost };

    Result result() const { return result_; }
    int moves() const { return moves_; }
    // Raised once when the level ends.
    Engine::Event<Result> OnLevelEnd;
    // On a level whose booster is free the aim plays it once, through its button.
    bool playFreeBooster = false;
    // The aim loses on purpose: each shot pops nothing where it can.
    bool popNothing = false;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine Play();
    // On a level whose booster is free, once: armed through its button when it blasts more than the shot
    // would pop and drop; where to fire it. None when it was not armed.
    // The booster button's booster in the gun's front, if any.
    static std::optional<BoosterType> ArmedBooster(const GunController& gun);
    std::optional<ScriptedAim::BlastShot> ArmFreeBooster(FieldController& field, GunController& gun,
                                                         const std::optional<ScriptedAim::Shot>& shot);
    // The last shot's line, with the goal's counter once its turn is over.
    void LogShot();
    void End(Result result);
    int LevelNumber() const;

    Result result_ = Result::Playing;
    int moves_ = 0;
    bool boosterUsed_ = false;
    std::string pendingShot_;
    Engine::Ref<GunController> watchedGun_;
    const Bubble::Target::ITarget* watchedTarget_ = nullptr;
};
