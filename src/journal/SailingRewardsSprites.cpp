/*
 * Maps the reward names a drakkar pack uses to sprite names read from the settings. The lookup
 * table is built from the fields by the first query, so Check and any change to the fields belong
 * before it.
 */
#include "journal/SailingRewardsSprites.h"

#include <utility>

namespace Norvanes::Journal::Enchancements::Sailing {

const std::string& SailingRewardsSprites::GetSpriteByName(const std::string& name) const {
    namespace Names = SailingRewardNames;
    // The table holds copies: a field changed after this point isn't seen. Souvenir_4 to
    // Souvenir_7 have no entry and give the empty string.
    if (_dictSprites.empty())
        _dictSprites = {{Names::Coins, _coins},
                        {Names::Souvenir_1, _souvenir_1_L3},
                        {Names::Souvenir_2, _souvenir_2_L2},
                        {Names::Souvenir_3, _souvenir_3_L5},
                        {Names::Booster_NorvanesBolt, _booster_NorvanesBolt},
                        {Names::Booster_DragonsBreath, _booster_DragonsBreath},
                        {Names::Booster_WindFlow, _booster_WindFlow},
                        {Names::Market_2, _market_2}};
    // Static, so the returned reference stays valid for an unknown name.
    static const std::string kNone;
    const auto found = _dictSprites.find(name);
    return found == _dictSprites.end() ? kNone : found->second;
}

std::string SailingRewardsSprites::Check() const {
    const std::pair<const char*, const std::string*> sprites[] = {
        {"_coins", &_coins},
        {"_souvenir_1_L3", &_souvenir_1_L3},
        {"_souvenir_2_L2", &_souvenir_2_L2},
        {"_souvenir_3_L5", &_souvenir_3_L5},
        {"_booster_NorvanesBolt", &_booster_NorvanesBolt},
        {"_booster_DragonsBreath", &_booster_DragonsBreath},
        {"_booster_WindFlow", &_booster_WindFlow},
        {"_market_2", &_market_2}};
    for (const auto& [member, sprite] : sprites)
        if (sprite->empty()) return member;
    return "";
}

}  // namespace Norvanes::Journal::Enchancements::Sailing
