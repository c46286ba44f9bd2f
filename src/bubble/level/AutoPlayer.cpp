/*
 * Plays a level by itself: when the field is ready it picks a shot, sends it as pointer input and
 * logs it. Play is the loop; it asks Choose or ChooseMiss for a bubble shot and ChooseBlast for a
 * booster. These go through the slots that ReachableSlots finds by sweeping the gun's own aim, and
 * bubble shots are rated by Predict on the plain grid from Snapshot. In that grid -1 is an empty
 * slot, 0 an occupied one without a usable colour, and a positive number a colour. Update turns
 * the gun's and the goal's events into End, which stops the loop.
 */
#include "bubble/level/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/Boosters.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/UIBoosterElement.h"
#include "bubble/mechanics/BanditBubbles.h"
#include "bubble/mechanics/IMechanic.h"
#include "bubble/mechanics/Mechanic.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace ScriptedAim {

namespace {

using Engine::Vector2;

// The aim sweeps the angles the gun accepts (up to 67 degrees either side of straight up) in small steps,
// at a point well above the gun.
constexpr float kMaxAngle = 66.5f;
// Gives 267 angles from -66.5 to 66.5. Half degrees add up exactly in a float, so the last angle
// is not lost to rounding.
constexpr float kAngleStep = 0.5f;
constexpr float kAimDistance = 8;
constexpr int kPopSize = 3;

int ColorAt(const PlainGrid& grid, int line, int row) {
    if (line < 0 || line >= static_cast<int>(grid.size())) return -1;
    if (row < 0 || row >= static_cast<int>(grid[line].size())) return -1;
    return grid[line][row];
}

// The six neighbours of a slot: beside it, and the two above and below (odd lines sit half a row right).
std::vector<ItemPosition> Around(int line, int row) {
    const int shift = line % 2;
    return {{line, row - 1},
            {line, row + 1},
            {line - 1, row - 1 + shift},
            {line - 1, row + shift},
            {line + 1, row - 1 + shift},
            {line + 1, row + shift}};
}

// The front shootable's colour, or -1 for a booster or an empty place of the hand.
int HandColor(const GunController& gun, std::size_t index) {
    if (gun.VisibleElements.size() <= index || !gun.VisibleElements[index]) return -1;
    const auto& item = gun.VisibleElements[index];
    return item->isBooster() ? -1 : item->CurrentColor();
}

// Pops first, by the cells gone; else by the neighbours of the colour.
long Score(const Outcome& outcome) {
    if (outcome.hitsBandit) return 100000;
    // A chain of 3 that drops 4 scores 1007, while at most 6 neighbours can touch, so any pop
    // outranks any landing without one.
    if (outcome.popped > 0) return 1000 + outcome.popped + outcome.fallen;
    return outcome.touching;
}

// A bandit's cell of the colour next to the slot, its bandit not hit yet.
bool HitsBandit(const FieldController& field, ItemPosition slot, int color) {
    if (color <= 0) return false;
    for (const ItemPosition next : NeighbourPlaces(slot.line, slot.row)) {
        const FieldItem* item = field.GetItemByIds(next.line, next.row);
        const auto* top = item ? item->CurrentMech() : nullptr;
        const auto* bandit = top ? top->LogicAs<Bubble::Mechanics::Logic::BanditBubbles>() : nullptr;
        if (bandit && bandit->color == color && !bandit->bubblesInBandit.empty()) return true;
    }
    return false;
}

// The shot is later sent as a screen position, so the sweep tries points that have been through
// the camera conversion as well. Without a camera the point stays as it is.
Vector2 ThroughScreen(const GunController& gun, Vector2 world) {
    if (!gun.cam) return world;
    const Engine::Vector3 screen = gun.cam->WorldToScreenPoint(Engine::Vector3(world));
    const Engine::Vector3 back = gun.cam->ScreenToWorldPoint(screen);
    return {back.x, back.y};
}

Vector2 ToScreen(const GunController& gun, Vector2 world) {
    if (!gun.cam) return world;
    const Engine::Vector3 screen = gun.cam->WorldToScreenPoint(Engine::Vector3(world));
    return {screen.x, screen.y};
}

}  // namespace

