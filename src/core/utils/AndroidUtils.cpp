/*
 * Keeps the advertising id and install referrer in one static state. A request goes to the
 * platform, its answer is stored by the callback, and the getters return whatever is stored at
 * that moment.
 */
#include "core/utils/AndroidUtils.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/Platform.h"

namespace {

struct State {
    std::string advertisingId;
    std::string installReferrer;
    bool installReferrerReceived = false;
};

// All access goes through this function, so the reset handler is registered before the state is
// used. The state is static, which lets the handler clear it without a capture.
State& S() {
    static State state;
    Engine::Application::AddResetHandler("android_utils", [] { state = {}; });
    return state;
}

}  // namespace

void AndroidUtils::RequestAdvertisingIdAsync() {
    // Touches the state so that its reset handler is in place before an answer can arrive.
    S();
    Platform::AdvertisingId().RequestAdvertisingId(&AndroidUtils::OnGetAdvertisingId);
}

void AndroidUtils::OnGetAdvertisingId(const std::string& advertisingId, bool trackingEnabled,
                                      const std::string& error) {
    // The id is stored as delivered; the tracking flag and the error only go to the log.
    S().advertisingId = advertisingId;
    Engine::Debug::Log("ADVERTISING ID RECEIVED " + advertisingId + ", " +
                       (trackingEnabled ? "True" : "False") + ", " + error);
}

std::string AndroidUtils::GetAdvertisingId() {
    return S().advertisingId;
}

std::string AndroidUtils::GetInstallReferrer() {
    State& state = S();
    state.installReferrerReceived = true;
    return state.installReferrer;
}
