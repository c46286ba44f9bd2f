/*
 * Creates the four analytics sinks, then in a second stage starts the attribution SDK, connects
 * push handling and sends the first tutorial event. Init has to run before PostInit, because
 * PostInit uses the sinks without checking them. Once InitPush has bound the handlers, the push
 * manager calls back into the Push methods of this same object. SetGameUserId goes straight to the
 * SDKs and does not need the sinks.
 */
#include "analytics/AnalyticsController.h"

#include "analytics/AppsFlyerWrapper.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/FacebookAnalyticsWrapper.h"
#include "analytics/sdk/BackOffice.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "platform/Platform.h"

#include <string>

namespace Norvanes::Analytics {

namespace {

void LogPushData(const std::string& prefix, const Platform::PushData& data) {
    for (const auto& [key, value] : data) Engine::Debug::Log(prefix + key + " Value: " + value);
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// wrappers, and unique_ptr needs the complete type to delete its object.
AnalyticsController::AnalyticsController() = default;
AnalyticsController::~AnalyticsController() = default;

void AnalyticsController::Init() {
    backOffice_ = std::make_unique<BackOfficeWrapper>();
    backOffice_->Init();
    appsFlyer_ = std::make_unique<AppsFlyerWrapper>();
    facebookAnalytics_ = std::make_unique<FacebookAnalyticsWrapper>();
    devToDev_ = std::make_unique<DevToDevWrapper>();
    devToDev_->Init();
    Engine::Debug::Log("[x] AnalyticsController.Init()");
}

void AnalyticsController::PostInit() {
    // Init only constructed this sink, unlike the back-office and DevToDev ones, which it also
    // initialised; the attribution SDK starts here.
    appsFlyer_->Init();
    Engine::Debug::Log("[X] AppsFlyer >> Init()");
    InitPush();
    AnalyticsActions();
}

void AnalyticsController::InitPush() {
    Platform::IPushManager& manager = Platform::PushManager();
    const bool enabled = GameController::PushEnabled();
    // The handlers capture this, so the controller must stay alive as long as the manager may call
    // them. They are set before the manager is switched on, so it already has them by then.
    if (enabled)
        manager.SetHandlers({
            [this](const Platform::PushData& data) { PushReceived(data); },
            [this](const Platform::PushMessage& message, const std::string& actionButton) {
                PushOpened(message, actionButton);
            },
            [this](const std::string& token) { PushTokenReceived(token); },
            [this](const std::string& error) { PushTokenFailed(error); },
        });
    manager.SetPushNotificationsEnabled(enabled);
}

void AnalyticsController::AnalyticsActions() {
    StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
    // Without a Core instance or storage the step is skipped and the flag stays unset, so a later
    // call can still send it.
    if (!storage || storage->Progress()->Analytics_Is_TutorialStarted) return;
    backOffice_->Tutorial_V2()->SendEvent(BackOfficeAnalytics::Tutorial_v2_Keys::TUTORIAL, "",
                                          BackOfficeAnalytics::Tutorial_v2_Keys::POSTFIX_START);
    // Nothing is saved here, so if the game ends before the next save, a later session sends the
    // start step again.
    storage->Progress()->Analytics_Is_TutorialStarted = true;
}

void AnalyticsController::PushReceived(const Platform::PushData& data) {
    LogPushData("[x] PushReceived >>> Key: ", data);
}

void AnalyticsController::PushOpened(const Platform::PushMessage& message, const std::string&) {
    LogPushData("[x] PushOpened >>> Key: ", message.additionalData);
}

void AnalyticsController::PushTokenReceived(const std::string& token) {
    BackOfficeSDK::BackOffice::SetPushToken(token);
    // The log records only the arrival; the token itself is not written to it.
    Engine::Debug::Log("[x] PushTokenReceived >>> a push token was received");
}

void AnalyticsController::PushTokenFailed(const std::string&) {
    Engine::Debug::Log("[x] PushTokenFailed !!!");
}

void AnalyticsController::SetGameUserId(const std::string& id) {
    BackOfficeSDK::BackOffice::SetGameUserId(id);
    Platform::GameAnalyticsSdk().SetUserId(id);
    Platform::AttributionSdk().SetCustomerUserId(id);
}

}  // namespace Norvanes::Analytics
