#include "analytics/QuestAnalytics.h"

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "analytics/QuestTypeHelper.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/ILevelScene.h"

namespace Norvanes::Analytics {

void SendQuestEvent(const QuestStep& step) {
    Core* core = Core::Instance();
    const int level = core->GameController()->GetBubblesLevel();
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());

    BackOfficeAnalytics::QuestContainer c;
    c.TaskType = step.type;
    c.TaskId = step.id;
    c.TaskActionId = step.action;
    c.CurrencyType = step.currencyType;
    c.CurrencySpent = step.currencySpent;
    c.LevelId = level;
    c.LevelVer = task ? task->version : 0;
    c.LevelVerDate = task ? ParseIntOrZero(task->date) : 0;
    c.CurPass = step.curPass;
    c.CurPassSpent = step.curPassSpent;
    if (const ILevelScene* inPlay = core->Service<ILevelScene>(); inPlay && inPlay->IsABLevel())
        c.AB_EventGroup = core->GameController()->GetABTestGroupId();
    core->AnalyticsController()->BackOffice()->Quest()->Send(c);
    DevToDevAnalytics::QuestContainer d;
    d.TaskType = c.TaskType;
    d.TaskId = c.TaskId;
    d.TaskActionId = c.TaskActionId;
    d.CurrencyType = c.CurrencyType;
    d.CurrencyReceived = c.CurrencyReceived;
    d.CurrencySpent = c.CurrencySpent;
    d.LevelId = c.LevelId;
    core->AnalyticsController()->DevToDev()->Quest()->Send(d);
}

void EventQuestAnalytics(const std::string& questId, const std::string& actionId, int runePrice) {
    using namespace BackOfficeAnalytics;
    if (QuestTypeHelper::GetType(questId) != QuestTypeHelper::QUEST) return;
    const int spent = actionId == QuestTaskActionIDs::PASSED ? runePrice : 0;
    const int curPass = actionId == QuestTaskActionIDs::AVAILABLE ? 0 : 1;
    SendQuestEvent({QuestTypeHelper::QUEST, questId, actionId, 2, curPass, spent, spent});
}

void EventQuestAnalytics_Available(const std::string& questId) {
    EventQuestAnalytics(questId, BackOfficeAnalytics::QuestTaskActionIDs::AVAILABLE, 0);
}

}  // namespace Norvanes::Analytics
