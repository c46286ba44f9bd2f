/*
 * Runs a booster from its creation through aim, flight and blast to the end of the shot. Init sets
 * up the objects and tables, UpdatePattern moves the preview while aiming, and Activate starts a
 * chain of routines on the field: Move, Explode, ExplodeChain, AfterBlast, WaitForDestroyGift,
 * EndShot. The steps hand over through callbacks that hold a shared pointer to the booster, so a
 * shared_ptr has to own it before Activate is called. The target's line and row, stored by
 * Activate, serve the whole chain.
 */
#include "bubble/level/BoosterBase.h"

#include <algorithm>
#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/GunController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TotemLogic.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/Strikes.h"
#include "core/Core.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/anim/Animation.h"
#include "engine/tween/Tween.h"
#include "online/Achievements.h"

namespace {

using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::BlastContext;
using Bubble::Mechanics::Logic::MechanicBase;
namespace Strikes = Bubble::Mechanics::Logic::Strikes;

// A leg's tween takes 0.2 s whatever its length, while the waits decide when the next step starts:
// a flight with two bounces lasts 0.15 + 0.15 + 0.2 = 0.5 s.
constexpr float kLegSeconds = 0.2f;
constexpr float kStraightWait = 0.25f;
constexpr float kBounceWait = 0.15f;
constexpr float kLastLegWait = 0.2f;
constexpr Engine::Vector3 kFlightStart{0, 2, 0};
constexpr Engine::Vector3 kPunch{0, 0.3f, 0};
constexpr int kPunchVibrato = 20;
// Lifetime cells blasted by boosters that earn the totem booster's achievements.
constexpr int kMasterBlasts = 100;
constexpr int kZoltBlasts = 200;
constexpr float kPunchElasticity = 0.5f;

HUDController* Hud() {
    return HUDController::HasInstance() ? HUDController::Instance() : nullptr;
}

void PlaySound(const char* name) {
    if (SessionAssistant* session = SessionAssistant::Instance()) session->PlaySound(name, 2);
}

ProgressData* Progress() {
    if (!Core::HasInstance()) return nullptr;
    StorageController* storage = Core::Instance()->StorageController();
    return storage ? storage->Progress() : nullptr;
}

bool IsOdd(int value) {
    return value % 2 != 0;
}

}  // namespace

void BoosterBase::Init(FieldItemPtr item) {
    _item = std::move(item);
    Instantiate();
}

// Without a template it returns early: graphics stays empty and the tables unfilled, which
// InitBooster detects through HasGraphics.
void BoosterBase::Instantiate() {
    const std::string name(ClassName());
    const std::string templateName = "MechPrefabs/" + name;
    if (!Engine::Templates::Has(templateName)) {
        Engine::Debug::LogError(name + " is not have prefab");
        return;
    }
    graphics = Engine::Instantiate(templateName, &FC->TR());
    if (!graphics) return;
    graphics->SetName(name);
    sr = graphics->GetComponent<Engine::SpriteRenderer>();
    if (const GunController* gun = FC->gun.Get())
        graphics->transform().SetPosition(gun->transform().position());
    if (Engine::Transform* child = graphics->transform().Find("Pattern")) {
        pattern = &child->gameObject();
        // Moved from the graphics to the item, the preview follows the aimed cell and does not fly
        // along with the graphics. In the template from BuildBooster this leaves the trail as the
        // graphics' single child, which Activate counts on.
        if (_item && _item->TR()) {
            child->SetParent(&_item->TR()->transform(), false);
            child->SetLocalPosition({0, 0, 0});
        }
    }
    SetPattern();
    ShowPattern(false);
}

void BoosterBase::SetPattern() {
    const BoosterTable odd = BlastTable(true);
    const BoosterTable even = BlastTable(false);
    _pattern.assign(odd.begin(), odd.end());
    _pattern_even.assign(even.begin(), even.end());
}

void BoosterBase::ShowPattern(bool show) {
    isPatternActive = show;
    if (!isDestroyed && pattern) pattern->SetActive(show);
}

