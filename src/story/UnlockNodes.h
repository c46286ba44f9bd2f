#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"
#include "online/SocialServices.h"
#include "story/DialogueNodes.h"
#include "story/Node.h"

namespace Assets::Scripts::Cutscene {

// Reports the achievement to the games services (only logged when the save lists it); a skipped node
// reports too.
class UnlockAchievementNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "UnlockAchievementNode";
    static constexpr NodeGroupAttribute Group{};

    void Start() override;
    void ForceFinish() override;

    SocialServices::AchievementIds achievementId{};
    ENGINE_JSON_FIELDS(achievementId)
};

// Opens the siege, saved, and lets its hint arrow check itself.
class UnlockAssaultOnTheVillageNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "UnlockAssaultOnTheVillageNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;
};

// Opens the dragon's tricks, saved.
class UnlockDragonTrainingNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "UnlockDragonTrainingNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;
};

// Opens the journal's drakkar tab with the current pack available, saved, and raises its badges.
class UnlockDrakkarTabNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "UnlockDrakkarTabNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;
};

// Opens find-the-pig, saved, shows its HUD icon (and its popup with NeedShowPopup) and reports it.
class UnlockFindThePigNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "UnlockFindThePigNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;

    bool NeedShowPopup = false;
    ENGINE_JSON_FIELDS(NeedShowPopup)
};

// Opens the market of that id: its record (kept when one exists), the HUD's coin buttons, the journal badge,
// the save and the trade-shops report.
class UnlockMarketNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "UnlockMarketNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};
    // The analytics type of the market levels.
    static constexpr int kMarketTypeId = 5;

    void Start() override;

    int ID = 0;
    ENGINE_JSON_FIELDS(ID)
};

// Opens the sending of drakkars, saved.
class UnlockSendingDrakkarsNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "UnlockSendingDrakkarsNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;
};

// Done at once.
class UnlockSubordinatesNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "UnlockSubordinatesNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;
};

// Unlocks the shop items and makes them available (an id the catalogue lacks is logged and skipped); unless
// unlockWithoutShowWindow, shows them in the object-unlocked popup and is done when it closes, however.
class ObjectUnlockedNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "ObjectUnlockedNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;

    std::vector<std::string> shopItemsId;
    bool unlockWithoutShowWindow = false;
    ENGINE_JSON_FIELDS(shopItemsId, unlockWithoutShowWindow)

private:
    LifeToken _life;
};

}  // namespace Assets::Scripts::Cutscene

namespace Norvanes::Journal::Enchancements::Sailing {

// Marks the drakkar pack's quest condition done. It writes nothing: the flag reaches the file with the next
// save (the cut-scene queue's end saves).
class CompleteDrakkarConditionQuestNode : public Assets::Scripts::Cutscene::ActionNode {
public:
    static constexpr std::string_view ClassName = "CompleteDrakkarConditionQuestNode";
    static constexpr Assets::Scripts::Cutscene::NodeGroupAttribute Group{
        Assets::Scripts::Cutscene::NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;

    int drakkarPackId = 0;
    ENGINE_JSON_FIELDS(drakkarPackId)
};

}  // namespace Norvanes::Journal::Enchancements::Sailing
