/*
 * Fills a market card from the values handed to SetData, chooses its buttons from the saved
 * record, and handles play, daily coins and upgrade. Init comes first, since the record is reached
 * through the storage it takes. Levels shown are copies: an upgrade changes the record, and the
 * card follows only at the next SetData. Play and Upgrade share the subtab's AlreadyClickOnCard,
 * so one click blocks both on every card of that subtab; nothing here clears it.
 */
#include "journal/UIMarketElement.h"

#include <algorithm>
#include <string>

#include "core/Core.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Text.h"
#include "journal/JournalTabs.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/UIGameController.h"
#include "ui/UIUpdater.h"

namespace {

UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

// Template slots may be unset; those are skipped.
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UIMarketElement::Init(UIJournal_EnchancementTab* enchancementTab, UIEnchancement_Market* market) {
    _storageController = Core::Instance()->StorageController();
    _enchancementTab = enchancementTab;
    _encharmentMarket = market;
}

void UIMarketElement::SetData(int id, const std::string& cardName, int marketLevel, int currentBubbleLevel,
                              int maxBubbleLevel, const std::string& sprite, int coins) {
    _id = id;
    _marketLevel = marketLevel;
    _currentBubbleLevel = currentBubbleLevel;
    _maxBubbleLevel = maxBubbleLevel;
    _coins = coins;
    const auto settings = Markets::Settings();
    // The entry is copied, so the card keeps no pointer into settings it does not own. Without an
    // entry the previous definition stays.
    if (const MarketItem* item = settings ? settings->Item(id) : nullptr) _marketItem = *item;
    _maxMarketLevel = static_cast<int>(_marketItem.MaxLevels.size());
    // Has to follow the assignments above: the choice between Play and Upgrade compares the bubble
    // levels.
    CheckButtons();
    if (_marketImage) _marketImage->SetSprite(sprite);
    if (_cardNameText) _cardNameText->SetText(Language::Get(cardName, Constants::LOCALIZATION_SHEET_UI));
    if (_marketLevelText) _marketLevelText->SetText(std::to_string(marketLevel));
    if (_coinsCountText) _coinsCountText->SetText(std::to_string(coins));
    SetSlider();
}

MarketItem_Data* UIMarketElement::Record() const {
    return _storageController ? Markets::FindRecord(*_storageController->Progress(), _id) : nullptr;
}

void UIMarketElement::HideAllButtons() {
    for (const auto* object : {&_playButtonObject, &_TimeButtonObject, &_GetButtonObject,
                               &_UpgradeButtonObject, &_MaxLevelTextObject})
        Show(*object, false);
}

// Makes two separate choices: Play, Upgrade or the max-level mark, then Get or the timer. With 3
// of 5 bubble levels won Play shows, with 5 of 5 Upgrade. Without a record every button stays
// hidden.
void UIMarketElement::CheckButtons() {
    HideAllButtons();
    const MarketItem_Data* record = Record();
    if (!record) return;
    if (record->IsCompleted) {
        if (_slider) _slider->gameObject().SetActive(false);
        Show(_MaxLevelTextObject, true);
    } else {
        Show(_currentBubbleLevel < _maxBubbleLevel ? _playButtonObject : _UpgradeButtonObject, true);
    }
    if (Markets::IsDue(*record)) {
        Show(_GetButtonObject, true);
    } else {
        Show(_TimeButtonObject, true);
        StartSpeedupTimer();
    }
}

// For 3 of 5 the slider stands at 3 on a range of 0 to 5 and the text reads "3/5". A completed
// market's slider is left alone.
void UIMarketElement::SetSlider() {
    const MarketItem_Data* record = Record();
    if (!record || record->IsCompleted) return;
    if (_slider) {
        _slider->SetMinValue(0);
        _slider->SetMaxValue(static_cast<float>(_maxBubbleLevel));
        _slider->SetValue(static_cast<float>(_currentBubbleLevel));
    }
    if (_slideStage)
        _slideStage->SetText(Engine::Text::Format(kSliderText, _currentBubbleLevel, _maxBubbleLevel));
}

void UIMarketElement::ClickOnPlayButton() {
    if (!_encharmentMarket || _encharmentMarket->AlreadyClickOnCard) return;
    _encharmentMarket->AlreadyClickOnCard = true;
    UIGameController* hud = Hud();
    // The handler takes the market counted from 1 and the next bubble level: id 0 at market level
    // 2 with 3 won gives 1, 2, 4.
    UIBaseWindow* window = hud && hud->handlers.marketLevel
                               ? hud->handlers.marketLevel(_id + 1, _marketLevel, _currentBubbleLevel + 1)
                               : nullptr;
    _storageController->Progress()->market_LastPlayedMarketId = _id;
    _storageController->SaveAll();
    if (window) window->OpenWindow();
    // Comes last, because the card itself sits inside the journal being closed.
    CloseJournal();
}

void UIMarketElement::ClickOnGetButton() {
    MarketItem_Data* record = Record();
    // Tested again at the click, since Get may have been showing while the coins were taken at the
    // island pickup, which uses the same record.
    if (!record || !Markets::IsDue(*record)) return;
    Markets::TakeDailyCoins(*record, _marketItem, "market_journal");
    if (_enchancementTab) _enchancementTab->UpdateNotifications();
    Show(_GetButtonObject, false);
    Show(_TimeButtonObject, true);
    StartSpeedupTimer();
}

void UIMarketElement::ClickOnUpgradeButton() {
    if (!_encharmentMarket || _encharmentMarket->AlreadyClickOnCard) return;
    MarketItem_Data* record = Record();
    if (!record) return;
    // Set only once the record is found, so a missing one does not block the other cards.
    _encharmentMarket->AlreadyClickOnCard = true;
    // Market levels count from 0. With three levels, 1 becomes 2 and the bubble levels restart; at
    // 2 the sum 3 is not below 3, so the market is completed and keeps its level.
    if (_marketLevel + 1 < _maxMarketLevel) {
        ++record->MarketLevel;
        record->BubbleLevel = 0;
    } else {
        record->IsCompleted = true;
    }
    _storageController->SaveAll();
    // The subtab's handler may close the journal and so destroy this card: the record is copied first.
    const MarketItem_Data upgraded = *record;
    const MarketItem definition = _marketItem;
    OnUpgradeButtonClick.Raise(definition, upgraded);
    // Works on the copy, as no member may be touched after the event.
    Markets::ReportUpgrade(upgraded);
}

void UIMarketElement::StartSpeedupTimer() {
    if (!_uiUpdater) return;
    _uiUpdater->gameObject().SetActive(true);
    _uiUpdater->StartUpdater(
        [card = Engine::Ref<UIMarketElement>(this)] {
            if (card) card->UpdateTimer();
        },
        0);
    // Fills the text at once instead of at the first tick. It follows StartUpdater so that, if the
    // time is already up, the updater just started is stopped.
    UpdateTimer();
}

// Only swaps the buttons; the coins are paid by the click on Get.
void UIMarketElement::StopSpeedupTimer() {
    if (_uiUpdater) _uiUpdater->StopUpdater();
    Show(_TimeButtonObject, false);
    Show(_GetButtonObject, true);
}

void UIMarketElement::UpdateTimer() {
    const MarketItem_Data* record = Record();
    if (!record) return;
    const int now = DateTimeUtils::GetCurrentTime();
    // TimeToNextReward is a point in time, not a duration: at 1000 with the clock at 940, 60
    // seconds are left. Equality already counts as due.
    if (record->TimeToNextReward <= now) StopSpeedupTimer();
    if (_timerText)
        _timerText->SetText(UIEnchancement_Sailing::SecondsToText(record->TimeToNextReward - now));
}

void UIMarketElement::CloseJournal() {
    if (UIQuestJournalWindow* journal = gameObject().GetComponentInParent<UIQuestJournalWindow>())
        journal->CloseWindow();
}
