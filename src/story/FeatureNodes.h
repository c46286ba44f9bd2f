#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "story/DialogueNodes.h"
#include "story/Node.h"

class UIDailyBonusNewPopup;

namespace Assets::Scripts::Cutscene {

// Starts a guided tutorial, with the island camera frozen when asked. Waiting, it is done when the tutorial
// ends, or at once (logged) when no step engine takes it; else at once, and the end of "tutorial_6" brings
// back the HUD and the camera.
class ShowFueNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "ShowFueNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::FUE};
    static constexpr const char* kHudTutorial = "tutorial_6";

    void Start() override;

    std::string _stageName;
    bool IsWaitForFueFinish = false;
    bool IsFreezedCamera = false;
    ENGINE_JSON_FIELDS(_stageName, IsWaitForFueFinish, IsFreezedCamera)

private:
    LifeToken _life;
};

// Done at once; the tutorial ends by itself.
class HideFueNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "HideFueNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::FUE};

    void Start() override;

    std::string _stageName;
    ENGINE_JSON_FIELDS(_stageName)
};

// Done at once.
class CheckTutorialV2EndNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "CheckTutorialV2EndNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::ANALYTICS};

    void Start() override;
};

// Reports the first-run funnel's step Prefix + StepId + Postfix.
class TutorSecAnalyticsNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "TutorSecAnalyticsNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::ANALYTICS};

    void Start() override;

    std::string StepId;
    std::string Prefix;
    std::string Postfix;
    ENGINE_JSON_FIELDS(StepId, Prefix, Postfix)
};

// Opens the journal; with openJournal it waits (while Running) until the journal is closed again.
class OpenJournalNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "OpenJournalNode";
    static constexpr NodeGroupAttribute Group{};

    void Start() override;
    void Update() override;

    bool openJournal = false;
    ENGINE_JSON_FIELDS(openJournal)
};

// Lets the daily bonus show and opens it; done when it closes.
class ShowDailyBonusPopupNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "ShowDailyBonusPopupNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;
    void Finish() override;
    void ForceFinish() override { Finish(); }

private:
    Engine::Ref<UIDailyBonusNewPopup> _popup;
    Engine::Subscription _subscription = 0;
    LifeToken _life;
};

// Offers the speed-up popup for its quest when that quest is timed; done at once. A skipped node still offers
// it.
class ShowSpeedupPopupNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "ShowSpeedupPopupNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;
    void ForceFinish() override;

private:
    void Offer();
};

// Loads the main bubble level BubbleLevel; takes no heart.
class StartBubbleLevelNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "StartBubbleLevelNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;

    int BubbleLevel = 0;
    ENGINE_JSON_FIELDS(BubbleLevel)
};

// Enables the magic chest with its 10 levels counted, records the chest building once, saves and lets the
// chest button find the chest full.
class MagicChestNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "MagicChestNode";
    static constexpr NodeGroupAttribute Group{};
    static constexpr const char* kChestBuilding = "L1_MysteriousChest";
    static constexpr int kLevelsToOpen = 10;

    void Start() override;
};

// Reports the found pig, hands its coins through the coins reward popup and switches the game off.
class GetFindThePigRewardNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "GetFindThePigRewardNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;

    int CoinsReward = 50;
    ENGINE_JSON_FIELDS(CoinsReward)
};

// Unlocks one more dragon trick: the first starts "tutorial_10", later ones show the tricks popup at the new
// trick with the dragon facing the camera.
class DragonTrainingWindowNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "DragonTrainingWindowNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};
    static constexpr const char* kFirstTrickTutorial = "tutorial_10";

    void Start() override;
    void Finish() override;
};

// A rewarded video may be offered at once.
class CanWatchADNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "CanWatchADNode";
    static constexpr NodeGroupAttribute Group{};

    void Start() override;
};

// Opens the sailing reward popup; done when its rewards were received.
class ShowSailingRewardNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "ShowSailingRewardNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;

private:
    LifeToken _life;
};

}  // namespace Assets::Scripts::Cutscene
