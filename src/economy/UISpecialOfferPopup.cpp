/*
 * Fills the popup of one offer with prices, percent, countdown and reward cells. Init and
 * OpenWindow run the base version first and rebuild the cells if that changed the offer, while
 * UpdateElements refreshes texts and visibility and leaves the cells alone. The coins variant adds
 * its amount after the same refresh.
 */
#include "economy/UISpecialOfferPopup.h"

#include "economy/SpecialOffer.h"
#include "economy/SpecialOfferSO.h"
#include "economy/UISpecialOfferReward.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/PopupTemplates.h"
#include "ui/UIAdvancedLayoutGroup.h"
#include "ui/UIElementPlacement.h"
#include "ui/UIUpdater.h"

void UISpecialOfferPopup::Init(SpecialOffer& offer, const SpecialOfferSO& settings) {
    // Read before the base call, which may replace the offer. The comparison is by address, so the
    // same offer object keeps the cells it has.
    const SpecialOffer* before = _specialOffer;
    UIBaseSpecialOfferPopup::Init(offer, settings);
    if (_specialOffer != before) BuildRewards();
}

void UISpecialOfferPopup::OpenWindow(SpecialOffer& offer, const SpecialOfferSO& settings) {
    const SpecialOffer* before = _specialOffer;
    UIBaseSpecialOfferPopup::OpenWindow(offer, settings);
    if (_specialOffer != before) BuildRewards();
}

void UISpecialOfferPopup::BuildRewards() {
    if (!_specialOffer || !_specialOfferSO) return;
    const auto& rewards = _specialOffer->RewardsList.Rewards;
    if (_rewardElementsPlacement) {
        for (const auto& cell : _rewards) SpecialOfferCells::Destroy(cell.Get());
        _rewards.clear();
        const auto& positions = _rewardElementsPlacement->positions;
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            // Reward i goes to position i, coins included. With 3 rewards and 2 positions, cells 0
            // and 1 are made and i = 2 reports and stops; an empty position stops the loop in the
            // same way.
            if (i >= positions.size() || !positions[i]) {
                ReportOnce("more reward cells than placement positions");
                break;
            }
            if (auto* cell = SpecialOfferCells::Make(*this, *_specialOfferSO, *rewards[i],
                                                     positions[i]->transform())) {
                PopupTemplates::Fill(cell->transform());
                _rewards.emplace_back(cell);
            }
        }
    }
    if (_rewardsLayourGroup) {
        for (const auto& cell : _layoutElements) SpecialOfferCells::Destroy(cell.Get());
        _layoutElements.clear();
        Engine::Transform& group = _rewardsLayourGroup->transform();
        for (const auto& reward : rewards) {
            if (reward->RewardType == RewardType::Coins) continue;
            // The separator goes before each cell, the first one too: two rewards besides coins
            // give plus, cell, plus, cell.
            if (_usePlusPrefab)
                if (auto* plus = SpecialOfferCells::Make(
                        *this, SpecialOfferCells::CellName(*_specialOfferSO, "plus"), group, 0))
                    _layoutElements.emplace_back(plus);
            if (auto* cell = SpecialOfferCells::Make(*this, *_specialOfferSO, *reward, group))
                _layoutElements.emplace_back(cell);
        }
        _rewardsLayourGroup->RebuildLayout();
        // The old cells were detached from the group when they were destroyed, so they take no
        // slot in this row.
        SpecialOfferCells::LayOutRow(group);
    }
}

void UISpecialOfferPopup::UpdateElements() {
    UIBaseSpecialOfferPopup::UpdateElements();
    if (!_specialOffer || !_specialOfferSO) return;
    const SpecialOffer& offer = *_specialOffer;
    // At 0 percent the old price and the percent badge are hidden, though their texts are still
    // written.
    const bool discounted = offer.Percent > 0;
    if (_buttonTextElement) _buttonTextElement->SetText(_specialOfferSO->GetLocalizedButtonText());
    if (_oldPriceTextElement) _oldPriceTextElement->SetText(offer.GetLocalizedOldPriceText());
    if (_newPriceTextElement) _newPriceTextElement->SetText(offer.GetLocalizedNewPriceText());
    if (_oldPriceElement) _oldPriceElement->SetActive(discounted);
    if (_percentRoot) _percentRoot->SetActive(discounted);
    if (_percentTextElement1) _percentTextElement1->SetText(offer.GetPercentText());
    if (_percentTextElement2) _percentTextElement2->SetText(_specialOfferSO->GetLocalizedPercentText());
    SpecialOfferCells::SetUpCountdown(*this, _timerElement.Get(), _timerUpdater.Get(), _timerTextElement, 0);
}

void UICoinsPackSpecialOffer::UpdateElements() {
    UISpecialOfferPopup::UpdateElements();
    // The base refresh returns early without an offer but control still comes here, so the offer
    // is checked again.
    if (_coinsTextElement && _specialOffer)
        _coinsTextElement->SetText(SpecialOfferCells::CoinsText(_specialOffer->RewardsList));
}
