/*
 * Validates the packs of the daily bonus and hands out a pack's days by its id. Check gathers its
 * findings in one BalanceCheck, and Find is the lookup that Check and Get_Pack share.
 */
#include "economy/DailyBonusBalance_SO.h"

#include "core/model/GameRewardsNames.h"
#include "core/settings/BalanceCheck.h"

std::string DailyBonusBalance_SO::Check() const {
    BalanceCheck check;
    for (std::size_t i = 0; i < _packs.size(); ++i) {
        const auto& days = _packs[i]._container;
        for (std::size_t day = 0; day < days.size(); ++day) {
            const std::string member =
                "_packs[" + std::to_string(i) + "]._container[" + std::to_string(day) + "]";
            check.RewardName(member + ".rewardType", days[day].rewardType);
            // The amount of endless hearts is a time, so it goes through the minutes check instead
            // of the amounts check.
            if (days[day].rewardType == GameRewardsNames::ENDLESS_HEARTS)
                check.Minutes({{member + ".amount", days[day].amount}});
            else
                check.Amounts({{member + ".amount", days[day].amount}});
        }
    }
    for (int id = 1; id <= kPacks; ++id) {
        const DailyBonusRewardPack_SO* pack = Find(id);
        check.That(pack, "_packs (no pack " + std::to_string(id) + ")");
        // A missing pack passes here, since the line above has already reported it.
        check.That(!pack || pack->_container.size() == kDays,
                   "_packs (pack " + std::to_string(id) + " has no " + std::to_string(kDays) + " days)");
    }
    return check.Failed();
}

const DailyBonusRewardPack_SO* DailyBonusBalance_SO::Find(int packId) const {
    for (const auto& pack : _packs)
        if (pack._id == packId) return &pack;
    return nullptr;
}

const std::vector<DailyBonusContainer>& DailyBonusBalance_SO::Get_Pack(int packId) const {
    // The static empty list keeps the returned reference valid for an unknown id.
    static const std::vector<DailyBonusContainer> none;
    const DailyBonusRewardPack_SO* pack = Find(packId);
    return pack ? pack->_container : none;
}
