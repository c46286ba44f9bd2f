#pragma once

#include <chrono>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "analytics/sdk/CustomParams.h"

namespace BackOfficeSDK {

// Marks an optional int as unset.
inline constexpr int kUnset = INT_MIN;

// The record of one level attempt ("EventsLevelAttempts").
struct LevelAttemptInfo {
    int BundleVersion = 0;
    std::optional<std::string> ABGroup;
    bool IsTutorial = false;
    int TypeId = 0;
    int LevelId = 0;
    int Goal1 = 0, Goal2 = 0, Goal3 = 0, Goal4 = 0;
    int TilesRec1 = 0, TilesRec2 = 0, TilesRec3 = 0, TilesRec4 = 0;
    int StepsLim = 0;
    bool Completed = false;
    int AddSteps = 0;
    int BoostsOnLvl = 0;
    int BoostsBeforeLvl = 0;
    int UnusedSteps = 0;
    int GoldValue = 0;
    int CoinsSpent = 0;
    bool NewDepositor = false;
    double Gross = 0;
    int LevelVer = kUnset;
    int Crown = kUnset;
    // Sent only when later than three days after the epoch.
    std::chrono::sys_seconds LevelVerDate{};
    int CompletedType = 0;
    int BeforeLvlBooster1 = kUnset, BeforeLvlBooster2 = kUnset, BeforeLvlBooster3 = kUnset,
        BeforeLvlBooster4 = kUnset, BeforeLvlBooster5 = kUnset;
    int OnLvlBooster1 = kUnset, OnLvlBooster2 = kUnset, OnLvlBooster3 = kUnset, OnLvlBooster4 = kUnset,
        OnLvlBooster5 = kUnset;
    int EventAvailable1 = kUnset, EventAvailable2 = kUnset, EventAvailable3 = kUnset,
        EventAvailable4 = kUnset, EventAvailable5 = kUnset;

    // Stored as 1 or 0, unset until written; reads true only for 1.
    bool IsDepositorClient() const { return depositorClient == 1; }
    void SetIsDepositorClient(bool value) { depositorClient = value ? 1 : 0; }
    // Sets the back-office channel's game user id.
    static void SetGameUserId(const std::string& id);

    // Whole seconds from the epoch to LevelVerDate.
    std::int64_t LevelVerDateInUnixTime() const { return LevelVerDate.time_since_epoch().count(); }
    // PutInt unless the value is unset.
    static void PutDefault(CustomParams& parameters, std::string_view key, int value);
    CustomParams toCustomParams() const;

private:
    int depositorClient = kUnset;
};

// The record of one product movement ("EventsProductMovement").
struct ProductMovementInfo {
    std::optional<std::string> ProductType;
    std::int64_t ProductAmount = 0;
    std::int64_t ProductBalance = 0;
    std::optional<std::string> Action;
    std::optional<std::string> TriggerId;
    std::optional<std::string> TriggerSourceId;
    std::int64_t UserCost = 0;
    int LevelId = 0;
    int SecondaryLevelId = kUnset;
    int BundleVersion = 0;
    bool IsDepositorClient = false;

    CustomParams toCustomParams() const;
};

}  // namespace BackOfficeSDK
