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

    BackOfficeAnalytics::QuestContainer backOffice;
    backOffice.TaskType = step.type;
    backOffice.TaskId = step.id;
    backOffice.TaskActionId = step.action;
    backOffice.CurrencyType = step.currencyType;
    backOffice.LevelId = level;
    backOffice.LevelVer = task ? task->version : 0;
    backOffice.LevelVerDate = task ? ParseIntOrZero(task->date) : 0;
    backOffice.CurPass = step.curPass;
    if (const ILevelScene* inPlay = core->Service<ILevelScene>(); inPlay && inPlay->InPlay().isABLevel)
        backOffice.AB_EventGroup = core->GameController()->GetABTestGroupId();
    core->AnalyticsController()->BackOffice()->Quest()->Send(backOffice);

    DevToDevAnalytics::QuestContainer devToDev;
    devToDev.TaskType = step.type;
    devToDev.TaskId = step.id;
    devToDev.TaskActionId = step.action;
    devToDev.CurrencyType = step.currencyType;
    devToDev.LevelId = level;
    core->AnalyticsController()->DevToDev()->Quest()->Send(devToDev);
}

void EventQuestAnalytics_Available(const std::string& questId) {
    const std::string type = QuestTypeHelper::GetType(questId);
    if (type == "quest") SendQuestEvent({type, questId, "Available", 2, 1});
}

}  // namespace Norvanes::Analytics
