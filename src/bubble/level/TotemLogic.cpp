/*
 * Keeps a charge in the fill image's material, fed by destroyed bubbles and by taps, and trades a
 * full one for a booster ball plus one move. Both sources meet in AddProgress: bubbles are settled
 * at once, while a tap with moves to spare finishes in a delayed routine. The field is held under
 * the name "totem" meanwhile, so a path that ends without a ball must release it. Init has to
 * switch the totem on before either source counts.
 */
#include "bubble/level/TotemLogic.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/BoosterBase.h"
#include "bubble/level/BoostersController.h"
#include "bubble/level/HUDController.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"

TotemLogic* TotemLogic::Current() {
    return HUDController::HasInstance() ? HUDController::Instance()->totem.Get() : nullptr;
}

void TotemLogic::Init(GunController& gun, BoostersController& bc, int capacity) {
    const bool early = Core::HasInstance() && Core::Instance()->GameController() &&
                       Core::Instance()->GameController()->GetBubblesLevel() < kFirstLevel;
    // Routines of an earlier level are stopped first, as a late WaitAfterClick would otherwise act
    // on the new gun.
    if (wait.IsRunning()) StopRoutine(wait);
    if (flyEnergyCor.IsRunning()) StopRoutine(flyEnergyCor);
    if (flyEnergy) flyEnergy->gameObject().SetActive(false);
    isInited = !early && capacity > 0;
    // Without the image Progress reads 0 whatever is added, so the charge could not fill.
    if (isInited && !totemSlider) {
        Engine::Debug::LogError("[x] TotemLogic >> Init(): no fill image: the totem is off");
        isInited = false;
    }
    gameObject().SetActive(isInited);
    if (!isInited) return;
    _gun = &gun;
    _bc = &bc;
    _capacity = capacity;
    ResetSlider();
}

void TotemLogic::ResetSlider() {
    // The flag spares the charge from one reset and is used up by it; the next reset clears as
    // usual.
    if (isFormAdditionalSteps) {
        isFormAdditionalSteps = false;
        return;
    }
    SetProgress(0);
}

void TotemLogic::SetSlider(int destroyedBubblesCount) {
    if (_capacity <= 0 || destroyedBubblesCount <= 0 || !isInited) return;
    // With a capacity of 20, 5 bubbles add 0.25. The casts matter: whole-number division would
    // give 0.
    AddProgress(static_cast<float>(destroyedBubblesCount) / static_cast<float>(_capacity), false);
}

void TotemLogic::AddProgress(float progress, bool isClick) {
    // The shared count is cleared even when the charge is then dropped because a ball already
    // waits, so those bubbles are not counted later.
    FieldController::DestroyBubblesCount = 0;
    if (!_gun || BallWaits()) return;
    FieldController* field = _gun->FC;
    if (!isClick) {
        Charge(progress, "bubbles");
        const bool full = Progress() >= 1;
        if (full) {
            // Both flags go up before the ball is made, so the goal handler does not report the
            // gun out of moves in between.
            _gun->isBeBooster = true;
            _gun->isCharge = true;
        }
        // The charge is part of the turn; a full totem keeps the field until its ball has come.
        if (field) field->EffectRuns();
        // The hold must come before GiveBall, which releases it again when no ball can be made.
        if (field && full) field->Hold("totem");
        if (full) GiveBall(false);
        return;
    }
    // Tested before the charge is added: true when this very tap fills the totem.
    if (Progress() >= 1 - kClickProgress) _gun->isBeBooster = true;
    Charge(progress, "tap");
    if (flyEnergyCor.IsRunning()) StopRoutine(flyEnergyCor);
    flyEnergyCor = StartRoutine(FlyEnergy());
    // With two or more moves the gun goes on to its next bubble and the outcome waits for
    // WaitAfterClick; otherwise it is settled at once.
    if (_gun->StepsCount() >= 2) {
        _gun->NextBubble();
        if (wait.IsRunning()) StopRoutine(wait);
        wait = StartRoutine(WaitAfterClick());
    } else {
        // From 1 move this gives 0; a full charge adds one back, so the gun is not reported empty
        // below.
        _gun->SetStepsCount(_gun->StepsCount() - 1);
        if (Progress() >= 1) {
            GiveBall(true);
            _gun->isBeBooster = false;
        }
        MakeFieldReady();
        RaiseOutOfSteps();
    }
    if (field && !field->OnFieldMoveComplete.Empty()) field->OnFieldMoveComplete.Raise();
}

