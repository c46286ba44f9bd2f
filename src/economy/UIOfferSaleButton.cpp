/*
 * Sets the HUD button's state from the one-time offer, the bubble level, the purchase history and
 * a stored preference. CheckActive reads the offer first, because NoBuying compares against the
 * offer kept there. The preference links the button with its popup: a click here or closing the
 * popup stores it, and CheckActive then stops opening the popup and drops the arrow.
 */
#include "economy/UIOfferSaleButton.h"

#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/CommonSprites.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/model/IAPHistory.h"
#include "core/player_data/StorageController.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOffersController.h"
#include "economy/UIOfferSalePopup.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/UIGameController.h"

void UIOfferSaleButton::CheckActive() {
    Core* core = Core::Instance();
    SOOneTime = core->SpecialOffers() ? core->SpecialOffers()->GetOneTimeSpecialOffer() : nullptr;
    if (!SOOneTime) return;
    const GameController* game = core->GameController();
    const int level = game ? game->GetBubblesLevel() : 0;
    const bool seen = Engine::PlayerPrefs::HasKey(kArrowPreference);
    // The popup's close writes the preference, so a later call finds the key and does not open it
    // again.
    if (game && game->GetWinningStreakValue() > 0 && level == kFirstLevel && !seen)
        if (UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr)
            if (auto* popup = hud->GetWindow<UIOfferSalePopup>()) popup->OpenWindow();
    // Without a game controller the level counts as 0, so the button is hidden.
    if (level < kFirstLevel || !NoBuying()) {
        SetArrow(false);
        Show(false);
        return;
    }
    const ISceneLoader* loader = core->Service<ISceneLoader>();
    // After a return from a match the arrow keeps its present state.
    if (!(loader && loader->IsBackFromMatch3())) {
        if (!Engine::PlayerPrefs::HasKey(kArrowPreference))
            SetArrow(true);
        else if (Engine::PlayerPrefs::GetInt(kArrowPreference) == 1)
            SetArrow(false);
    }
    if (Icon && HasCommonSprite(kIconFolder, IconName)) Icon->SetSprite(IconName);
    Show(true);
}

// Without an offer or a history the answer is true: unknown counts as not bought.
bool UIOfferSaleButton::NoBuying() const {
    if (!SOOneTime) return true;
    StorageController* storage = Core::Instance()->StorageController();
    IAPHistory* history = storage ? storage->IAPHistory() : nullptr;
    if (!history) return true;
    for (const IAPHistoryItem& item : history->GetItems())
        if (item.ProductKey == SOOneTime->ProductKey) return false;
    return true;
}

bool UIOfferSaleButton::IsShown() const {
    return Group && Group->alpha() > 0;
}

void UIOfferSaleButton::ClickOnTheButton() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    // A tap while another window is opening is dropped before the preference changes.
    if (!hud || hud->IsOpeningByButton) return;
    if (Engine::PlayerPrefs::GetInt(kArrowPreference, 0) == 0) {
        Engine::PlayerPrefs::SetInt(kArrowPreference, 1);
        Engine::PlayerPrefs::Save();
        SetArrow(false);
    }
    hud->OnSOOneTimeButtonClick();
}

void UIOfferSaleButton::Show(bool shown) {
    if (!Group) return;
    Group->SetAlpha(shown ? 1.0f : 0.0f);
    // Alpha alone would leave an invisible button that still catches touches.
    Group->SetBlocksRaycasts(shown);
}

void UIOfferSaleButton::SetArrow(bool shown) {
    if (arrow) arrow->SetActive(shown);
}
