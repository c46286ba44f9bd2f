#pragma once

#include <optional>
#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The steps of quests and event tasks.
namespace QuestTaskActionIDs {
inline constexpr const char* AVAILABLE = "Available";
inline constexpr const char* ACTIVE = "Active";
inline constexpr const char* PASSED = "Passed";
inline constexpr const char* SEND = "Send";
inline constexpr const char* SPEED_UP = "SpeedUp";
inline constexpr const char* MEET = "Meet";
inline constexpr const char* GET_MONEY = "GetMoney";
inline constexpr const char* WATCH_DRAGON_TRICK = "WatchDragonTrick";
inline constexpr const char* PLAY = "Play";
}  // namespace QuestTaskActionIDs

// A step of a quest ("quest") or of an event task ("event"). The game analytics take its first seven values.
struct QuestContainer {
    std::string TaskType;
    std::string TaskId;
    std::string TaskActionId;
    int CurrencyType = 0;
    int CurrencyReceived = 0;
    int CurrencySpent = 0;
    int LevelId = 0;
    int LevelVer = 0;
    int LevelVerDate = 0;
    int CurPass = 0;
    int CurPassSpent = 0;
    std::optional<std::string> Reward_1_Id;
    int Reward_1_Amount = 0;
    std::optional<std::string> Reward_2_Id;
    int Reward_2_Amount = 0;
    std::optional<std::string> AB_EventGroup;
};

// A sailing step, copied by the sailing windows into a QuestContainer of type "event".
struct QuestDrakkarContainer {
    std::string TaskActionId;
    int CurrencyType = 0;
    int CurrencyReceived = 0;
    int CurrencySpent = 0;
    int CurPass = 0;
    int CurPassSpent = 0;
    std::optional<std::string> Reward_1_Id;
    int Reward_1_Amount = 0;
};

// A quest's or event task's step ("EventQuest"); both reward pairs always go out.
class Quest_Event {
public:
    static constexpr const char* EVENT_NAME = "EventQuest";
    void Send(const QuestContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
