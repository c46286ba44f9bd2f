/*
 * Offers more moves when a level has run out of them, and turns the answer into moves added, coins
 * spent or a lost level. Opening holds the field and settles which offer applies; a paid one is
 * kept in _actualDeal, which the accept handler charges for and copies into a bundle. The bundle
 * stays on the window because CloseWindow passes it to the session only at the end of the close,
 * and the level resumes from there. The ways to the bank and to the try-again window call
 * UIPopupWindow::CloseWindow directly and so skip that resume.
 */
#include "bubble/level/UIOutOfMovesWindow.h"

#include <algorithm>
#include <string>

#include "analytics/LevelDataHelper.h"
#include "bubble/field/FieldController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelReports.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/UICollectTaskInfo.h"
#include "bubble/level/UITryLevelAgainWindow.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/utils/NetworkUtilities.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Image.h"
#include "online/UIConnectionLostPopup.h"
#include "store/IapController.h"
#include "store/UIBankLoadingWindow.h"
#include "store/UIPackBankPopup.h"

namespace {

// Null when the HUD does not exist, so callers test the result before each use; the other lookups
// here follow the same rule.
HUDController* Hud() {
    return HUDController::HasInstance() ? HUDController::Instance() : nullptr;
}

GameController* Game() {
    return Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
}

ProgressData* Progress() {
    if (!Core::HasInstance()) return nullptr;
    StorageController* storage = Core::Instance()->StorageController();
    return storage ? storage->Progress() : nullptr;
}

Norvanes::Analytics::LevelAnalytics* Analytics() {
    return LevelReports::Analytics();
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void ShowCount(Engine::GameObject* object, Engine::UI::Text* label, int count) {
    // A count of 3 shows the object with "X3"; zero or less hides it and leaves the label's old
    // text alone.
    SetActive(object, count > 0);
    if (count > 0 && label) label->SetText("X" + std::to_string(count));
}

}  // namespace

void UIOutOfMovesWindow::OpenWindow() {
    FieldController* field = FieldController::Instance();
    if (field) field->Hold("out of moves");
    // Locked before the base class starts to open, so a press during the animation does nothing;
    // the callback below unlocks it.
    isClicked = true;
    if (HUDController* hud = Hud()) {
        hud->ShowHeader(true);
        hud->PlayHero("Sadness_Idle", true);
    }
    const Engine::Ref<UIOutOfMovesWindow> self(this);
    UIPopupWindow::OpenWindow([self] {
        if (self) self->isClicked = false;
    });
    // Rows from an earlier opening are removed first, or a window opened again would show its goal
    // twice.
    UICollectTaskInfo::ClearRows(levelTasksContainer.Get());
    if (field && field->Target) SetTargets(static_cast<int>(field->Target->TargetType()));

    const SessionAssistant* session = SessionAssistant::Instance();
    const ProgressData* progress = Progress();
    const bool free = (session && session->IsDirectStart) || (progress && progress->isFreeAddMoves);
    SetActive(freeButton.Get(), free);
    // A free offer skips ChooseDeal, so failNumber and _actualDeal keep their values and the cost
    // button stays hidden. Without a free offer or a usable deal both buttons are hidden and only
    // declining is left.
    hasDeal_ = !free && ChooseDeal();
    SetActive(costButton.Get(), hasDeal_);
    if (!hasDeal_) return;
    if (_actualDeal.price > 0 && CoinsCount) CoinsCount->SetText(std::to_string(_actualDeal.price));
    if (offerText)
        offerText->SetText(Engine::Text::Format(Language::Get("OutOfMovesPopup.Offer", "UI"),
                                                _actualDeal.moves, _actualDeal.price));
    // Read after ChooseDeal, which may have changed failNumber: a value of 9 with a list of two
    // entries is 1 by now and shows the first-deal object.
    const bool later = session && session->failNumber > 1;
    SetActive(moreThenFirsDiel.Get(), later);
    SetActive(firstDiel.Get(), !later);
    ShowCount(lightMagicBubble.Get(), lightMagicBubbleCount.Get(), _actualDeal.LightMagicalBubble);
    ShowCount(norvanesPower.Get(), norvanesPowerCount.Get(), _actualDeal.NorvanesPower);
}

// Entry 0 of the list is never offered, which is why at least two entries are needed. On failure
// _actualDeal keeps its former content, so hasDeal_ must be tested before it is used.
bool UIOutOfMovesWindow::ChooseDeal() {
    SessionAssistant* session = SessionAssistant::Instance();
    const auto balance = Core::HasInstance() ? Core::Instance()->FailedDealsBalance() : nullptr;
    const int count = balance ? static_cast<int>(balance->failDeals.size()) : 0;
    if (!session || count < 2) {
        Engine::Debug::LogError("[x] UIOutOfMovesWindow >> no deal to offer: the deal list has " +
                                std::to_string(count) + " entries (2 or more needed)");
        return false;
    }
    // The clamped number is written back to the session. With four entries the range is 1 to 3: 0
    // becomes 1, and 7 becomes 3, so the last deal repeats once the list is used up.
    session->failNumber = std::clamp(session->failNumber, 1, count - 1);
    const DealForFail& deal = balance->failDeals[session->failNumber];
    if (deal.moves <= 0) {
        Engine::Debug::LogError("[x] UIOutOfMovesWindow >> no deal to offer: deal " +
                                std::to_string(session->failNumber) + " adds no move");
        return false;
    }
    _actualDeal = deal;
    return true;
}

void UIOutOfMovesWindow::SetTargets(int goalType) {
    if (const auto task = UICollectTaskInfo::GoalCount(goalType))
        SetTaskPresetToContainer(goalType, task->first, task->second);
}

void UIOutOfMovesWindow::SetTaskPresetToContainer(int id, int count, int need) {
    if (UICollectTaskInfo* row =
            UICollectTaskInfo::AddRow(levelTaskTemplate.Get(), levelTasksContainer.Get(), id))
        row->SetData(count, need);
}

void UIOutOfMovesWindow::ButtonPlayAction() {
    if (isClicked) return;
    // Locked at once, so a second press cannot spend coins again while the close or the connection
    // check is still running.
    isClicked = true;
    SessionAssistant* session = SessionAssistant::Instance();
    if (!session) return;
    // Tested before the game and the progress are needed: a direct start takes no coins and leaves
    // isFreeAddMoves as it is.
    if (session->IsDirectStart) {
        bundle = nullptr;
        session->AddMovesDirectly();
        CloseWindow();
        return;
    }
    GameController* game = Game();
    ProgressData* progress = Progress();
    if (!game || !progress) return;
    ++game->Analytics_AddSteps;
    if (progress->isFreeAddMoves) {
        // Clearing the flag uses up the free offer; the next opening has to choose a paid deal
        // unless the session is a direct start.
        progress->isFreeAddMoves = false;
        bundle = nullptr;
        session->AddMovesDirectly();
        game->Analytics_ExtraTurnsCount += EXTRA_STEPS_ADDED;
    } else if (!hasDeal_) {
        // Nothing was sold, so accept is unlocked and the window stays open.
        isClicked = false;
        return;
    } else if (!game->TrySpendCoins(_actualDeal.price, "outofbubbles_refill")) {
        // The spend was refused. The window stays locked while the bank is being reached, and the
        // deal's bundle and analytics are left out.
        BuyOrOpenBank();
        return;
    } else {
        CurrencySpentAnalytics(_actualDeal.price);
        ProductMovementAnalytics(_actualDeal.price);
        game->Analytics_StepsPurchased_InGame += _actualDeal.price;
        game->Analytics_ExtraTurnsCount += EXTRA_STEPS_ADDED;
        // The next opening offers the following deal. After buying deal 2 of a three-entry list
        // the number is 3, which ChooseDeal brings back to 2.
        ++session->failNumber;
        // Copied from the deal because the bundle has to last until the close has ended, when its
        // light magic bubbles are placed.
        bundle = std::make_shared<ExtraBundle>();
        bundle->MovesCount = _actualDeal.moves;
        bundle->LightMagicalBubble = _actualDeal.LightMagicalBubble;
        bundle->NorvanesPower = _actualDeal.NorvanesPower;
        session->ApplyGoods(bundle.get());
    }
    CloseWindow();
    if (HUDController* hud = Hud()) {
        hud->ShowTopPanel(true);
        hud->ShowHeader(false);
    }
}

// Called only after Game() has returned a controller, so Core exists here and is used without a
// test.
void UIOutOfMovesWindow::BuyOrOpenBank() {
    HUDController* hud = Hud();
    if (!hud) return;
    if (auto* loading = hud->GetWindow<UIBankLoadingWindow>()) loading->OpenWindow();
    const Engine::Ref<UIOutOfMovesWindow> self(this);
    Core::Instance()->NetworkUtilities()->CheckInternetConnection([self](bool online) {
        // The answer arrives through a callback, so the HUD is looked up again and the window
        // tested, as either may be gone by then.
        HUDController* hud = Hud();
        if (!self || !hud) return;
        if (auto* loading = hud->GetWindow<UIBankLoadingWindow>()) loading->CloseWindow();
        if (!online) {
            if (auto* lost = hud->GetWindow<UIConnectionLostPopup>()) {
                lost->type = EnternetChekingType::Bank;
                lost->OpenWindow();
            }
            // Back on the offer, the player can press accept again once the connection has
            // returned.
            self->isClicked = false;
            return;
        }
        // CloseWindow would resume the level here although no moves were added, so the bank has
        // its own close.
        self->CloseForBank();
        hud->ShowHeader(false);
        if (hud->bankPopup)
            hud->bankPopup->OpenWindow([] {
                // Looks the window up by type instead of using self, which may have been destroyed
                // by its own close. Opening it runs the whole choice of offer again.
                if (HUDController* hud = Hud())
                    if (auto* window = hud->GetWindow<UIOutOfMovesWindow>()) window->OpenWindow();
            });
        if (IapController* iap = Core::Instance()->IapController())
            iap->CurrentSourceTypeID =
                Norvanes::Analytics::LevelDataHelper::Get_IAP_SourceTypeId_ByLevelType().value_or("");
    });
}

void UIOutOfMovesWindow::CloseForBank() {
    const Engine::Ref<UIOutOfMovesWindow> self(this);
    UIPopupWindow::CloseWindow([self] {
        if (self) self->DestroyWhenClosed();
    });
}

void UIOutOfMovesWindow::CloseWindow() {
    const Engine::Ref<UIOutOfMovesWindow> self(this);
    UIPopupWindow::CloseWindow([self] {
        if (!self) return;
        if (SessionAssistant* session = SessionAssistant::Instance())
            session->SetLightMagicBubbles(self->bundle.get(), [self] {
                // The level resumes only when the session reports the bubbles as set; the bundle
                // is dropped after that, since the session was given just a raw pointer to it.
                if (SessionAssistant* session = SessionAssistant::Instance())
                    session->ResumeAfterExtraMoves();
                if (self) self->bundle = nullptr;
            });
        self->DestroyWhenClosed();
    });
    if (HUDController* hud = Hud()) {
        hud->PlayHero("Idle", true);
        FieldController* field = FieldController::Instance();
        if (field && field->Target && field->Target->TargetType() == Bubble::Target::TargetType::Bandit)
            hud->PlayBandit("Idle", true);
    }
}

void UIOutOfMovesWindow::CloseWindowByButton() {
    SessionAssistant* session = SessionAssistant::Instance();
    // A direct start cannot be declined, so the close button and Escape do nothing there.
    if (!session || session->IsDirectStart) return;
    GameController* game = Game();
    // With 0 hearts, or no game controller to ask, there is no attempt left to offer and the level
    // is given up.
    if (!game || game->GetHearts() <= 0) {
        CloseWindow();
        session->QuitLostLevel();
        return;
    }
    const Engine::Ref<UIOutOfMovesWindow> self(this);
    // The try-again window opens when this one has finished closing, before it is destroyed.
    UIPopupWindow::CloseWindow([self] {
        if (HUDController* hud = Hud())
            if (auto* again = hud->GetWindow<UITryLevelAgainWindow>()) again->OpenWindow();
        if (self) self->DestroyWhenClosed();
    });
    if (HUDController* hud = Hud()) hud->ShowHeader(false);
}

void UIOutOfMovesWindow::CurrencySpentAnalytics(int price) {
    const GameController* game = Game();
    // A price of zero is no purchase and sends no event.
    if (price == 0 || !game) return;
    if (auto* analytics = Analytics()) analytics->RefillBought(*game, price);
}

void UIOutOfMovesWindow::ProductMovementAnalytics(int amount) {
    const GameController* game = Game();
    if (amount <= 0 || !game) return;
    if (auto* analytics = Analytics()) analytics->CoinsSpentOnRefill(*game, amount);
}

void UIOutOfMovesWindow::DestroyWindow() {
    if (HUDController* hud = Hud()) hud->DestroyWindow<UIOutOfMovesWindow>();
}

void UIOutOfMovesWindow::DestroyWhenClosed() {
    // A window opened again during its close is visible here and must be kept, or the HUD would
    // destroy the one on screen.
    if (!IsWindowVisible()) DestroyWindow();
}
