#pragma once

#include <map>
#include <string>

namespace Norvanes::Analytics {

// Purchase details of the attribution purchase report.
struct DTOBuyIap {
    std::string ConternType;  // the purchase source id
    std::string Revenue;      // the local price as text
    std::string Currency;     // the local currency code
    std::string Quantity;     // the product's total coin value as text
};

enum class TXN_RESULT { NoResult = 0, Authorized = 1, Refused = 2, Canceled = 3, Pending = 4, Error = 5 };

// The install-attribution sink: the player's milestones and purchases as the attribution SDK's rich events.
class AppsFlyerWrapper {
public:
    // Takes the developer key, the app ids and the callback object from the build settings.
    AppsFlyerWrapper();

    // Starts the attribution SDK, its debug mode on outside Production; without a developer key of the build
    // settings (logged there) it is not started.
    void Init();

    void FirstDeposit();
    void SecondDeposit();
    void CompleteTutorial();
    void ReachedLevel_50();
    void ReachedLevel_200();
    void Day_7_Retention();
    void Day_30_Retention();
    // "af_purchase" for an Authorized result only; the test flag changes nothing.
    void ResultTransaction(const DTOBuyIap& data, TXN_RESULT result, const std::string& purchaseName,
                           const std::string& paymentId, bool isTest);

    const std::string DEV_KEY;
    const std::string IOS_APP_ID;
    const std::string ANDROID_PACKAGE_NAME;
    const std::string CALLBACK;
    static constexpr const char* FIRST_DEPOSIT = "1_st_deposit";
    static constexpr const char* SECOND_DEPOSIT = "2_nd deposit ";
    static constexpr const char* COMPLETE_TUTORIAL = "complete_tutorial";
    static constexpr const char* REACHED_LEVEL_50 = "reached_level_50";
    static constexpr const char* REACHED_LEVEL_200 = "reached_level_200";
    static constexpr const char* DAY_7_RETENTION = "day_7_retention";
    static constexpr const char* DAY_30_RETENTION = "day_30_retention";

private:
    void Milestone(const char* eventName, const char* operation);

    std::map<std::string, std::string> EVENT_PARAMS;
};

}  // namespace Norvanes::Analytics
