/*
 * Builds quest events for story quests, drakkar packs, markets and the siege, and reports them to
 * two analytics sinks. Each builder fills a back-office record and hands it to SendBoth, which
 * adds the level values, sends the record and copies part of it into a smaller one for the game
 * analytics. The spent currency also travels as a separate argument, because the two sinks can
 * take different sums for the same step. Nothing is kept between calls: level and siege progress
 * are read at the moment of sending.
 */
#include "analytics/QuestAnalytics.h"

#include <string>
#include <utility>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "analytics/QuestTypeHelper.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/ILevelScene.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"

namespace Norvanes::Analytics {

namespace {

// Both sinks' quest event of the step, with the level context (at the player's bubble level unless given);
// the game analytics' spent currency may differ from the back office's.
void SendBoth(BackOfficeAnalytics::QuestContainer c, int devToDevSpent, std::optional<int> levelId = {}) {
    Core* core = Core::Instance();
    // The task follows the current level kind, not levelId, so version and date stay those of the
    // current level whatever number the caller gives.
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    // The argument of value_or is evaluated first, so the bubble level is read even when the
    // caller gives a level.
    c.LevelId = levelId.value_or(core->GameController()->GetBubblesLevel());
    c.LevelVer = task ? task->version : 0;
    c.LevelVerDate = task ? ParseIntOrZero(task->date) : 0;
    // The null test must come before the call; with no level scene, or a level outside the A/B
    // test, AB_EventGroup keeps its default.
    if (const ILevelScene* inPlay = core->Service<ILevelScene>(); inPlay && inPlay->IsABLevel())
        c.AB_EventGroup = core->GameController()->GetABTestGroupId();
    core->AnalyticsController()->BackOffice()->Quest()->Send(c);
    DevToDevAnalytics::QuestContainer d;
    d.TaskType = c.TaskType;
    d.TaskId = c.TaskId;
    d.TaskActionId = c.TaskActionId;
    d.CurrencyType = c.CurrencyType;
    d.CurrencyReceived = c.CurrencyReceived;
    d.CurrencySpent = devToDevSpent;
    d.LevelId = c.LevelId;
    core->AnalyticsController()->DevToDev()->Quest()->Send(d);
}

}  // namespace

void SendQuestEvent(const QuestStep& step) {
    BackOfficeAnalytics::QuestContainer c;
    c.TaskType = step.type;
    c.TaskId = step.id;
    c.TaskActionId = step.action;
    c.CurrencyType = step.currencyType;
    c.CurrencySpent = step.currencySpent;
    c.CurPass = step.curPass;
    c.CurPassSpent = step.curPassSpent;
    SendBoth(std::move(c), step.currencySpent);
}

void EventQuestAnalytics_Drakkar(int packId, const BackOfficeAnalytics::QuestDrakkarContainer& source) {
    const bool passed = source.TaskActionId == BackOfficeAnalytics::QuestTaskActionIDs::PASSED;
    BackOfficeAnalytics::QuestContainer c;
    c.TaskType = "event";
    c.TaskId = "Drakkar_" + std::to_string(packId);
    c.TaskActionId = source.TaskActionId;
    c.CurrencyType = source.CurrencyType;
    c.CurrencyReceived = source.CurrencyReceived;
    // With 30 spent on a step other than Passed, the back office gets 0 here while SendBoth still
    // takes 30 for the game analytics; on Passed both get 30.
    c.CurrencySpent = passed ? source.CurrencySpent : 0;
    c.CurPass = source.CurPass;
    c.CurPassSpent = passed ? source.CurPassSpent : 0;
    c.Reward_1_Id = source.Reward_1_Id;
    c.Reward_1_Amount = source.Reward_1_Amount;
    SendBoth(std::move(c), source.CurrencySpent);
}

void EventQuestAnalytics(const std::string& questId, const std::string& actionId, int runePrice) {
    using namespace BackOfficeAnalytics;
    // "L1D2Q3_Intro" goes on, while "Drakkar_4" is of the event kind and ends here without a
    // report.
    if (QuestTypeHelper::GetType(questId) != QuestTypeHelper::QUEST) return;
    const int spent = actionId == QuestTaskActionIDs::PASSED ? runePrice : 0;
    const int curPass = actionId == QuestTaskActionIDs::AVAILABLE ? 0 : 1;
    // QuestStep is filled by position, so the order matters: a Passed step priced 50 gives
    // currency type 2, curPass 1 and 50 for both spent sums.
    SendQuestEvent({QuestTypeHelper::QUEST, questId, actionId, 2, curPass, spent, spent});
}

void EventQuestAnalytics_Available(const std::string& questId) {
    EventQuestAnalytics(questId, BackOfficeAnalytics::QuestTaskActionIDs::AVAILABLE, 0);
}

// Market 2 with 300 coins gives "Market_2" and 300 received; the reward amount stays 1 whatever
// the sum.
void EventQuestAnalytics_Market(int market, int coins) {
    BackOfficeAnalytics::QuestContainer c;
    c.TaskType = "event";
    c.TaskId = "Market_" + std::to_string(market);
    c.TaskActionId = "GetMoney";
    c.CurrencyType = 1;
    c.CurrencyReceived = coins;
    c.Reward_1_Id = "coins";
    c.Reward_1_Amount = 1;
    SendBoth(std::move(c), 0, LevelDataHelper::Get_LevelId_ByLevelType());
}

void EventQuestAnalytics_Siege(const std::string& actionId, const std::optional<SiegeCoins>& coins) {
    // Progress is read here rather than passed in, so a caller that also changes it decides by its
    // order of calls which number the event names.
    const int progress =
        Core::Instance()->StorageController()->Progress()->AssaultOnTheVillage_CurrentProgress;
    BackOfficeAnalytics::QuestContainer c;
    c.TaskType = "event";
    c.TaskId = "Bandits_" + std::to_string(progress);
    c.TaskActionId = actionId;
    // Without coins the currency and reward values keep the container's defaults.
    if (coins) {
        c.CurrencyType = 1;
        c.CurrencyReceived = coins->amount;
        c.Reward_1_Id = coins->packId;
        c.Reward_1_Amount = 1;
    }
    SendBoth(std::move(c), 0, LevelDataHelper::Get_LevelId_ByLevelType());
}

}  // namespace Norvanes::Analytics