std::vector<ItemPosition> BoosterBase::UpdatePattern(int line, int row) {
    if (!isPatternActive) ShowPattern(true);
    if (_item) _item->SetPosition(FC->GetWorldPos(line, row));
    if (!pattern) return {};
    // The target's parity picks the table: for DragonsBreath the cell one line up and two rows
    // right of an odd target, {2, -1}, becomes {1, -1} for an even one.
    const BoosterTable aim = AimTable(IsOdd(line));
    Engine::Transform& cells = pattern->transform();
    for (std::size_t i = 0; i < aim.size() && static_cast<int>(i) < cells.childCount(); ++i) {
        Engine::Transform& cell = *cells.GetChild(static_cast<int>(i));
        // Odd lines sit half a cell to the right: the preview's cells are laid out for the target's line.
        cell.SetPosition(Engine::Vector3(FC->GetWorldPos(line + aim[i].line, row + aim[i].row)));
        if (cell.childCount() == 0) continue;
        const bool held = FC->GetItemByIds(line + aim[i].line, row + aim[i].row) != nullptr;
        cell.GetChild(0)->gameObject().SetActive(held);
    }
    return {};
}

void BoosterBase::Activate(int targetLine, int targetRow) {
    if (sr) sr->SetEnabled(true);
    FC->isBoosterActive = true;
    FC->EffectRuns();
    line = targetLine;
    row = targetRow;
    // Only the trail is left once Pattern has moved to the item; with any other number of children
    // nothing is switched on.
    if (graphics && graphics->transform().childCount() == 1)
        graphics->transform().GetChild(0)->gameObject().SetActive(true);
    FC->StartRoutine(Move([self = shared_from_this()] { self->Explode(); }));
}

// Flies the graphics along the gun's path and then calls onComplete, even if there are no graphics
// to move. Fewer than three points mean a straight flight, three give one bounce at path[1], and
// four or more give two, at path[1] and path[2]; the last leg goes to the target.
Engine::Routine BoosterBase::Move(std::function<void()> onComplete) {
    // Armed from the HUD's buttons: the HUD counts and spends it now.
    if (HUDController* hud = Hud(); hud && hud->cancelButton && hud->cancelButton->activeSelf()) {
        if (Core::HasInstance()) hud->CheckBoostersUsedInGame();
        hud->ShotBooster();
        if (Core::HasInstance()) hud->RemoveBoosterAfterShotIsCompleted();
    }
    const GunController* gun = FC->gun.Get();
    // Path and target are copied before the first wait, so later aiming can't bend a flight under
    // way.
    const std::vector<Engine::Vector3> path = gun ? gun->ShootPositions : std::vector<Engine::Vector3>{};
    const Engine::Vector3 target =
        FC->target ? FC->target->transform().position() : Engine::Vector3(FC->GetWorldPos(line, row));
    const Engine::Ref<Engine::GameObject> flying = graphics;
    const auto leg = [&flying](Engine::Vector3 to) {
        if (flying) Engine::Tweens::Move(flying->transform(), to, kLegSeconds);
    };
    if (flying) flying->transform().SetPosition(kFlightStart);
    if (path.size() < 3) {
        leg(target);
        co_await Engine::WaitForSeconds(kStraightWait);
    } else {
        const std::size_t bounces = path.size() > 3 ? 2 : 1;
        for (std::size_t i = 1; i <= bounces; ++i) {
            leg(path[i]);
            co_await Engine::WaitForSeconds(kBounceWait);
            PlaySound("Ricochet");
        }
        leg(target);
        co_await Engine::WaitForSeconds(kLastLegWait);
    }
    onComplete();
}

void BoosterBase::Explode() {
    const BoosterKind& bang = *kind_;
    Engine::Tweens::PunchPosition(FC->TR(), kPunch, bang.punchSeconds, kPunchVibrato, kPunchElasticity);
    if (GunController* gun = FC->gun.Get()) {
        if (gun->frontLeeves) gun->frontLeeves->Play("Front_leaves_anim");
        gun->isBoosterFlyed = false;
    }
    if (bang.flash) FC->DoSplash();
    PlaySound(bang.sound);
    if (Bubble::PoolManager* pool = Bubble::PoolManager::Instance(); pool && graphics)
        pool->Activate(bang.effect, graphics->transform().position(), 0);
    FC->StartRoutine(ExplodeChain([self = shared_from_this()] { self->AfterBlast(); }));
}

