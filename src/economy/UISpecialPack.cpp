/*
 * Fills a pack on the bank's pages with two rows of reward cells, price, coins and pictures. Init
 * and OpenWindow let the base take the offer and call Build if the offer changed, while
 * UpdateElements rewrites the texts. The store offer variant adds old price, percent, countdown
 * and one promotional banner to that refresh.
 */
#include "economy/UISpecialPack.h"

#include <algorithm>

#include "core/Core.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOfferSO.h"
#include "economy/UISpecialOfferReward.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SlotIcon.h"
#include "ui/UIUpdater.h"

void UISpecialPack::Init(SpecialOffer& offer, const SpecialOfferSO& settings) {
    // Kept for the address comparison below and not dereferenced, since the base call may replace
    // the offer.
    const SpecialOffer* before = _specialOffer;
    UIBaseSpecialOfferPopup::Init(offer, settings);
    if (_specialOffer != before) Build();
}

void UISpecialPack::OpenWindow(SpecialOffer& offer, const SpecialOfferSO& settings) {
    const SpecialOffer* before = _specialOffer;
    UIBaseSpecialOfferPopup::OpenWindow(offer, settings);
    if (_specialOffer != before) Build();
}

void UISpecialPack::Build() {
    if (!_specialOffer || !_specialOfferSO) return;
    for (const auto& cell : _rewards) SpecialOfferCells::Destroy(cell.Get());
    _rewards.clear();
    for (const auto& reward : _specialOffer->RewardsList.Rewards) {
        // Coins get no cell because UpdateElements writes their amount into its own text.
        if (reward->RewardType == RewardType::Coins) continue;
        const bool time = reward->RewardType == RewardType::UnlimitedLives;
        Engine::GameObject* row = time ? root_time.Get() : root_boosters.Get();
        // A layout without this row leaves out its rewards and goes on with those of the other
        // row.
        if (!row) continue;
        UISpecialOfferReward* cell =
            time ? SpecialOfferCells::Make(*this, SpecialOfferCells::CellName(*_specialOfferSO, kTimeCell),
                                           row->transform(), reward->GetAmount())
                 : SpecialOfferCells::Make(*this, *_specialOfferSO, *reward, row->transform());
        if (cell) _rewards.emplace_back(cell);
    }
    // The rows are laid out after all cells exist, because the width of a slot depends on their
    // number.
    for (Engine::GameObject* row : {root_boosters.Get(), root_time.Get()})
        if (row) SpecialOfferCells::LayOutRow(row->transform());
    // The shorter list decides: 3 images and 2 pictures in the settings fill images 0 and 1 and
    // leave image 2 as it was.
    const std::size_t pictures = std::min(additionalImages.size(), _specialOfferSO->additionalImages.size());
    for (std::size_t i = 0; i < pictures; ++i)
        if (additionalImages[i]) {
            additionalImages[i]->SetSprite(_specialOfferSO->additionalImages[i]);
            additionalImages[i]->gameObject().SetActive(true);
        }
}

void UISpecialPack::UpdateElements() {
    UIBaseSpecialOfferPopup::UpdateElements();
    if (!_specialOffer) return;
    if (_newPriceTextElement) _newPriceTextElement->SetText(_specialOffer->GetLocalizedNewPriceText());
    if (_coinsTextElement)
        _coinsTextElement->SetText(SpecialOfferCells::CoinsText(_specialOffer->RewardsList));
}

void UISpecialOfferPack::UpdateElements() {
    UISpecialPack::UpdateElements();
    if (!_specialOffer) return;
    const SpecialOffer& offer = *_specialOffer;
    if (_oldPriceTextElement) _oldPriceTextElement->SetText(offer.GetLocalizedOldPriceText());
    if (_percentRoot) _percentRoot->SetActive(offer.Percent > 0);
    if (_percentTextElement1) _percentTextElement1->SetText(offer.GetPercentText());
    SpecialOfferCells::SetUpCountdown(*this, _timerElement.Get(), _timerUpdater.Get(), _timerTextElement, 1);
    // Runs one step directly, so that the text is current without waiting for the updater's
    // one-second period.
    if (_timerElement) SpecialOfferCells::CountdownStep(*this, _timerTextElement.Get());
    // All banners are hidden first, so the one chosen by an earlier refresh does not stay beside
    // the new one.
    for (const auto& banner : _promoBanner)
        if (banner) banner->SetActive(false);
    const int banner = offer.promo_banner;
    if (banner <= 0) return;
    // The number is used as the index itself, and 0 or less means no banner. With 3 entries, 1 and
    // 2 can show and 3 is reported.
    if (static_cast<std::size_t>(banner) >= _promoBanner.size()) {
        ReportOnce("no promotional banner " + std::to_string(banner));
        return;
    }
    if (_promoBanner[banner]) _promoBanner[banner]->SetActive(true);
}

void UISpecialOfferPack::PlayAnimation() {
    _iconCycle.Start(_slotIcon, this, "UISpecialOfferPack.Icon");
}
