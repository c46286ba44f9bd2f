#pragma once

#include <memory>
#include <vector>

#include "core/localization/ILocalize.h"
#include "economy/UIBaseSpecialOfferPopup.h"
#include "engine/Component.h"
#include "engine/Object.h"

class CombinedSpecialOffer;
class SpecialOfferMiniPack;
class UIAdvancedLayoutGroup;
class UIElementPlacement;
class UISpecialOfferElement;
class UISpecialOfferReward;

// A group offer's popup: one cell per mini pack at the placement's positions.
class UICombinedSpecialOfferPopup : public UIBaseSpecialOfferPopup {
public:
    using UIBaseSpecialOfferPopup::OpenWindow;

    void Init(SpecialOffer& offer, const SpecialOfferSO& settings) override;
    void OpenWindow(SpecialOffer& offer, const SpecialOfferSO& settings) override;
    void UpdateElement(UISpecialOfferElement& cell, SpecialOfferMiniPack& miniPack);

    Engine::Ref<UIElementPlacement> _childOffersPlacement;
    std::vector<Engine::Ref<UISpecialOfferElement>> _elements;

private:
    void BuildElements();
};

// The cell of one mini pack: its prices, percent, coins and reward cells with separators between them, and
// its buy button.
class UISpecialOfferElement : public Engine::Component, public ILocalize {
public:
    void SetMiniPack(CombinedSpecialOffer& offer, SpecialOfferMiniPack& miniPack);
    void UpdateElements();
    void OnLanguageSwitch() override;
    // Nothing for a sold-out mini pack; else the popup's buy (the source), then the mini pack's.
    void OnBuyButtonClick();
    void UpdateState() {}

    Engine::Ref<Engine::UI::Text> _oldPriceTextElement;
    Engine::Ref<Engine::UI::Text> _newPriceTextElement;
    Engine::Ref<Engine::UI::Text> _percentTextElement1;
    Engine::Ref<Engine::UI::Text> _percentTextElement2;
    Engine::Ref<Engine::UI::Text> _coinsTextElement;
    Engine::Ref<UIAdvancedLayoutGroup> _layourGroup;
    Engine::Ref<UICombinedSpecialOfferPopup> _parentPopup;
    std::vector<Engine::Ref<UISpecialOfferReward>> _rewardItems;
    std::vector<Engine::Ref<UISpecialOfferReward>> _plusItems;

private:
    CombinedSpecialOffer* _specialOffer = nullptr;
    std::shared_ptr<SpecialOfferSO> _specialOfferSO;
    SpecialOfferMiniPack* _miniPack = nullptr;
    bool init = false;
};
