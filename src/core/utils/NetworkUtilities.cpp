#include "core/utils/NetworkUtilities.h"

#include "core/Core.h"
#include "engine/Application.h"
#include "engine/WebRequest.h"

namespace {

Engine::Routine Probe(std::string url, std::function<void(bool)> callback) {
    const double start = Engine::Time::time();
    auto request = Engine::WebRequest::Get(std::move(url));
    request->Send();
    while (!request->IsDone() && Engine::Time::time() - start < NetworkUtilities::kProbeTimeLimit)
        co_await Engine::NextFrame();
    const bool connected = request->Succeeded();
    if (callback) callback(connected);
}

}  // namespace

void NetworkUtilities::CheckInternetConnection(std::function<void(bool)> callback) {
    Core::Instance()->StartRoutine(Probe(probeUrl, std::move(callback)), "CheckInternetConnection");
}
