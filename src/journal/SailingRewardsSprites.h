#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/JsonRecord.h"

namespace Norvanes::Journal::Enchancements::Sailing {

// The names a drakkar pack's rewards are granted by, matched exactly.
namespace SailingRewardNames {
inline constexpr const char* Coins = "Coins";
inline constexpr const char* Souvenir_1 = "souvenir_1_L3";
inline constexpr const char* Souvenir_2 = "souvenir_2_L2";
inline constexpr const char* Souvenir_3 = "souvenir_3_L5";
inline constexpr const char* Souvenir_4 = "souvenir_4_L6";
inline constexpr const char* Souvenir_5 = "souvenir_5_L7";
inline constexpr const char* Souvenir_6 = "souvenir_6_L8";
inline constexpr const char* Souvenir_7 = "souvenir_7_L9";
inline constexpr const char* Booster_NorvanesBolt = "NorvanesBolt";
inline constexpr const char* Booster_DragonsBreath = "DragonsBreath";
inline constexpr const char* Booster_WindFlow = "WindFlow";
inline constexpr const char* Market_2 = "Market_2";
inline constexpr const char* kSouvenirs[] = {Souvenir_1, Souvenir_2, Souvenir_3, Souvenir_4,
                                             Souvenir_5, Souvenir_6, Souvenir_7};
}  // namespace SailingRewardNames

// The pictures of the sailing rewards, "Drakkar/SailingRewardsSprites" of bundle "settings"; read whole or
// refused: every sprite is named.
struct SailingRewardsSprites : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "SailingRewardsSprites";

    std::string _coins;
    std::string _souvenir_1_L3;
    std::string _souvenir_2_L2;
    std::string _souvenir_3_L5;
    std::string _booster_NorvanesBolt;
    std::string _booster_DragonsBreath;
    std::string _booster_WindFlow;
    std::string _market_2;

    // The sprite of a reward name; empty for a name without one.
    const std::string& GetSpriteByName(const std::string& name) const;
    // The first sprite left empty; empty when every one is named.
    std::string Check() const;

    ENGINE_JSON_FIELDS(_coins, _souvenir_1_L3, _souvenir_2_L2, _souvenir_3_L5, _booster_NorvanesBolt,
                       _booster_DragonsBreath, _booster_WindFlow, _market_2)

private:
    // Filled on first use.
    mutable std::map<std::string, std::string> _dictSprites;
};

}  // namespace Norvanes::Journal::Enchancements::Sailing
