#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/BoosterType.h"
#include "core/settings/BalanceCheck.h"
#include "engine/Asset.h"
#include "engine/Json.h"

// Balance asset "BuyBooster_Balance" of booster prices and unlock levels.
class BuyBooster_Balance_SO : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "BuyBooster_Balance_SO";

    struct BoosterSettings {
        BoosterType type = BoosterType::NorvanesPower;
        int coins = 0;            // price of one purchase
        int minMatch3Level = 0;   // bubble level from which the booster is unlocked
        bool autoReward = false;  // granted when unlocked

        ENGINE_JSON_FIELDS(type, coins, minMatch3Level, autoReward)
    };

    std::vector<BoosterSettings> boosters;

    ENGINE_JSON_FIELDS(boosters)

    // The first unsound member; empty when the asset is sound.
    std::string Check() const {
        BalanceCheck check;
        for (std::size_t i = 0; i < boosters.size(); ++i) {
            const std::string entry = "boosters[" + std::to_string(i) + "]";
            check.That(
                boosters[i].type >= BoosterType::NorvanesPower && boosters[i].type <= BoosterType::WindFlow,
                entry + ".type (no booster)");
            check.Amounts({{entry + ".coins", boosters[i].coins},
                           {entry + ".minMatch3Level", boosters[i].minMatch3Level}});
        }
        return check.Failed();
    }

    // The price of the first entry of the type; 9999 when there is none.
    int GetBoosterPrice(BoosterType type) const {
        const BoosterSettings* settings = Find(type);
        return settings ? settings->coins : 9999;
    }
    // The unlock level of the first entry of the type; 0 when there is none.
    int GetBoosterMinMatch3Level(BoosterType type) const {
        const BoosterSettings* settings = Find(type);
        return settings ? settings->minMatch3Level : 0;
    }

    // True, with that booster, for the first auto-rewarded booster unlocked at the level before `level`.
    bool IsNewBoosterUnlocked(int level, BoosterType& type) const {
        for (const auto& settings : boosters)
            if (settings.autoReward && settings.minMatch3Level + 1 == level) {
                type = settings.type;
                return true;
            }
        type = BoosterType::NorvanesPower;
        return false;
    }

private:
    const BoosterSettings* Find(BoosterType type) const {
        for (const auto& settings : boosters)
            if (settings.type == type) return &settings;
        return nullptr;
    }
};
