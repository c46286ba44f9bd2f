/*
 * A press stores currentType, passes the readiness checks and then either arms a booster into the
 * gun's hand or offers a pack for coins. An armed booster ends in CancelUseBooster, which spends
 * nothing, or in ShotBooster, which brings the buttons back. Use and stock are settled by two
 * further calls that read currentType again, so it has to stay the type of the booster that was
 * shot. The glow timer runs beside this and starts anew after a booster action.
 */
#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/BoosterBase.h"
#include "bubble/level/BoostersController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelReports.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/UIBoosterElement.h"
#include "bubble/level/UIBuyBoosterPopup.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/utils/NetworkUtilities.h"
#include "engine/Log.h"
#include "online/UIConnectionLostPopup.h"
#include "store/UIPackBankPopup.h"

// The booster side of the level HUD: the three buttons under the gun, the cancel button, the buy popup and
// the glow of the buttons after a while without booster actions.

namespace {

constexpr int kPack = 3;

GameController* Game() {
    return Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
}

GunController* Gun() {
    FieldController* field = FieldController::Instance();
    return field ? field->gun.Get() : nullptr;
}

// The loop sound while a button's booster is armed; none for the totem's.
const char* LoopSound(BoosterType type) {
    switch (type) {
        case BoosterType::DragonsBreath:
            return "Dragon";
        case BoosterType::NorvanesBolt:
            return "LightningBlast";
        case BoosterType::WindFlow:
            return "Wind";
        case BoosterType::NorvanesPower:
            break;
    }
    return nullptr;
}

// The sound table doubles as the list of button boosters. A type without a loop sound is armed
// silently, and RemoveBoosterAfterShotIsCompleted logs it instead of spending it.
bool IsButtonType(BoosterType type) {
    return LoopSound(type) != nullptr;
}

// Points at the game's own counter so that the caller can raise it in place; null for a type that
// is not counted.
int* UsedInGame(GameController& game, BoosterType type) {
    switch (type) {
        case BoosterType::DragonsBreath:
            return &game.Analytics_DragonsBreath_UsedInGame;
        case BoosterType::NorvanesBolt:
            return &game.Analytics_NorvanesBolt_UsedInGame;
        case BoosterType::WindFlow:
            return &game.Analytics_WindFlow_UsedInGame;
        case BoosterType::NorvanesPower:
            break;
    }
    return nullptr;
}

// The HUD booster in front of the gun's hand, if any.
IBooster* FrontHudBooster(const GunController& gun) {
    if (gun.VisibleElements.empty() || !gun.VisibleElements.front()) return nullptr;
    // The sprite name is tested before the cast, so a booster under any other sprite is not
    // returned and the callers do not destroy it.
    if (!GunController::IsHudBooster(gun.VisibleElements.front()->UISpriteName())) return nullptr;
    return dynamic_cast<IBooster*>(gun.VisibleElements.front().get());
}

void Continue() {
    if (SessionAssistant* session = SessionAssistant::Instance()) session->ContinueSession();
}

}  // namespace

void HUDController::BuyBoostA() {
    OnBoosterButtonClick(BoosterType::NorvanesBolt);
}

void HUDController::BuyBoostB() {
    OnBoosterButtonClick(BoosterType::DragonsBreath);
}

void HUDController::BuyBoostC() {
    OnBoosterButtonClick(BoosterType::WindFlow);
}

void HUDController::OnBoosterButtonClick(BoosterType type) {
    const FieldController* field = FieldController::Instance();
    const GunController* gun = Gun();
    // Tested before StopHighlight, so a press while aiming leaves the glow timer running.
    if (gun && gun->isAIMing) return;
    StopHighlight();
    const GameController* game = Game();
    if (!game || !field || !gun || !field->isFieldReady() || !field->isKiteMovementComplete ||
        gun->StepsCount() <= 0)
        return;
    // Kept for the steps that get no type of their own: the purchase, the repeated press after the
    // bank, the use count and the spending.
    currentType = type;
    // The free booster is armed whatever the player owns. RemoveBoosterAfterShotIsCompleted makes
    // the same test, so the stock stays untouched at both ends.
    if (IsBoosterFreeOnLevel(type, game->GetBubblesLevel())) {
        ArmBooster(type);
        UpdateBoosters();
        return;
    }
    GetBooster(type);
}

