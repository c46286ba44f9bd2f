#pragma once

#include <string_view>

#include "engine/JsonRecord.h"
#include "story/LevelCondition.h"
#include "story/Node.h"

namespace Tooltips {

using Assets::Scripts::Cutscene::NodeGroupAttribute;

// One hint prompt of the prompt list: whether it may show after a level, and its showing.
class TooltipData : public Assets::Scripts::Cutscene::Node {
public:
    static constexpr Assets::Scripts::Cutscene::NodeKind kKind = Assets::Scripts::Cutscene::NodeKind::Tooltip;
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::TOOLTIPS};

    virtual bool IsReady() = 0;
    virtual void Show() = 0;

    struct Authored {
        std::string name;
        ENGINE_JSON_FIELDS(name)
    };
    Authored GetAuthored() const { return {name}; }
    void SetAuthored(const Authored& fields) { name = fields.name; }
};

// A prompt that compares the player's bubble level with levelInfo's threshold.
class TooltipWithLevel : public TooltipData {
public:
    bool IsLevelReady() const;

    LevelCondition levelInfo;
    LevelCondition::ComparerType comparerType = LevelCondition::ComparerType::Equal;

    ENGINE_JSON_FIELDS(levelInfo, comparerType)
};

// Ready when the level test passes.
class TooltipOpenJournal : public TooltipWithLevel {
public:
    bool IsReady() override { return IsLevelReady(); }
};

// Ready when the player is signed in to the social network and the level test passes.
class TooltipFacebookLoggedIn : public TooltipWithLevel {
public:
    bool IsReady() override;
};

// Ready when the player is not signed in and the level test passes.
class TooltipFacebookLoggedFalse : public TooltipWithLevel {
public:
    bool IsReady() override;
};

// Never signed in, on a main level: the more-friends popup.
class TooltipFacebookSignIn : public TooltipFacebookLoggedFalse {
public:
    static constexpr std::string_view ClassName = "TooltipFacebookSignIn";
    bool IsReady() override;
    void Show() override;
};

class TooltipInviteFriends : public TooltipFacebookLoggedIn {
public:
    static constexpr std::string_view ClassName = "TooltipInviteFriends";
    void Show() override;
};

// Until the player follows the game (as the controller saw it at start-up), on a main level.
class TooltipFollowUs : public TooltipWithLevel {
public:
    static constexpr std::string_view ClassName = "TooltipFollowUs";
    bool IsReady() override;
    void Show() override;
};

// Has no window: shows nothing.
class TooltipWeAreSocial : public TooltipWithLevel {
public:
    static constexpr std::string_view ClassName = "TooltipWeAreSocial";
    bool IsReady() override;
    void Show() override;
};

// Until the player rates the game, on a main level.
class TooltipRateUs : public TooltipWithLevel {
public:
    static constexpr std::string_view ClassName = "TooltipRateUs";
    bool IsReady() override;
    void Show() override;
};

// The island's journal window.
class TooltipOpenQuests : public TooltipOpenJournal {
public:
    static constexpr std::string_view ClassName = "TooltipOpenQuests";
    void Show() override;
};

// The journal window of the persistent window manager, "Journal".
class TooltipOpenAnimalQuests : public TooltipOpenJournal {
public:
    static constexpr std::string_view ClassName = "TooltipOpenAnimalQuests";
    void Show() override;
};

// Back from a main level with the sending unlocked, shown at most twice with the other sending prompt.
class TooltipPrimarySendingDrakkars : public TooltipWithLevel {
public:
    static constexpr std::string_view ClassName = "TooltipPrimarySendingDrakkars";
    bool IsReady() override;
    void Show() override;
};

// As the primary one, on every fifth level past 171 while no drakkar is at sea or waiting.
class TooltipSendingDrakkars : public TooltipData {
public:
    static constexpr std::string_view ClassName = "TooltipSendingDrakkars";
    bool IsReady() override;
    void Show() override;
};

// A version other than the one last recorded; the first start only records the version.
class TooltipThanksForUpdatePopup : public TooltipData {
public:
    static constexpr std::string_view ClassName = "TooltipThanksForUpdatePopup";
    bool IsReady() override;
    void Show() override;
};

// Kinds without a window: never ready.
class TooltipNeverReady : public TooltipData {
public:
    bool IsReady() override { return false; }
    void Show() override {}
};
class TooltipDragonTraining : public TooltipNeverReady {
public:
    static constexpr std::string_view ClassName = "TooltipDragonTraining";
};
class TooltipPrimaryDragonTraining : public TooltipNeverReady {
public:
    static constexpr std::string_view ClassName = "TooltipPrimaryDragonTraining";
};
class TooltipSubordinates : public TooltipNeverReady {
public:
    static constexpr std::string_view ClassName = "TooltipSubordinates";
};
class TooltipPrimarySubordinates : public TooltipNeverReady {
public:
    static constexpr std::string_view ClassName = "TooltipPrimarySubordinates";
};
class TooltipPushEnable : public TooltipNeverReady {
public:
    static constexpr std::string_view ClassName = "TooltipPushEnable";
};

// Registers the prompt kinds with the node registry and the list asset "TooltipDatabase"; once.
void RegisterTooltipAssets();

}  // namespace Tooltips
