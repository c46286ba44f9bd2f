#pragma once

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The words the first-run funnel's step ids are made of.
struct Tutorial_v2_Keys {
    static constexpr const char* PREFIX_FUE = "FUE_";
    static constexpr const char* PREFIX_LEVEL = "level_";
    static constexpr const char* PREFIX_QUEST = "quest_";
    static constexpr const char* PREFIX_CUSTOMIZATION = "customization_";
    static constexpr const char* POSTFIX_START = "_start";
    static constexpr const char* POSTFIX_FINISH = "_finish";
    static constexpr const char* POSTFIX_AVAILABLE_START = "_avaliable_start";  // spelled so
    static constexpr const char* POSTFIX_AVAILABLE_FINISH = "_avaliable_finish";
    static constexpr const char* POSTFIX_REWARD = "_reward";
    static constexpr const char* POSTFIX_WIN = "_win";
    static constexpr const char* TUTORIAL = "tutorial";
    static constexpr const char* BUNDLE_LOADING = "bundle_loading";
    static constexpr const char* LOCATION = "location_finish";
    static constexpr const char* FIRST_CUTSCENE = "first_cutscene";
    static constexpr const char* DAILY_BONUS_WINDOW = "daily_bonus_window";
    static constexpr const char* FACEBOOK_WINDOW = "facebook_window";
    static constexpr const char* RATE_US = "rate_us";
    static constexpr const char* CHEST_OPEN = "chest_open";
    static constexpr const char* CHEST_GET_REWARD = "chest_get_reward";
    static constexpr const char* SHARE_WINDOW = "share_window";
    static constexpr const char* DAY_COMPLETED_WINDOW = "day_completed_window";
    static constexpr const char* POLICY_WINDOW = "policy_window";
};

// The first-run funnel ("Tutorial_v2"): open while the player's bubble level is at most 11 and its end flag
// is not set.
class Tutorial_v2_Event {
public:
    static constexpr const char* EVENT_NAME = "Tutorial_v2";
    static constexpr const char* TUTORIAL_STEP_ID = "step_id";
    static constexpr int MAX_BUBBLE_LEVEL = 11;

    // Reports the step prefix + stepId + postfix unless the funnel is closed.
    void SendEvent(const std::string& stepId, const std::string& prefix, const std::string& postfix);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