// Needs a live game, which OnBoosterButtonClick has already checked. Owning a booster is only a
// condition here; the stock is lowered after the shot.
void HUDController::GetBooster(BoosterType type) {
    if (Game()->GetBoosterCount(type) > 0) {
        ArmBooster(type);
        UpdateBoosters();
        RestartHighlight();
        return;
    }
    auto* popup = GetWindow<UIBuyBoosterPopup>();
    if (!popup) return;  // logged
    popup->selectedBoosterType = type;
    const Engine::Ref<HUDController> self(this);
    popup->OpenPopup([self](PopupCallbackParameters result) {
        if (self) self->OnBuyBoosterResult(result);
    });
}

// Refused, the popup closes and the session goes on. Bought, the stock is refreshed but nothing is
// armed, so the player presses the button again. When the purchase fails, the popup is not closed
// here and the connection decides what opens next.
void HUDController::OnBuyBoosterResult(const PopupCallbackParameters& result) {
    // A game that is not null also means that Core exists, so the last branch can use
    // Core::Instance() without a test.
    GameController* game = Game();
    auto* popup = GetWindow<UIBuyBoosterPopup>();
    if (result.CallbackType != PopupCallbackType::Accepted || !game) {
        if (popup) popup->CloseWindow();
        Continue();
    } else if (game->TryBuy3Boosters(currentType, true, kPack)) {
        Continue();
        if (popup) popup->CloseWindow();
        UpdateBoosters();
        RestartHighlight();
    } else if (NetworkUtilities* network = Core::Instance()->NetworkUtilities()) {
        // Coins are short: the bank, or why it cannot open.
        const Engine::Ref<HUDController> self(this);
        network->CheckInternetConnection([self](bool online) {
            if (!self) return;
            if (online) {
                if (self->bankPopup)
                    self->bankPopup->OpenWindow([self] {
                        // The session resumes even if the HUD is gone. The press is then repeated
                        // with all its checks, and a count still at 0 leads back to the buy popup.
                        Continue();
                        if (self) self->OnBoosterButtonClick(self->currentType);
                    });
                return;
            }
            auto* lost = self->GetWindow<UIConnectionLostPopup>();
            if (!lost) {
                // There is no popup whose callback could resume the session, so it resumes at
                // once.
                Continue();
                return;
            }
            lost->type = EnternetChekingType::Bank;
            lost->OpenPopup([](PopupCallbackParameters) { Continue(); });
        });
    }
    UpdateBoosters();
}

void HUDController::ArmBooster(BoosterType type) {
    FieldController* field = FieldController::Instance();
    GunController* gun = Gun();
    if (!field || !gun || !field->BC) return;
    // Made before anything else changes, so a failure leaves the gun, the sound and the buttons as
    // they were.
    std::shared_ptr<BoosterBase> booster = field->BC->InitBooster(type);
    if (!booster) return;  // logged by the factory: nothing to arm
    SessionAssistant* session = SessionAssistant::Instance();
    if (IsButtonType(type) && session) {
        session->StopLoopSound();
        session->PlayLoopSound(LoopSound(type));
    }
    gun->isBeBooster = true;
    gun->isSpecialBooster = true;
    // The booster it replaces was never fired.
    if (IBooster* replaced = FrontHudBooster(*gun)) replaced->Destroy();
    // The replaced booster has to be looked up before this line, because FrontHudBooster sees only
    // the front element and the new booster goes into the hand here.
    gun->AddBoosterToVisible(std::move(booster), false, true);
    isBusterInUse = true;
    ShowBoosterButtons(false);
    if (cancelButton) cancelButton->SetActive(true);
}

void HUDController::CancelUseBooster() {
    if (!Core::HasInstance()) return;
    if (SessionAssistant* session = SessionAssistant::Instance()) session->StopLoopSound();
    isBusterInUse = false;
    GunController* gun = Gun();
    // While aiming, the cancel button stays shown, which lets BoosterLeftHand finish the shot
    // through ShotBooster.
    if (gun && gun->isAIMing) return;
    if (gun) {
        if (IBooster* unfired = FrontHudBooster(*gun)) unfired->Destroy();
        gun->NextBubble();
    }
    ShowBoosterButtons(true);
    if (cancelButton) cancelButton->SetActive(false);
    UpdateBoosters();
}

