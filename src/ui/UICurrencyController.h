#pragma once

#include <map>

#include "core/model/SoftCurrencyType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// One currency of the HUD: its count label and the marker that flies on rewards.
class UICurrencyItem : public Engine::Component {
public:
    SoftCurrencyType type = SoftCurrencyType::Coins;
    Engine::Ref<Engine::UI::Text> coinsCountTextMP;
    Engine::Ref<Engine::GameObject> rewardedAnimation;
    // The currency's icon, which reward animations fly to.
    Engine::Ref<Engine::GameObject> icon;
};

// The HUD's currency counters.
class UICurrencyController : public Engine::Component {
public:
    // On the first call only, maps the pre-built items under this object by their currency.
    void GenerateCurrency() {
        if (!items.empty()) return;
        for (UICurrencyItem* item : gameObject().GetComponentsInChildren<UICurrencyItem>(true))
            items[item->type] = item;
    }
    // The item of that currency; null when the HUD has none.
    UICurrencyItem* GetCurrencyItem(SoftCurrencyType type) const {
        const auto found = items.find(type);
        return found == items.end() ? nullptr : found->second.Get();
    }

    std::map<SoftCurrencyType, Engine::Ref<UICurrencyItem>> items;
};
