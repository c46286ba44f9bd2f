#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/DailyBonusContainer.h"
#include "engine/Asset.h"
#include "engine/Json.h"

// One pack of the daily bonus: a reward per day, in day order (endless hearts in minutes).
struct DailyBonusRewardPack_SO {
    int _id = 0;
    std::vector<DailyBonusContainer> _container;

    ENGINE_JSON_FIELDS(_id, _container)
};

// Balance asset "DailyBonus_Balance": the packs of the daily bonus, held inline.
class DailyBonusBalance_SO : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "DailyBonusBalance_SO";
    static constexpr int SECONDS_IN_MINUTE = 60;
    // Packs 1 to kPacks must be there, each of kDays days.
    static constexpr int kPacks = 5;
    static constexpr int kDays = 5;

    std::vector<DailyBonusRewardPack_SO> _packs;

    ENGINE_JSON_FIELDS(_packs)

    // The first unsound member; empty when the asset is sound.
    std::string Check() const;

    // The days of the first pack with that id; none for an id no pack has.
    const std::vector<DailyBonusContainer>& Get_Pack(int packId) const;

private:
    const DailyBonusRewardPack_SO* Find(int packId) const;
};