void TotemLogic::OnTotemClick() {
    if (_capacity < 0 || !isInited || !_gun || _gun->StepsCount() < 0) return;
    const FieldController* field = _gun->FC;
    const bool boosterInUse = HUDController::HasInstance() && HUDController::Instance()->isBusterInUse;
    if (!field || !field->isFieldReady() || _gun->isNoTarget || _gun->isAIMing || boosterInUse) return;
    if (BoosterInHand()) return;
    // Taken after all the refusals, so none of them leaves the field held. The booster check above
    // also covers the waiting ball that would make AddProgress return early.
    _gun->FC->Hold("totem");
    AddProgress(kClickProgress, true);
}

// The material is the one place the charge is stored; there is no separate field to keep in step.
float TotemLogic::Progress() const {
    return totemSlider ? totemSlider->material().GetFloat(kProgress) : 0.0f;
}

void TotemLogic::SetProgress(float value) {
    if (totemSlider) totemSlider->material().SetFloat(kProgress, value);
}

bool TotemLogic::BallWaits() const {
    return std::any_of(_gun->VisibleElements.begin(), _gun->VisibleElements.end(),
                       [](const GunController::Shootable& item) {
                           return item && item->isBooster() && item->UISpriteName() == "NorvanesPower";
                       });
}

bool TotemLogic::BoosterInHand() const {
    return std::any_of(_gun->VisibleElements.begin(), _gun->VisibleElements.end(),
                       [](const GunController::Shootable& item) { return item && item->isBooster(); });
}

void TotemLogic::GiveBall(bool isRemove) {
    _gun->SetStepsCount(_gun->StepsCount() + 1);
    // Starting again from 0 drops any excess: 0.9 plus 0.25 leaves nothing of the 0.15 over.
    SetProgress(0);
    std::shared_ptr<BoosterBase> ball = _bc ? _bc->InitBooster(BoosterType::NorvanesPower) : nullptr;
    if (ball) {
        _gun->AddBoosterToVisible(std::move(ball), isRemove, false);
        return;
    }
    // No ball can be made (logged by the factory): the move is all the charge gives, and nothing waits for
    // the ball's arrival.
    _gun->isBeBooster = false;
    _gun->isCharge = false;
    MakeFieldReady();
}

void TotemLogic::RaiseOutOfSteps() const {
    // A booster in hand can still be shot with no moves left, so it holds the report back.
    if (_gun->StepsCount() == 0 && !BoosterInHand() && !_gun->OnOutOfSteps.Empty())
        _gun->OnOutOfSteps.Raise();
}

void TotemLogic::MakeFieldReady() const {
    if (_gun->FC) _gun->FC->Release("totem");
}

void TotemLogic::Charge(float progress, const char* source) {
    SetProgress(Progress() + progress);
    if (particles) particles->Play();
    char line[96];
    std::snprintf(line, sizeof line, "[x] TotemLogic >> charge %.2f (+%.2f, %s)", Progress(), progress,
                  source);
    Engine::Debug::Log(line);
}

Engine::Routine TotemLogic::WaitAfterClick() {
    co_await Engine::WaitForSeconds(kClickWait);
    if (!_gun) co_return;
    // The hold is released here when the charge is short of full; a full one leaves that to
    // GiveBall.
    if (Progress() >= 1)
        GiveBall(false);
    else
        MakeFieldReady();
    RaiseOutOfSteps();
}

Engine::Routine TotemLogic::FlyEnergy() {
    if (!flyEnergy) co_return;
    Engine::Transform& energy = flyEnergy->transform();
    // A tap during a flight stops the old routine before its end, so the start position is set
    // again here.
    energy.SetLocalPosition(kEnergyStart);
    flyEnergy->gameObject().SetActive(true);
    if (pos) Engine::Tweens::Jump(energy, pos->transform().position(), 1, 1, kEnergyFlight);
    co_await Engine::WaitForSeconds(kEnergyShown);
    // The object may have gone during the wait, hence the second check and the fresh lookup of its
    // transform.
    if (!flyEnergy) co_return;
    flyEnergy->gameObject().SetActive(false);
    flyEnergy->transform().SetLocalPosition(kEnergyStart);
}
