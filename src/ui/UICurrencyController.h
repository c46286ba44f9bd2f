#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/model/SoftCurrencyType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

template <class T>
class ValueChangedArgs;

// One currency of the HUD: its count label, its icon and the marker that flies on rewards.
class UICurrencyItem : public Engine::Component {
public:
    SoftCurrencyType type = SoftCurrencyType::Coins;
    Engine::Ref<Engine::UI::Text> coinsCountTextMP;
    Engine::Ref<Engine::UI::Button> currencyButton;
    Engine::Ref<Engine::UI::Image> currencyImage;
    Engine::Ref<Engine::GameObject> rewardedAnimation;
    // Keeps the type and icon it was made with.
    bool isStatic = false;

    void SetText(const std::string& text);
    // Unless static: the type and its icon.
    void SetType(SoftCurrencyType currency);
    // Unless static: the icon of the currency settings for that type, when the item has an icon image.
    void SetImage(SoftCurrencyType currency);
    void SetButtonAction(std::function<void()> action);
    // Where flying rewards aim; null without an icon.
    Engine::Transform* GetIconTransform();
    Engine::UI::Image* GetIcon() const { return currencyImage.Get(); }

private:
    Engine::Transform* _transform = nullptr;
};

// The island HUD's currency counters: the pre-made items bound to the saved currencies, their labels kept
// equal to the balances.
class UICurrencyController : public Engine::Component {
public:
    std::vector<Engine::Ref<UICurrencyItem>> preGeneratedItems;
    Engine::Ref<UICurrencyItem> templateItem;
    std::map<SoftCurrencyType, Engine::Ref<UICurrencyItem>> items;
    bool isGenerated = false;

    // Once: binds to each saved currency, in the save's order, the first pre-made item of its type, gives the
    // bound items that are not static their icon and follows the balances from then on.
    void GenerateCurrency();
    void OnCurrencyChanged(SoftCurrencyType type, const ValueChangedArgs<int>& args);
    // The item of that currency; null when it has none.
    UICurrencyItem* GetCurrencyItem(SoftCurrencyType type) const;
    // Writes every saved balance into its item, after a cloud save replaced the local one.
    void UpdateCurrencysAfterSync();

protected:
    void OnDisable() override;

private:
    Engine::Subscription subscription_ = 0;
};
