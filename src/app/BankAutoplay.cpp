/*
 * Plays one bank purchase as a small state machine that the caller steps until it returns true.
 * Each step looks at the live windows, moves on only when they are ready and otherwise returns
 * false to look again. The stage, the time waited and the coin count before the purchase are all
 * that is kept between steps.
 */
#include "app/BankAutoplay.h"

#include <string>

#include "core/Core.h"
#include "core/GameController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "store/UIPackBankPopup.h"
#include "store/UIProduct.h"
#include "ui/UIGameController.h"

namespace Game {

namespace {

// Looked up afresh at each step, so no window pointer is held over frames; null when the HUD or
// the window is missing or the window is not visible.
UIPackBankPopup* Bank() {
    UIGameController* hud = UIGameController::Instance();
    auto* bank =
        hud ? dynamic_cast<UIPackBankPopup*>(hud->FindWindow(UIPackBankPopup::kWindowName)) : nullptr;
    return bank && bank->IsWindowVisible() ? bank : nullptr;
}

}  // namespace

bool BankAutoplay::Step(float dt) {
    // Time in Press is not counted, and falling back to Press keeps what was already waited. With
    // steps of 0.5 s in the later stages, the 120th reaches exactly 60 and goes on, the 121st
    // gives up.
    if (stage_ != Stage::Press && (waited_ += dt) > kGiveUpSeconds) {
        Engine::Debug::LogError("[x] norvanes >> --autoplay=bank: the bank's purchase did not come through");
        return true;
    }
    GameController* game = Core::Instance()->GameController();
    switch (stage_) {
        case Stage::Press: {
            // Once the island's opening has played out and no window is open.
            UIGameController* hud = UIGameController::Instance();
            if (!hud || hud->IsOpeningByButton || hud->IsHaveOpenedWindows()) return false;
            Engine::Debug::Log("[x] norvanes >> pressing the coins button");
            hud->OnCoinsButtonClick();
            stage_ = Stage::Buy;
            return false;
        }
        case Stage::Buy: {
            UIPackBankPopup* bank = Bank();
            // A press the HUD did not take (a quest was running) is made again.
            if (!bank && !UIGameController::Instance()->IsOpeningByButton) stage_ = Stage::Press;
            if (!bank || !bank->IsWindowCompletelyOpen() || bank->CurrentPage() != 0) return false;
            const auto& containers = bank->Pages()[0].coinsContainer;
            if (containers.empty() || !containers[0] || containers[0]->GetProducts().empty()) return false;
            Engine::Debug::Log("[x] norvanes >> bank: page 0 open");
            // Read before the click: coins granted during the click itself would otherwise be in
            // the count already, and Count would see no change.
            coinsBefore_ = game->GetCoins();
            if (auto* button = containers[0]->GetProducts()[0]->GetComponent<Engine::UI::Button>())
                button->onClick().Raise();
            stage_ = Stage::Count;
            return false;
        }
        case Stage::Count: {
            UIPackBankPopup* bank = Bank();
            // A bank that has gone by now ends the run without the closing log line.
            if (!bank) return true;
            // Both must hold: from 100 coins to 600, a counter showing 350 still waits, and 600
            // closes the bank.
            if (game->GetCoins() == coinsBefore_ || bank->CoinsValue() != game->GetCoins()) return false;
            Engine::Debug::Log("[x] norvanes >> bank: closed with " + std::to_string(bank->CoinsValue()) +
                               " coins");
            bank->CloseWindowByButton();
            return true;
        }
    }
    return true;
}

}  // namespace Game
