/*
 * Fills a group offer's popup with one cell per mini pack and passes a cell's buy on to the pack
 * it shows. BuildElements works on the offer and settings kept by the base class, so Init and
 * OpenWindow must call the base first. A cell keeps plain pointers to its offer and mini pack,
 * which therefore have to outlive it, and redraws itself from them when the language changes.
 */
#include "economy/UICombinedSpecialOfferPopup.h"

#include "core/Core.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOfferSO.h"
#include "economy/SpecialOffersController.h"
#include "economy/UISpecialOfferReward.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "ui/PopupTemplates.h"
#include "ui/UIAdvancedLayoutGroup.h"
#include "ui/UIElementPlacement.h"

void UICombinedSpecialOfferPopup::Init(SpecialOffer& offer, const SpecialOfferSO& settings) {
    UIBaseSpecialOfferPopup::Init(offer, settings);
    BuildElements();
}

void UICombinedSpecialOfferPopup::OpenWindow(SpecialOffer& offer, const SpecialOfferSO& settings) {
    UIBaseSpecialOfferPopup::OpenWindow(offer, settings);
    BuildElements();
}

// Rebuilds the cells from nothing. Without a placement, or when the offer or its settings are not
// of the combined kind, it returns before the old cells are touched, so they stay.
void UICombinedSpecialOfferPopup::BuildElements() {
    if (!_childOffersPlacement) return;
    auto* group = dynamic_cast<CombinedSpecialOffer*>(_specialOffer);
    const auto* settings = dynamic_cast<const CombinedSpecialOfferSO*>(_specialOfferSO);
    if (!group || !settings) return;
    for (const auto& element : _elements) SpecialOfferCells::Destroy(element.Get());
    _elements.clear();
    const std::string& cell = settings->miniPackElementName;
    const auto& positions = _childOffersPlacement->positions;
    // Pack and position share the index, so an empty pack leaves a gap: of {A, none, C}, A takes
    // position 0 and C position 2. The failures below stop the loop but keep the cells already
    // made.
    for (std::size_t i = 0; i < group->miniPacks.size(); ++i) {
        if (!group->miniPacks[i]) continue;
        if (i >= positions.size() || !positions[i]) {
            ReportOnce("more mini packs than placement positions");
            break;
        }
        if (!Engine::Templates::Has(cell)) {
            ReportOnce("no mini-pack cell template \"" + cell + "\"");
            break;
        }
        Engine::GameObject* object = Engine::Instantiate(cell, &positions[i]->transform());
        auto* element = object ? object->GetComponent<UISpecialOfferElement>() : nullptr;
        if (!element) {
            ReportOnce("the template \"" + cell + "\" is no mini-pack cell");
            // The object already hangs under the position, so it is removed or it would stay there
            // as a stray.
            if (object) Engine::Destroy(*object);
            break;
        }
        PopupTemplates::Fill(object->transform());
        // Must come before SetMiniPack, whose redraw skips the reward row when there is no parent
        // popup.
        element->_parentPopup = this;
        element->SetMiniPack(*group, *group->miniPacks[i]);
        _elements.emplace_back(element);
    }
}

void UICombinedSpecialOfferPopup::UpdateElement(UISpecialOfferElement& cell, SpecialOfferMiniPack& miniPack) {
    if (auto* group = dynamic_cast<CombinedSpecialOffer*>(_specialOffer)) cell.SetMiniPack(*group, miniPack);
}

void UISpecialOfferElement::SetMiniPack(CombinedSpecialOffer& offer, SpecialOfferMiniPack& miniPack) {
    _specialOffer = &offer;
    _specialOfferSO = Core::Instance()->SpecialOffers()->GetSpecialOfferSO(offer);
    _miniPack = &miniPack;
    // From here on a language switch may redraw the cell; before that it has nothing to show.
    init = true;
    UpdateElements();
}

// Rewrites the labels and rebuilds the reward row, destroying the old reward and separator cells
// first so that repeated calls do not pile them up.
void UISpecialOfferElement::UpdateElements() {
    if (!_miniPack || !_specialOfferSO) return;
    const SpecialOfferMiniPack& pack = *_miniPack;
    if (_oldPriceTextElement) _oldPriceTextElement->SetText(pack.GetLocalizedOldPriceText());
    if (_newPriceTextElement) _newPriceTextElement->SetText(pack.GetLocalizedNewPriceText());
    if (_percentTextElement1) _percentTextElement1->SetText(pack.GetPercentText());
    if (_percentTextElement2) _percentTextElement2->SetText(_specialOfferSO->GetLocalizedPercentText());
    if (_coinsTextElement) _coinsTextElement->SetText(SpecialOfferCells::CoinsText(pack.RewardsList));
    for (const auto& cell : _rewardItems) SpecialOfferCells::Destroy(cell.Get());
    for (const auto& cell : _plusItems) SpecialOfferCells::Destroy(cell.Get());
    _rewardItems.clear();
    _plusItems.clear();
    if (!_layourGroup || !_parentPopup) return;
    UIBaseSpecialOfferPopup& popup = *_parentPopup;
    Engine::Transform& group = _layourGroup->transform();
    for (const auto& reward : pack.RewardsList.Rewards) {
        // Coins already have their own label above and get no cell in the row.
        if (reward->RewardType == RewardType::Coins) continue;
        // Tests the cells made so far, not the loop's index, so coins listed first cause no
        // leading separator. Three other rewards give three cells and two separators.
        if (!_rewardItems.empty())
            if (auto* plus = SpecialOfferCells::Make(
                    popup, SpecialOfferCells::CellName(*_specialOfferSO, "plus"), group, 0))
                _plusItems.emplace_back(plus);
        if (auto* cell = SpecialOfferCells::Make(popup, *_specialOfferSO, *reward, group))
            _rewardItems.emplace_back(cell);
    }
    _layourGroup->RebuildLayout();
    SpecialOfferCells::LayOutRow(group);
}

void UISpecialOfferElement::OnLanguageSwitch() {
    if (init) UpdateElements();
}

// The pack's own purchase comes after the popup's, which has to know the source by then.
void UISpecialOfferElement::OnBuyButtonClick() {
    if (!_miniPack || _miniPack->IsSoldOut()) return;
    if (_parentPopup) _parentPopup->OnBuyButtonClick();
    _miniPack->Use();
}
