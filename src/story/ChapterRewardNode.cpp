/*
 * Opens the chapter reward popup for the node's quest, whether the node starts normally or is
 * skipped. Both ways lead to OpenReward, which gives the popup a guarded callback; the answer
 * settles the quest's finish, reports the step and finishes the node. Without a popup the same
 * callback runs at once, so the stage is not left waiting.
 */
#include "story/ChapterRewardNode.h"

#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/Core.h"
#include "engine/Log.h"
#include "island/LocationController.h"
#include "story/BaseQuestPack.h"
#include "story/Chapter.h"
#include "story/IslandLookup.h"
#include "story/Quest.h"
#include "story/QuestSystem.h"
#include "story/UIChapterCompletedRewardPopup.h"
#include "ui/UIGameController.h"

namespace Assets::Scripts::Cutscene {

namespace {

// Runs when the popup opens and again on its answer, with the same arguments; sends nothing
// without analytics or its back office.
void SendStep() {
    Norvanes::Analytics::AnalyticsController* analytics = Core::Instance()->AnalyticsController();
    if (analytics && analytics->BackOffice())
        analytics->BackOffice()->Tutorial_V2()->SendEvent(ChapterRewardNode::kStep, "", "_start");
}

// The quest's chapter; empty without one.
std::string ChapterOf(const Quests::Quest* quest) {
    const Quests::Day* day = quest ? quest->ParentDay : nullptr;
    return day && day->ParentChapter ? day->ParentChapter->Id : std::string();
}

// The current day's index less one, as text; "0" without a current day.
std::string FinishedDay() {
    LocationController* island = Island();
    Quests::Chapter* chapter = island ? island->QuestSystem().GetCurrentChapter() : nullptr;
    const Quests::Day* day = chapter ? chapter->GetCurrentDay() : nullptr;
    // With a current DayIndex of 3 the finished day is "2".
    return std::to_string(day ? day->DayIndex - 1 : 0);
}

}  // namespace

void ChapterRewardNode::Start() {
    ActionNode::Start();
    OpenReward();
}

void ChapterRewardNode::ForceFinish() {
    ActionNode::ForceFinish();
    OpenReward();
}

void ChapterRewardNode::OpenReward() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    auto* popup = hud ? hud->GetWindow<UIChapterCompletedRewardPopup>() : nullptr;
    // The answer comes in the grant's own save: from then on the finish need not play again after a kill.
    const auto answered = _life.Guard([this] {
        LocationController* island = Island();
        if (const Quests::Quest* quest = ParentQuest(); quest && island)
            island->QuestSystem().SettleFinish(*quest);
        SendStep();
        Finish();
    });
    if (!popup) {
        Engine::Debug::LogError("[x] ChapterRewardNode >> no chapter reward popup");
        answered();
        return;
    }
    // Chapter and day are set before OpenPopup, so the popup has them while it opens.
    popup->chapter = ChapterOf(ParentQuest());
    popup->day = FinishedDay();
    // The popup's parameters are ignored: any answer completes the node.
    popup->OpenPopup([answered](PopupCallbackParameters) { answered(); });
    SendStep();
}

}  // namespace Assets::Scripts::Cutscene
