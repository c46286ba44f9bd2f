#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/LevelTaskObject.h"
#include "engine/Asset.h"
#include "engine/JsonRecord.h"

namespace Norvanes::Journal::Enchancements::Sailing {

// The story quest a pack asks for. Whether it is done is the pack's saved flag, never IsComplete.
struct QuestConditionContainer {
    std::string QuestName;
    std::string QuestTitle;  // a key of sheet "UI"
    bool IsShowOnlyTitle = false;
    bool IsComplete = false;

    ENGINE_JSON_FIELDS(QuestName, QuestTitle, IsShowOnlyTitle, IsComplete)
};

enum class SailingRewardType : std::int32_t { Coins = 0, Souvenir = 1, Booster = 2, Market = 3 };

// One reward paid when the drakkar is met.
struct SailingRewardContainer {
    SailingRewardType RewardType = SailingRewardType::Coins;
    std::string Reward;
    int Amount = 0;

    ENGINE_JSON_FIELDS(RewardType, Reward, Amount)
};

}  // namespace Norvanes::Journal::Enchancements::Sailing

namespace Drakkar {

// A pack's sailing state, saved in its record as the number.
enum class ButtonStatus : std::int32_t { SendLocked = 0, Play = 1, Send = 2, Speedup = 3, Meet = 4 };

// One voyage: its levels in play order, its quest, its time at sea and its rewards.
struct DrakkarPack {
    int _packId = 0;
    int _sailingTimeInSeconds = 0;
    int _speedupCostInCoins = 0;
    std::string _questSendDrakkar;
    std::string _questMeetDrakkar;
    Norvanes::Journal::Enchancements::Sailing::QuestConditionContainer _questCondition;
    std::vector<LevelTaskObject> _levels;
    std::vector<Norvanes::Journal::Enchancements::Sailing::SailingRewardContainer> _rewardContainer;

    int PackId() const { return _packId; }
    int SailingTimeInSeconds() const { return _sailingTimeInSeconds; }
    int SpeedupCostInCoins() const { return _speedupCostInCoins; }
    const std::string& QuestSendDrakkar() const { return _questSendDrakkar; }
    const std::string& QuestMeetDrakkar() const { return _questMeetDrakkar; }
    const Norvanes::Journal::Enchancements::Sailing::QuestConditionContainer& QuestCondition() const {
        return _questCondition;
    }
    const std::vector<LevelTaskObject>& Levels() const { return _levels; }
    const std::vector<Norvanes::Journal::Enchancements::Sailing::SailingRewardContainer>& RewardContainers()
        const {
        return _rewardContainer;
    }

    ENGINE_JSON_FIELDS(_packId, _sailingTimeInSeconds, _speedupCostInCoins, _questSendDrakkar,
                       _questMeetDrakkar, _questCondition, _levels, _rewardContainer)
};

// The voyages in order, "Drakkar/DrakkarSettings" of bundle "settings". Read whole or refused: packs are
// numbered 1, 2, 3 … in list order, each with levels, a time and a price that are not negative, and
// rewards of a known kind and a positive amount.
struct DrakkarSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "DrakkarSettings";

    std::vector<DrakkarPack> _packs;

    const std::vector<DrakkarPack>& Packs() const { return _packs; }
    // The first unsound member's name; empty when sound.
    std::string Check() const;

    ENGINE_JSON_FIELDS(_packs)
};

}  // namespace Drakkar