PlainGrid Snapshot(const FieldController& field) {
    PlainGrid grid;
    for (const auto& slots : field.Lines()) {
        std::vector<int>& line = grid.emplace_back(slots.size(), -1);
        for (std::size_t row = 0; row < slots.size(); ++row) {
            const FieldItem* item = slots[row].get();
            if (!item || item->waitForDestroy || !item->CurrentMech()) continue;
            const auto* colorizable = item->CurrentMech()->LogicAs<Bubble::Mechanics::Base::IColorizable>();
            const bool bandit =
                item->CurrentMech()->MechanicId() == Bubble::Mechanics::Base::MechType::BanditBubbles;
            // Negative colours are raised to 0, because -1 would read as an empty slot. A bandit
            // also gets 0, so it carries its neighbours but never joins a chain; HitsBandit looks
            // for it on the field itself.
            line[row] = colorizable && !bandit ? std::max(colorizable->Color(), 0) : 0;
        }
    }
    return grid;
}

Outcome Predict(const PlainGrid& field, ItemPosition slot, int color) {
    Outcome outcome;
    PlainGrid grid = field;
    while (static_cast<int>(grid.size()) <= slot.line)
        grid.emplace_back(SlotCount(static_cast<int>(grid.size())), -1);
    if (slot.row < 0 || slot.row >= static_cast<int>(grid[slot.line].size())) return outcome;
    grid[slot.line][slot.row] = color;
    for (const ItemPosition& next : Around(slot.line, slot.row))
        if (color > 0 && ColorAt(grid, next.line, next.row) == color) ++outcome.touching;
    if (color <= 0) return outcome;

    std::vector<ItemPosition> chain{slot};
    std::vector<std::vector<bool>> seen(grid.size());
    for (std::size_t line = 0; line < grid.size(); ++line) seen[line].assign(grid[line].size(), false);
    seen[slot.line][slot.row] = true;
    // The list is result and queue at once, so it is walked by index while it grows. The colour
    // test comes before the lookup in seen because it fails for places outside the grid, where
    // seen has no entry.
    for (std::size_t i = 0; i < chain.size(); ++i)
        for (const ItemPosition& next : Around(chain[i].line, chain[i].row))
            if (ColorAt(grid, next.line, next.row) == color && !seen[next.line][next.row]) {
                seen[next.line][next.row] = true;
                chain.push_back(next);
            }
    if (static_cast<int>(chain.size()) < kPopSize) return outcome;
    outcome.popped = static_cast<int>(chain.size());
    // The popped cells must be empty before the support walk, or they would still carry what hangs
    // from them.
    for (const ItemPosition& cell : chain) grid[cell.line][cell.row] = -1;

    // Support: everything reachable from line 0 over occupied slots stays.
    std::vector<ItemPosition> held;
    for (auto& line : seen) line.assign(line.size(), false);
    if (!grid.empty())
        for (int row = 0; row < static_cast<int>(grid[0].size()); ++row)
            if (grid[0][row] >= 0) {
                seen[0][row] = true;
                held.push_back({0, row});
            }
    for (std::size_t i = 0; i < held.size(); ++i)
        for (const ItemPosition& next : Around(held[i].line, held[i].row))
            if (ColorAt(grid, next.line, next.row) >= 0 && !seen[next.line][next.row]) {
                seen[next.line][next.row] = true;
                held.push_back(next);
            }
    for (std::size_t line = 0; line < grid.size(); ++line)
        for (std::size_t row = 0; row < grid[line].size(); ++row)
            if (grid[line][row] >= 0 && !seen[line][row]) ++outcome.fallen;
    return outcome;
}

