/*
 * Sends one web request from a routine on Core and reports through a callback whether it
 * succeeded.
 */
#include "core/utils/NetworkUtilities.h"

#include "core/Core.h"
#include "core/settings/ConstantsNetwork.h"
#include "engine/Application.h"
#include "engine/WebRequest.h"

namespace {

// Both parameters are taken by value, because the routine goes on after the call that started it
// has returned.
Engine::Routine Probe(std::string url, std::function<void(bool)> callback) {
    const double start = Engine::Time::time();
    auto request = Engine::WebRequest::Get(std::move(url));
    request->Send();
    // A request still unfinished after 5 seconds ends the wait, so the callback is not held up by
    // a silent server.
    while (!request->IsDone() && Engine::Time::time() - start < NetworkUtilities::kProbeTimeLimit)
        co_await Engine::NextFrame();
    const bool connected = request->Succeeded();
    if (callback) callback(connected);
}

}  // namespace

void NetworkUtilities::CheckInternetConnection(std::function<void(bool)> callback) {
    std::string url = probeUrl;
    if (url.empty())
        url = ConstantsNetwork::GetBaseURL() + ConstantsNetwork::NEW_API_REQUEST + ConstantsNetwork::GET_TIME;
    Core::Instance()->StartRoutine(Probe(std::move(url), std::move(callback)), "CheckInternetConnection");
}
