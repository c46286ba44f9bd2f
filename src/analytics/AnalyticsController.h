#pragma once

#include <memory>
#include <string>

#include "platform/PushNotifications.h"

namespace Norvanes::Analytics {

class BackOfficeWrapper;
class AppsFlyerWrapper;
class FacebookAnalyticsWrapper;
class DevToDevWrapper;

// The analytics hub owned by Core: the four event sinks.
class AnalyticsController {
public:
    AnalyticsController();
    ~AnalyticsController();

    // Creates the four sinks.
    void Init();
    // Finishes the start-up after a successful game-server login: starts the attribution SDK, the push hooks
    // and the first funnel step once per player.
    void PostInit();
    // Hands the game-server user id to the back-office channel, the game-analytics and the attribution
    // services.
    void SetGameUserId(const std::string& id);
    // Applies the push preference to the game-analytics push manager: while pushes are on, binds the four
    // push handlers below (off keeps those bound earlier); then switches the manager to the preference.
    void InitPush();
    // The "tutorial" start step, once per player (the progress flag is saved with the next save).
    void AnalyticsActions();

    // The push manager's handlers: each entry of the additional data is logged; a failed token only logs
    // that it failed.
    void PushReceived(const Platform::PushData& data);
    void PushOpened(const Platform::PushMessage& message, const std::string& actionButton);
    void PushTokenReceived(const std::string& token);
    void PushTokenFailed(const std::string& error);

    BackOfficeWrapper* BackOffice() const { return backOffice_.get(); }
    AppsFlyerWrapper* AppsFlyer() const { return appsFlyer_.get(); }
    FacebookAnalyticsWrapper* FacebookAnalytics() const { return facebookAnalytics_.get(); }
    DevToDevWrapper* DevToDev() const { return devToDev_.get(); }

private:
    std::unique_ptr<BackOfficeWrapper> backOffice_;
    std::unique_ptr<AppsFlyerWrapper> appsFlyer_;
    std::unique_ptr<FacebookAnalyticsWrapper> facebookAnalytics_;
    std::unique_ptr<DevToDevWrapper> devToDev_;
};

}  // namespace Norvanes::Analytics