// Works the real gun's aim, so no aim may be in progress at the call; the gun is left reset and
// not aiming. The slots come in the order of the sweep, from left to right, which settles ties for
// callers that keep the first best.
std::vector<std::pair<ItemPosition, Vector2>> ReachableSlots(FieldController& field, GunController& gun) {
    const Engine::Vector3 origin = gun.transform().position();
    // Per slot, in the order first reached: the aim points that reach it.
    std::vector<std::pair<ItemPosition, std::vector<Vector2>>> found;
    for (float angle = -kMaxAngle; angle <= kMaxAngle; angle += kAngleStep) {
        const Vector2 point =
            ThroughScreen(gun, {origin.x + kAimDistance * std::sin(angle * Engine::Mathf::Deg2Rad),
                                origin.y + kAimDistance * std::cos(angle * Engine::Mathf::Deg2Rad)});
        gun.isAIMing = false;
        gun.ResetAIM();
        gun.isAIMing = true;
        gun.AIM(point);
        if (gun.isNoTarget || !gun.targetItemPos) continue;
        const ItemPosition slot = *gun.targetItemPos;
        if (slot.line < 0 || slot.row < 0 || field.GetItemByIds(slot.line, slot.row)) continue;
        auto entry = std::find_if(found.begin(), found.end(), [&](const auto& e) { return e.first == slot; });
        if (entry == found.end()) entry = found.insert(found.end(), {slot, {}});
        entry->second.push_back(point);
    }
    gun.isAIMing = false;
    gun.ResetAIM();
    std::vector<std::pair<ItemPosition, Vector2>> slots;
    // A point from the middle of the list is taken because near the ends of a range of angles a
    // small change can reach another slot. Of 5 points it is the one at index 2.
    for (const auto& [slot, points] : found) slots.emplace_back(slot, points[points.size() / 2]);
    return slots;
}

// Ties keep the slot reached first. A slot whose blast takes nothing can still be the answer;
// there is none only when no slot is reachable.
std::optional<BlastShot> ChooseBlast(FieldController& field, GunController& gun, BoosterType type) {
    const BoosterKind& kind = Bubble::Booster::KindOf(type);
    std::optional<BlastShot> best;
    for (const auto& [slot, point] : ReachableSlots(field, gun)) {
        int blasted = 0;
        for (const BoosterOffset& cell : slot.line % 2 != 0 ? kind.odd : kind.even)
            if (const FieldItem* item = field.GetItemByIds(slot.line + cell.line, slot.row + cell.row);
                item && item->CurrentMech())
                ++blasted;
        if (!best || blasted > best->blasted) best = BlastShot{type, point, slot, blasted};
    }
    return best;
}

std::optional<Shot> Choose(FieldController& field, GunController& gun) {
    const int front = HandColor(gun, 0);
    if (gun.VisibleElements.empty()) return std::nullopt;
    const int second = HandColor(gun, 1);
    const PlainGrid grid = Snapshot(field);
    std::optional<Shot> best;
    // The front's lowest score is 0, so starting from -1 any reachable slot gives a shot, even one
    // that touches nothing. A swap that scores 0 comes to -1 and is not taken.
    long bestScore = -1;
    for (const auto& [slot, point] : ReachableSlots(field, gun)) {
        for (const bool swap : {false, true}) {
            if (swap && (gun.VisibleElements.size() < 2 || second == front)) continue;
            const int color = swap ? second : front;
            Outcome outcome = Predict(grid, slot, color);
            outcome.hitsBandit = HitsBandit(field, slot, color);
            // The swap costs a moment: it must do strictly better than the front.
            const long score = Score(outcome) * 2 - (swap ? 1 : 0);
            if (score <= bestScore) continue;
            bestScore = score;
            best = Shot{point, slot, swap, color, outcome};
        }
    }
    return best;
}

// Looks at the front bubble only and takes the slot where the fewest neighbours share its colour.
// If every reachable slot pops there is no answer, and Play shoots straight up.
std::optional<Shot> ChooseMiss(FieldController& field, GunController& gun) {
    if (gun.VisibleElements.empty()) return std::nullopt;
    const int color = HandColor(gun, 0);
    const PlainGrid grid = Snapshot(field);
    std::optional<Shot> best;
    for (const auto& [slot, point] : ReachableSlots(field, gun)) {
        const Outcome outcome = Predict(grid, slot, color);
        if (outcome.popped > 0 || outcome.fallen > 0) continue;
        if (!best || outcome.touching < best->outcome.touching)
            best = Shot{point, slot, false, color, outcome};
    }
    return best;
}

}  // namespace ScriptedAim