// Undoes what ArmBooster did to the sound, the buttons and the flag; the stock is not touched
// here.
void HUDController::ShotBooster() {
    if (SessionAssistant* session = SessionAssistant::Instance()) session->StopLoopSound();
    ShowBoosterButtons(true);
    if (cancelButton) cancelButton->SetActive(false);
    isBusterInUse = false;
    UpdateBoosters();
    RestartHighlight();
}

void HUDController::BoosterLeftHand() {
    // The visible cancel button marks that a HUD booster is in the hand, so other elements leaving
    // it change nothing. ShotBooster hides the button, which makes a second call for the same shot
    // do nothing.
    if (cancelButton && cancelButton->activeSelf()) ShotBooster();
}

void HUDController::CheckBoostersUsedInGame() {
    GameController* game = Game();
    int* used = game ? UsedInGame(*game, currentType) : nullptr;
    if (!used) return;
    // Counted even without analytics, and for a free booster too, since only the spending tests
    // for the free level.
    ++*used;
    if (auto* analytics = LevelReports::Analytics()) analytics->BoosterUsedInLevel(currentType);
}

void HUDController::RemoveBoosterAfterShotIsCompleted() {
    GameController* game = Game();
    if (!game) return;
    if (!IsButtonType(currentType)) {
        // Checked before anything is removed.
        Engine::Debug::LogError(std::string("[ERROR] Unknown booster type: <") + ToString(currentType) +
                                "> !");
        UpdateBoosters();
        return;
    }
    if (!IsBoosterFreeOnLevel(currentType, game->GetBubblesLevel())) {
        game->RemoveBooster(currentType, 1);
        ProductMovementAnalytics_BoosterSpent(currentType, 1);
    }
    UpdateBoosters();
}

void HUDController::ProductMovementAnalytics_BoosterSpent(BoosterType type, int amount) {
    GameController* game = Game();
    if (amount <= 0 || !game) return;
    if (auto* analytics = LevelReports::Analytics()) analytics->BoosterSpentInLevel(*game, type, amount);
}

void HUDController::UpdateBoosters() {
    for (const auto& button : boosters)
        if (button) button->UpdateElement();
}

// Takes the same path as a press, so the readiness checks apply and a busy field leaves the
// booster unarmed.
void HUDController::AddBoosterToTutorial() {
    const GameController* game = Game();
    if (!game) return;
    switch (game->GetBubblesLevel()) {
        case NORVANES_BOLT_FREE_ON_LVL:
            BuyBoostA();
            break;
        case DRAGONS_BREATH_FREE_ON_LVL:
            BuyBoostB();
            break;
        case WIND_FLOW_FREE_ON_LVL:
            BuyBoostC();
            break;
        default:
            break;
    }
}

void HUDController::ShowBoosterButtons(bool show) {
    for (const auto& button : boosters)
        if (button) button->gameObject().SetActive(show);
}

void HUDController::RestartHighlight() {
    // Only one routine may lower secondsCount. Two started together would each take 1 a second,
    // and 15 would run out after 8 seconds instead of 15.
    StopHighlight();
    waitForHighlight = StartRoutine(WaitForHigfhlight());
}

// Ends only the countdown; buttons that already glow keep glowing until WaitForHigfhlight starts
// again.
void HUDController::StopHighlight() {
    if (waitForHighlight.IsRunning()) StopRoutine(waitForHighlight);
}

Engine::Routine HUDController::WaitForHigfhlight() {
    secondsCount = etalonSeconds;
    for (const auto& button : boosters)
        if (button && button->highlight) button->highlight->SetActive(false);
    // With etalonSeconds at 15 this makes fifteen waits of one second; at 0 or below the buttons
    // glow at once.
    while (secondsCount > 0) {
        co_await Engine::WaitForSeconds(1);
        --secondsCount;
    }
    StartHighliteBoosters();
}

void HUDController::StartHighliteBoosters() {
    // Sets both states: an unlocked button with a count of 2 glows, while a locked one or one with
    // a count of 0 is switched off.
    for (const auto& button : boosters)
        if (button && button->highlight) button->highlight->SetActive(!button->isLocked && button->count > 0);
}
