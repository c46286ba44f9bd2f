/*
 * Reports player milestones and authorised purchases through the platform's attribution SDK. The
 * constructor copies the build settings, Init starts the SDK and fills the parameters shared by
 * the milestones, and each milestone method passes its event name to Milestone. Purchases bypass
 * Milestone and carry their own parameters. Init belongs before the first milestone, because the
 * shared parameters are empty until then.
 */
#include "analytics/AppsFlyerWrapper.h"

#include "core/settings/BuildSettings.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Log.h"
#include "platform/Platform.h"

namespace Norvanes::Analytics {

// These members are const, so this list is the one place to set them, and a wrapper keeps the
// values it was built with.
AppsFlyerWrapper::AppsFlyerWrapper()
    : DEV_KEY(BuildSettings::Get().APPSFLYER_DEV_KEY),
      IOS_APP_ID(BuildSettings::Get().IOS_APP_ID),
      ANDROID_PACKAGE_NAME(BuildSettings::Get().ANDROID_PACKAGE_NAME),
      CALLBACK(BuildSettings::Get().APPSFLYER_CALLBACK) {}

void AppsFlyerWrapper::Init() {
    // Returning here also leaves EVENT_PARAMS empty; a milestone sent afterwards still calls
    // SendEvent, but with no parameters.
    if (DEV_KEY.empty()) return;
    Platform::IAttributionSdk& sdk = Platform::AttributionSdk();
    // Key, debug mode and app id are handed over before InitSDK, so that the SDK has them when it
    // starts.
    sdk.SetAppsFlyerKey(DEV_KEY);
    sdk.SetIsDebug(!BuiltInSettings::GetGeneralSettings().IsProductionBuild());
    sdk.SetAppID(ANDROID_PACKAGE_NAME);
    sdk.InitSDK(DEV_KEY, CALLBACK);
    EVENT_PARAMS = {{"af_success", "true"}};
}

// The service receives eventName; operation appears only in the log line.
void AppsFlyerWrapper::Milestone(const char* eventName, const char* operation) {
    Platform::SdkParameters values;
    // Copies the map into the list type that SendEvent takes, in key order, since std::map
    // iterates sorted.
    for (const auto& [key, value] : EVENT_PARAMS) values.emplace_back(key, value);
    Platform::AttributionSdk().SendEvent(eventName, values);
    Engine::Debug::Log(std::string("[x] ANALYTICS (AppsFlyer) >> ") + operation);
}

void AppsFlyerWrapper::FirstDeposit() {
    Milestone(FIRST_DEPOSIT, "FirstDeposit");
}

void AppsFlyerWrapper::SecondDeposit() {
    // The constant is sent exactly as spelled, spaces included, so tidying it would produce a
    // different event name.
    Milestone(SECOND_DEPOSIT, "SecondDeposit");
}

void AppsFlyerWrapper::CompleteTutorial() {
    Milestone(COMPLETE_TUTORIAL, "CompleteTutorial");
}

void AppsFlyerWrapper::ReachedLevel_50() {
    Milestone(REACHED_LEVEL_50, "ReachedLevel_50");
}

void AppsFlyerWrapper::ReachedLevel_200() {
    Milestone(REACHED_LEVEL_200, "ReachedLevel_200");
}

void AppsFlyerWrapper::Day_7_Retention() {
    Milestone(DAY_7_RETENTION, "Day_7_Retention");
}

void AppsFlyerWrapper::Day_30_Retention() {
    Milestone(DAY_30_RETENTION, "Day_30_Retention");
}

void AppsFlyerWrapper::ResultTransaction(const DTOBuyIap& data, TXN_RESULT result,
                                         const std::string& purchaseName, const std::string& paymentId,
                                         bool) {
    // Refused, cancelled, pending, failed and empty results end here, with neither an event nor a
    // log line.
    if (result != TXN_RESULT::Authorized) return;
    // Price and quantity were already turned into text by AnalyticsMilestones::Purchase; a coin
    // value of 500, for example, is sent as "500".
    Platform::AttributionSdk().SendEvent("af_purchase", {{"af_content_id", purchaseName},
                                                         {"af_content_type", data.ConternType},
                                                         {"af_revenue", data.Revenue},
                                                         {"af_currency", data.Currency},
                                                         {"af_order_id", paymentId},
                                                         {"af_quantity", data.Quantity}});
    Engine::Debug::Log("[x] ANALYTICS (AppsFlyer) >> ResultTransaction | purchaseName = " + purchaseName +
                       " | data.ConternType = " + data.ConternType + " | data.Revenue = " + data.Revenue +
                       " | data.Currency = " + data.Currency + " | paymentId = " + paymentId +
                       " | data.Quantity = " + data.Quantity);
}

}  // namespace Norvanes::Analytics