void AutoPlayer::Start() {
    StartRoutine(Play());
}

void AutoPlayer::Update() {
    FieldController* field = FieldController::Instance();
    if (!field || result_ != Result::Playing) return;
    // The gun and the goal may appear after this component or be replaced, so both are looked up
    // each frame and a change leads to a new subscription.
    if (field->gun && field->gun != watchedGun_) {
        watchedGun_ = field->gun;
        field->gun->OnOutOfSteps.Subscribe([self = Engine::Ref<AutoPlayer>(this)] {
            if (self) self->End(Result::Lost);
        });
    }
    Bubble::Target::ITarget* goal = field->Target ? field->Target->targetLogic.get() : nullptr;
    if (goal && goal != watchedTarget_) {
        watchedTarget_ = goal;
        goal->OnTargetReached.Subscribe([self = Engine::Ref<AutoPlayer>(this), goal] {
            // The goal is only compared here, never followed, so an event from one that has since
            // been replaced does not count as a win.
            if (self && self->watchedTarget_ == goal) self->End(Result::Won);
        });
    }
}

// Only the first free button is tried: whatever comes of it ends the search. The blast is worked
// out before the press, and Play aims at it without a second sweep.
std::optional<ScriptedAim::BlastShot> AutoPlayer::ArmFreeBooster(
    FieldController& field, GunController& gun, const std::optional<ScriptedAim::Shot>& shot) {
    if (!playFreeBooster || boosterUsed_ || !Core::HasInstance() || !HUDController::HasInstance())
        return std::nullopt;
    const GameController* game = Core::Instance()->GameController();
    if (!game) return std::nullopt;
    const int level = game->GetBubblesLevel();
    for (const auto& button : HUDController::Instance()->boosters) {
        if (!button || !button->boosterButton || !IsBoosterFreeOnLevel(button->boosterType, level)) continue;
        std::optional<ScriptedAim::BlastShot> blast =
            ScriptedAim::ChooseBlast(field, gun, button->boosterType);
        // The blast must take strictly more than the bubble would: against a shot that pops 3 and
        // drops 2 it needs 6 cells. Without a shot it needs at least 1.
        const int shotGain = shot ? shot->outcome.popped + shot->outcome.fallen : 0;
        if (!blast || blast->blasted <= shotGain) return std::nullopt;
        if (auto* press = button->boosterButton->GetComponent<Engine::UI::Button>()) press->onClick().Raise();
        if (!gun.BoosterInHand()) return std::nullopt;
        // Recorded only once the gun holds the booster, so a press without effect can be tried
        // again at a later shot.
        boosterUsed_ = true;
        return blast;
    }
    return std::nullopt;
}

// Tells the booster by the front element's sprite name. NorvanesPower is not among the types
// tried, since Play checks for that one itself.
std::optional<BoosterType> AutoPlayer::ArmedBooster(const GunController& gun) {
    if (gun.VisibleElements.empty() || !gun.VisibleElements.front()) return std::nullopt;
    const std::string sprite = gun.VisibleElements.front()->UISpriteName();
    if (!GunController::IsHudBooster(sprite)) return std::nullopt;
    for (const BoosterType type :
         {BoosterType::NorvanesBolt, BoosterType::DragonsBreath, BoosterType::WindFlow})
        if (sprite == ToString(type)) return type;
    return std::nullopt;
}

int AutoPlayer::LevelNumber() const {
    const FieldController* field = FieldController::Instance();
    return field ? field->levelNumber : 0;
}

// The line is kept from the release until the field is ready again, so that the goal's counter is
// read after the shot has played out. Clearing it makes each shot appear once.
void AutoPlayer::LogShot() {
    if (pendingShot_.empty()) return;
    const FieldController* field = FieldController::Instance();
    Engine::Debug::Log(pendingShot_ +
                       (field && field->Target ? "; " + field->Target->Counter() : std::string()));
    pendingShot_.clear();
}

