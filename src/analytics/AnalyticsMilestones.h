#pragma once

#include <string>

class StorageController;

namespace Norvanes::Analytics {

class AnalyticsController;

// The player's milestones of the attribution and social-network sinks: each goes to the attribution sink,
// then the social-network one, sets its once-flag of the progress block and saves.
class AnalyticsMilestones {
public:
    AnalyticsMilestones() = delete;

    // After a confirmed real-money purchase: the first deposit, else the second; nothing once the second
    // flag is set.
    static void Deposit(AnalyticsController& analytics, StorageController& storage);
    // After a confirmed real-money purchase: the attribution purchase report.
    static void Purchase(AnalyticsController& analytics, const std::string& productKey,
                         const std::string& transactionId, const std::string& sourceTypeId, float localPrice,
                         const std::string& currencyCode, int coinValue);
    // At each showing of the island: the day-7 retention from 7 to 8 days (less a second) after the save
    // was made, else the day-30 one from 30 to 31 days. The age is the unsigned 32-bit difference of the
    // device clock (Unix seconds) and the creation time, so a clock set before the creation sends nothing.
    static void Retention(AnalyticsController& analytics, StorageController& storage, long long now);
};

}  // namespace Norvanes::Analytics
