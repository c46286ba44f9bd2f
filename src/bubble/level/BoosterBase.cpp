#include "bubble/level/BoosterBase.h"

#include <algorithm>
#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/GunController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TotemLogic.h"
#include "bubble/mechanics/ExplosiveBarrel.h"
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

using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
namespace Strikes = Bubble::Mechanics::Logic::Strikes;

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

// The layer's colour becomes the field's most frequent one.
void TakeFieldColour(FieldController& field, const Mechanic& layer) {
    if (auto* colour = layer.LogicAs<Bubble::Mechanics::Base::IColorizable>())
        colour->Color(field.GetMosteOnFieldColor());
}

}  // namespace

void BoosterBase::Init(FieldItemPtr item) {
    _item = std::move(item);
    Instantiate();
}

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
    if (graphics && graphics->transform().childCount() == 1)
        graphics->transform().GetChild(0)->gameObject().SetActive(true);
    FC->StartRoutine(Move([self = shared_from_this()] { self->Explode(); }));
}

Engine::Routine BoosterBase::Move(std::function<void()> onComplete) {
    // Armed from the HUD's buttons: the HUD counts and spends it now.
    if (HUDController* hud = Hud(); hud && hud->cancelButton && hud->cancelButton->activeSelf()) {
        if (Core::HasInstance()) hud->CheckBoostersUsedInGame();
        hud->ShotBooster();
        if (Core::HasInstance()) hud->RemoveBoosterAfterShotIsCompleted();
    }
    const GunController* gun = FC->gun.Get();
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

Engine::Routine BoosterBase::ExplodeChain(std::function<void()> OnComplete) {
    const BoosterTable table = IsOdd(line) ? BoosterTable(_pattern) : BoosterTable(_pattern_even);
    std::vector<FieldItemPtr> cells;
    cells.reserve(_pattern.size());
    for (std::size_t i = 0; i < _pattern.size() && i < table.size(); ++i) {
        FieldItemPtr cell = FC->GetItemPtr(line + table[i].line, row + table[i].row);
        if (const Mechanic* top = cell ? cell->CurrentMech() : nullptr) {
            switch (top->MechanicId()) {
                case MechType::MagicSpears:
                case MechType::PlusMoves:
                case MechType::JellyfishBubble:
                case MechType::FlowerBubble:
                case MechType::SnakeBubble:
                    Strikes::Unhook(*top);
                    break;
                case MechType::GroupOfSpirits:
                    TakeFieldColour(*FC, *top);
                    break;
                default:
                    break;
            }
        }
        cells.push_back(std::move(cell));
    }
    for (const FieldItemPtr& cell : cells) {
        if (!cell || cell->IsDestroyed() || !cell->CurrentMech()) continue;
        for (FieldItem* neighbour : FC->GetItemsUnitRadius(*cell))
            if (Strikes::TopIs(*neighbour, MechType::FogBubble)) neighbour->CurrentMech()->Activate();
        if (ProgressData* progress = Progress()) ++progress->NQDestroyedBubblesCount;
        if (!cell->IsDestroyed() && cell->CurrentMech()) Blast(*cell);
        co_await Engine::WaitForSeconds(kBlastStepSeconds);
    }
    OnComplete();
}

void BoosterBase::Blast(FieldItem& cell) {
    const MechanicPtr top = cell.Mechanics().front();  // held while the stack changes
    switch (top->MechanicId()) {
        case MechType::RegularBubbles:
            cell.DestroyMechanics();
            ++FieldController::DestroyBubblesCount;
            return;
        case MechType::CapturedSpirits:
        case MechType::HorizontalLineBlast:
        case MechType::VerticalLineBlast:
        case MechType::LightMagicalBubble:
        case MechType::MagicSpears:
        case MechType::GroupOfSpirits:
        case MechType::PlusMoves:
        case MechType::MagicAxes:
        case MechType::SoapBubble:
        case MechType::BanditBubbles:
            FC->RequestPopWave();
            if (cell.isCanBlow)
                top->Activate();
            else
                cell.DestroyImmidiate(false);
            return;
        case MechType::BombBubble:
        case MechType::FlowerBubble:
            top->Activate();
            return;
        case MechType::VortexBubble:
            FC->RequestPopWave();
            top->Activate();
            return;
        case MechType::JellyfishBubble:
            Strikes::Unhook(*top);
            FC->RequestPopWave();
            top->Activate();
            return;
        case MechType::BlowballBubble:
            Strikes::Unhook(*top);
            top->Activate();
            return;
        case MechType::SnakeBubble:
            Strikes::Unhook(*top);
            cell.DestroyImmidiate(false);
            return;
        case MechType::Normalizer:
            Strikes::QueueNormalizer(cell);
            return;
        case MechType::GiftBubble:
            top->Activate();
            AddGift(cell);
            return;
        case MechType::ExplosiveBarrel:
            if (auto* barrel = top->LogicAs<Bubble::Mechanics::Logic::ExplosiveBarrel>())
                barrel->ActivateFromBooster(Type() != BoosterType::NorvanesPower);
            return;
        case MechType::OrcBubble:
        case MechType::FogBubble:
        case MechType::Ice:
            Cover(cell);
            return;
        case MechType::SproutBubble: {
            // The sprout leaves its flower as it is destroyed.
            const MechanicPtr under = cell.Mechanics().size() > 1 ? cell.Mechanics()[1] : nullptr;
            if (under && (under->MechanicId() == MechType::Turtles ||
                          under->MechanicId() == MechType::CapturedSpirits)) {
                top->Destroy();
                under->Activate();
            } else {
                cell.DestroyMechanics();
            }
            return;
        }
        case MechType::KattleBubble:
            top->Destroy();
            return;
        default:
            cell.DestroyMechanics();
            return;
    }
}

void BoosterBase::Cover(FieldItem& cell) {
    const std::vector<MechanicPtr> layers = cell.Mechanics();  // held while the stack changes
    if (layers.size() < 2 || layers[1]->MechanicId() == MechType::RegularBubbles) {
        cell.DestroyMechanics();
        ++FieldController::DestroyBubblesCount;
        return;
    }
    const MechanicPtr& cover = layers[0];
    const MechanicPtr& under = layers[1];
    switch (under->MechanicId()) {
        case MechType::GroupOfSpirits:
            TakeFieldColour(*FC, *under);
            under->Activate();
            return;
        case MechType::GiftBubble:
            cover->Destroy();
            under->Activate();
            AddGift(cell);
            return;
        case MechType::SoapBubble:
            FC->RequestPopWave();
            [[fallthrough]];
        case MechType::MagicAxes:
        case MechType::LightMagicalBubble:
        case MechType::CapturedSpirits:
        case MechType::PlusMoves:
        case MechType::HorizontalLineBlast:
        case MechType::VerticalLineBlast:
        case MechType::MagicSpears:
        case MechType::BombBubble:
            cover->Destroy();
            under->Activate();
            return;
        default:
            cell.DestroyMechanics();
            ++FieldController::DestroyBubblesCount;
            return;
    }
}

void BoosterBase::AddGift(FieldItem& cell) {
    const bool listed = std::any_of(giftsItems.begin(), giftsItems.end(),
                                    [&cell](const FieldItemRef& gift) { return gift.Get() == &cell; });
    if (!listed) giftsItems.emplace_back(cell.shared_from_this());
}

void BoosterBase::AfterBlast() {
    // The NorvanesPower ball's own blast does not charge the totem: its count is dropped.
    if (Type() == BoosterType::NorvanesPower)
        FieldController::DestroyBubblesCount = 0;
    else if (TotemLogic* totem = TotemLogic::Current())
        totem->SetSlider(FieldController::DestroyBubblesCount);
    Destroy();
    if (const GunController* gun = FC->gun.Get(); !gun || !gun->isCompleteTarget) FC->CheerHud();
    if (Type() == BoosterType::NorvanesPower) ReportPowerAchievements();
    FC->StartRoutine(WaitForDestroyGift([self = shared_from_this()] { self->EndShot(); }));
}

void BoosterBase::ReportPowerAchievements() {
    const ProgressData* progress = Progress();
    Achievements* achievements = Core::HasInstance() ? Core::Instance()->Achievements() : nullptr;
    if (!progress || !achievements) return;
    const int blasted = progress->NQDestroyedBubblesCount;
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
            FieldItem* cell = gift.Get();
            if (!cell || !cell->CurrentMech()) continue;
            const MechanicPtr top = cell->Mechanics().front();
            switch (top->MechanicId()) {
                case MechType::Normalizer:
                    Strikes::QueueNormalizer(*cell);
                    break;
                case MechType::CapturedSpirits:
                case MechType::HorizontalLineBlast:
                case MechType::VerticalLineBlast:
                case MechType::LightMagicalBubble:
                case MechType::BombBubble:
                case MechType::MagicSpears:
                case MechType::PlusMoves:
                case MechType::MagicAxes:
                case MechType::VortexBubble:
                    top->Activate();
                    break;
                case MechType::GroupOfSpirits:
                    TakeFieldColour(*FC, *top);
                    top->Activate();
                    break;
                default:
                    cell->DestroyImmidiate(false);
                    break;
            }
        }
    }
    OnComplete();
}

void BoosterBase::EndShot() {
    FC->ActivateNormBubbles();
    FC->isBoosterActive = false;
    if (!FC->waveFlag()) FC->DropCadr();
}

void BoosterBase::Destroy() {
    isDestroyed = true;
    if (_item && _item->TR()) Engine::Destroy(*_item->TR());
    if (graphics) Engine::Destroy(*graphics);
}