void AutoPlayer::End(Result result) {
    // The first result stands. As result_ is set before OnLevelEnd is raised, a listener that
    // causes another End changes nothing.
    if (result_ != Result::Playing) return;
    LogShot();
    result_ = result;
    const std::string level = "level " + std::to_string(LevelNumber());
    Engine::Debug::Log("[x] AutoPlayer >> " + level +
                       (result == Result::Won ? " won after " + std::to_string(moves_) + " moves" : " lost"));
    OnLevelEnd.Raise(result);
}

Engine::Routine AutoPlayer::Play() {
    while (result_ == Result::Playing) {
        // Looked up anew in each pass, because the level may change during an await; no await
        // below is followed by another use of these two pointers.
        FieldController* field = FieldController::Instance();
        GunController* gun = field ? field->gun.Get() : nullptr;
        if (field && field->isFieldReady()) LogShot();
        if (!field || !gun || !field->isFieldReady() || gun->isAIMing || gun->StepsCount() <= 0 ||
            gun->VisibleElements.empty()) {
            co_await Engine::NextFrame();
            continue;
        }
        const std::optional<ScriptedAim::Shot> shot =
            popNothing ? ScriptedAim::ChooseMiss(*field, *gun) : ScriptedAim::Choose(*field, *gun);
        // A booster button's booster in front (the one a level's tutorial gives) is not swapped away.
        const std::optional<BoosterType> armed = ArmedBooster(*gun);
        // The pass starts over instead of shooting at once. With the better colour now in front,
        // the point taken off for a swap keeps the next pass from swapping back.
        if (shot && shot->swap && !armed) {
            gun->SwitchBubble();
            co_await Engine::NextFrame();
            continue;
        }
        // A totem's ball or an armed booster in front goes where its blast takes the most; else the level's
        // free booster may.
        const bool ball =
            !gun->VisibleElements.empty() && gun->VisibleElements.front() &&
            gun->VisibleElements.front()->UISpriteName() == ToString(BoosterType::NorvanesPower);
        if (armed) boosterUsed_ = true;
        const std::optional<ScriptedAim::BlastShot> blast =
            ball    ? ScriptedAim::ChooseBlast(*field, *gun, BoosterType::NorvanesPower)
            : armed ? ScriptedAim::ChooseBlast(*field, *gun, *armed)
                    : ArmFreeBooster(*field, *gun, shot);
        const Engine::Vector3 origin = gun->transform().position();
        // With nothing in reach the shot goes straight up.
        const Engine::Vector2 aim = blast  ? blast->aimPoint
                                    : shot ? shot->aimPoint
                                           : Engine::Vector2{origin.x, origin.y + 8};
        const Engine::Vector2 screen = ScriptedAim::ToScreen(*gun, aim);
        // Press, move and release get a frame each, so that code polling the input once a frame
        // sees every one of them.
        Engine::Input::InjectPointerDown(screen);
        co_await Engine::NextFrame();
        Engine::Input::InjectPointerMove(screen);
        co_await Engine::NextFrame();
        Engine::Input::InjectPointerUp(screen);
        ++moves_;
        const std::string shotLine =
            "[x] AutoPlayer >> level " + std::to_string(LevelNumber()) + " shot " + std::to_string(moves_);
        if (blast) {
            Engine::Debug::Log(shotLine + ": " + ToString(blast->type) + " at line " +
                               std::to_string(blast->slot.line) + " row " + std::to_string(blast->slot.row) +
                               ", " + std::to_string(blast->blasted) + " blasted");
        } else {
            pendingShot_ = shotLine + (shot ? ": colour " + std::to_string(shot->color) + " to line " +
                                                  std::to_string(shot->slot.line) + " row " +
                                                  std::to_string(shot->slot.row) + ", " +
                                                  std::to_string(shot->outcome.popped) + " pop, " +
                                                  std::to_string(shot->outcome.fallen) + " fall" +
                                                  (shot->outcome.hitsBandit ? ", a bandit hit" : "")
                                            : ": nothing in reach, straight up");
        }
        // The release fires on the next frame; the field is not ready from then until the turn ends.
        co_await Engine::NextFrame();
        // The second wait lets the loop find the field no longer ready; a frame too early it could
        // log the shot before its result and aim again.
        co_await Engine::NextFrame();
    }
}