// Works in two passes. The first collects the pattern's cells as they stand on arrival and
// notifies the occupied ones; the second blasts them in table order, 0.05 s apart, so a full
// WindFlow table of 29 cells takes 1.45 s. Empty cells cost no time.
Engine::Routine BoosterBase::ExplodeChain(std::function<void()> OnComplete) {
    const BoosterTable table = IsOdd(line) ? BoosterTable(_pattern) : BoosterTable(_pattern_even);
    std::vector<FieldItemPtr> cells;
    cells.reserve(_pattern.size());
    for (std::size_t i = 0; i < _pattern.size() && i < table.size(); ++i) {
        FieldItemPtr cell = FC->GetItemPtr(line + table[i].line, row + table[i].row);
        if (cell && cell->CurrentMech())
            BlastOf(*cell).Ask(cell->Mechanics().front(), &MechanicBase::OnBoosterArrives);
        cells.push_back(std::move(cell));
    }
    for (const FieldItemPtr& cell : cells) {
        // The shared pointers keep the cells alive across the waits, but an earlier blast may have
        // destroyed or emptied one, so its state is read again at its turn.
        if (!cell || cell->IsDestroyed() || !cell->CurrentMech()) continue;
        // Fog next to the cell is activated before the cell's own blast; the cell is tested once
        // more afterwards, in case that has changed it.
        for (FieldItem* neighbour : FC->GetItemsUnitRadius(*cell))
            if (Strikes::TopIs(*neighbour, MechType::FogBubble)) neighbour->CurrentMech()->Activate();
        if (ProgressData* progress = Progress()) ++progress->NQDestroyedBubblesCount;
        if (!cell->IsDestroyed() && cell->CurrentMech())
            BlastOf(*cell).Ask(cell->Mechanics().front(), &MechanicBase::OnBoosterBlast);
        co_await Engine::WaitForSeconds(kBlastStepSeconds);
    }
    OnComplete();
}

// The context gets the address of giftsItems, so whatever is added there during the blast reaches
// WaitForDestroyGift.
BlastContext BoosterBase::BlastOf(FieldItem& cell) {
    return BlastContext(*FC, cell, Type() == BoosterType::NorvanesPower, &giftsItems);
}

void BoosterBase::AfterBlast() {
    // The NorvanesPower ball's own blast does not charge the totem: its count is dropped.
    if (Type() == BoosterType::NorvanesPower)
        FieldController::DestroyBubblesCount = 0;
    else if (TotemLogic* totem = TotemLogic::Current())
        totem->SetSlider(FieldController::DestroyBubblesCount);
    // Destroy removes the engine objects only; line, row and giftsItems live on with the booster,
    // and the gift routine still reads them.
    Destroy();
    if (const GunController* gun = FC->gun.Get(); !gun || !gun->isCompleteTarget)
        if (HUDController* hud = HUDController::HasInstance() ? HUDController::Instance() : nullptr)
            hud->CheerHud(*FC);
    if (Type() == BoosterType::NorvanesPower) ReportPowerAchievements();
    FC->StartRoutine(WaitForDestroyGift([self = shared_from_this()] { self->EndShot(); }));
}

void BoosterBase::ReportPowerAchievements() {
    const ProgressData* progress = Progress();
    Achievements* achievements = Core::HasInstance() ? Core::Instance()->Achievements() : nullptr;
    if (!progress || !achievements) return;
    const int blasted = progress->NQDestroyedBubblesCount;
    // The higher threshold is tested first, so one call reports one achievement at most: 200 gives
    // Zolt, 199 gives Master, 99 none.
    if (blasted >= kZoltBlasts)
        achievements->TryReportAchievement(SocialServices::AchievementIds::ZoltOfNorvanesPower);
    else if (blasted >= kMasterBlasts)
        achievements->TryReportAchievement(SocialServices::AchievementIds::MasterOfNorvanesPower);
}

Engine::Routine BoosterBase::WaitForDestroyGift(std::function<void()> OnComplete) {
    if (!giftsItems.empty()) {
        co_await Engine::WaitForSeconds(kGiftWaitSeconds);
        // The gifts have opened into the layers they held.
        for (const FieldItemRef& gift : std::vector<FieldItemRef>(giftsItems)) {
            // The loop walks a copy, because OnGiftOpened receives giftsItems through the context
            // and could grow it; gifts added then are not visited.
            FieldItem* cell = gift.Get();
            if (!cell || !cell->CurrentMech()) continue;
            BlastOf(*cell).Ask(cell->Mechanics().front(), &MechanicBase::OnGiftOpened);
        }
    }
    OnComplete();
}

void BoosterBase::EndShot() {
    FC->ActivateNormBubbles();
    FC->isBoosterActive = false;
    if (!FC->waveFlag()) FC->DropCadr();
}

// The flag keeps ShowPattern away from the preview, which hangs under the item destroyed here.
void BoosterBase::Destroy() {
    isDestroyed = true;
    if (_item && _item->TR()) Engine::Destroy(*_item->TR());
    if (graphics) Engine::Destroy(*graphics);
}
