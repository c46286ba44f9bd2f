#pragma once

#include <vector>

#include "economy/UIBaseSpecialOfferPopup.h"
#include "engine/Object.h"

class UIAdvancedLayoutGroup;
class UIElementPlacement;
class UISpecialOfferReward;
class UIUpdater;

namespace Engine {
class GameObject;
}  // namespace Engine

// A single offer's popup over the bank: price, percent, a countdown each frame and the reward cells, placed
// at the placement's positions, in the layout group with separators, or both.
class UISpecialOfferPopup : public UIBaseSpecialOfferPopup {
public:
    using UIBaseSpecialOfferPopup::OpenWindow;

    void Init(SpecialOffer& offer, const SpecialOfferSO& settings) override;
    void OpenWindow(SpecialOffer& offer, const SpecialOfferSO& settings) override;
    // The base refresh (no one-time close here: a one-time offer's popup would close as it is made), the
    // texts, the percent and the countdown.
    void UpdateElements() override;

    Engine::Ref<Engine::UI::Text> _buttonTextElement;
    Engine::Ref<Engine::GameObject> _oldPriceElement;
    Engine::Ref<Engine::UI::Text> _oldPriceTextElement;
    Engine::Ref<Engine::UI::Text> _newPriceTextElement;
    Engine::Ref<Engine::GameObject> _percentRoot;
    Engine::Ref<Engine::UI::Text> _percentTextElement1;
    Engine::Ref<Engine::UI::Text> _percentTextElement2;
    Engine::Ref<UIElementPlacement> _rewardElementsPlacement;
    Engine::Ref<UIAdvancedLayoutGroup> _rewardsLayourGroup;
    bool _usePlusPrefab = true;
    Engine::Ref<Engine::GameObject> _timerElement;
    Engine::Ref<UIUpdater> _timerUpdater;
    Engine::Ref<Engine::UI::Text> _timerTextElement;
    std::vector<Engine::Ref<UISpecialOfferReward>> _rewards;
    std::vector<Engine::Ref<UISpecialOfferReward>> _layoutElements;

private:
    void BuildRewards();
};

// The same with the amount of coins the offer gives (empty without a coins reward).
class UICoinsPackSpecialOffer : public UISpecialOfferPopup {
public:
    void UpdateElements() override;

    Engine::Ref<Engine::UI::Text> _coinsTextElement;
};
