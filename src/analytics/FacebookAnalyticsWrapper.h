#pragma once

#include <string>

namespace Norvanes::Analytics {

// The social network's app-events sink: the player's milestones and purchases.
class FacebookAnalyticsWrapper {
public:
    void Purchase(float price, const std::string& currency);

    // "fb_mobile_initiated_checkout".
    void FirstDeposit();
    // "fb_mobile_achievement_unlocked".
    void SecondDeposit();
    // "fb_mobile_tutorial_completion".
    void CompleteTutorial();
    // "fb_mobile_level_achieved".
    void ReachedLevel_50();
    // "fb_mobile_content_view".
    void ReachedLevel_200();
    // "fb_mobile_rate".
    void Day_7_Retention();
    // "fb_mobile_search".
    void Day_30_Retention();
};

}  // namespace Norvanes::Analytics
