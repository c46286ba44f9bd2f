/*
 * Reports purchases and player milestones to the platform's social app events and logs each
 * report. Milestones share one helper that sends a bare event name, while a purchase has its own
 * call because it carries a price and currency. Nothing here remembers what was sent, so calling a
 * method twice reports twice.
 */
#include "analytics/FacebookAnalyticsWrapper.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "platform/Platform.h"

namespace Norvanes::Analytics {

namespace {

// The two names differ in use: eventName is what the service receives, operation appears in the
// log alone. No value and no parameters go with the event.
void AppEvent(const char* eventName, const char* operation) {
    Platform::SocialAppEvents().LogAppEvent(eventName, std::nullopt, {});
    Engine::Debug::Log(std::string("[x] ANALYTICS (Facebook) >> ") + operation);
}

}  // namespace

void FacebookAnalyticsWrapper::Purchase(float price, const std::string& currency) {
    Platform::SocialAppEvents().LogPurchase(price, currency, {});
    Engine::Debug::Log(Engine::Text::Format(
        "[x] ANALYTICS (Facebook) >> Purchase >> price = {0} | currency = {1}", price, currency));
}

void FacebookAnalyticsWrapper::FirstDeposit() {
    AppEvent("fb_mobile_initiated_checkout", "FirstDeposit");
}

void FacebookAnalyticsWrapper::SecondDeposit() {
    AppEvent("fb_mobile_achievement_unlocked", "SecondDeposit");
}

void FacebookAnalyticsWrapper::CompleteTutorial() {
    AppEvent("fb_mobile_tutorial_completion", "CompleteTutorial");
}

void FacebookAnalyticsWrapper::ReachedLevel_50() {
    AppEvent("fb_mobile_level_achieved", "ReachedLevel_50");
}

void FacebookAnalyticsWrapper::ReachedLevel_200() {
    AppEvent("fb_mobile_content_view", "ReachedLevel_200");
}

// The event name does not say what the milestone is; the pairing exists in this code alone, so
// reports must be read with this mapping in mind.
void FacebookAnalyticsWrapper::Day_7_Retention() {
    AppEvent("fb_mobile_rate", "Day_7_Retention");
}

void FacebookAnalyticsWrapper::Day_30_Retention() {
    AppEvent("fb_mobile_search", "Day_30_Retention");
}

}  // namespace Norvanes::Analytics
