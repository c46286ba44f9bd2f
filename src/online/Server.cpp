#include "online/Server.h"

#include <limits>
#include <utility>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/interfaces/IStartScreen.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/ConstantsNetwork.h"
#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"
#include "ui/UILostConnectionPopup.h"
#include "ui/UIMainController.h"

namespace {

// Unscaled seconds a retry of the first load shows itself at least, so that a retry failing at once is seen
// to run.
constexpr double kRetryShownSeconds = 1;

void ShowConnecting(bool connecting) {
    if (IStartScreen* screen = Core::Instance()->Service<IStartScreen>()) screen->ShowConnecting(connecting);
}

}  // namespace

void Server::Init(::UserAccountController* userAccountController) {
    _accController = userAccountController;
}

void Server::EnterGame(std::function<void(bool)> onCompete) {
    DownloadBundleList(std::move(onCompete));
}

void Server::Get(const std::string& path, ReplyCallback callBack, std::size_t maxReplySize) {
    // On Core, whose object carries this one: Core starts the first request from its creation, before the
    // engine has switched on the child objects.
    Core::Instance()->StartRoutine(
        GetRoutine(ConstantsNetwork::GetBaseURL() + ConstantsNetwork::NEW_API_REQUEST + path,
                   std::move(callBack), maxReplySize));
}

namespace {
// A time reply is a few dozen bytes.
constexpr std::size_t kTimeReplyLimit = 4096;
}  // namespace

void Server::GetTime(std::function<void(std::optional<int>)> callBack) {
    Get(
        ConstantsNetwork::GET_TIME,
        [callBack = std::move(callBack)](const std::string& reply, const std::string& error) {
            std::optional<int> time;
            if (error.empty()) {
                time = ParseTime(reply);
                if (!time)
                    Engine::Debug::LogError("[ERROR] Server >> GetTime(): unreadable reply: " +
                                            reply.substr(0, 200));
            }
            if (callBack) callBack(time);
        },
        kTimeReplyLimit);
}

std::optional<int> Server::ParseTime(const std::string& reply) {
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(reply, &error);
    if (!json || !json->is_object()) return std::nullopt;
    const auto data = json->find("data");
    if (data == json->end() || !data->is_number()) return std::nullopt;
    const double seconds = data->get<double>() / 1000.0;
    if (!(seconds >= 1) || seconds > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(seconds);
}

Engine::Routine Server::GetRoutine(std::string url, ReplyCallback callBack, std::size_t maxReplySize) {
    if (BuiltInSettings::GetGeneralSettings().IsProductionBuild() && !url.starts_with("https://")) {
        Engine::Debug::LogError("[ERROR] Server >> not sent: the Production server address must use https");
        co_await Engine::NextFrame();
        if (callBack) callBack({}, "insecure server address");
        co_return;
    }
    const auto request = Engine::WebRequest::Get(std::move(url));
    request->SetMaxReplySize(maxReplySize);
    request->SetTimeout(kRequestTimeout);
    request->Send();
    while (!request->IsDone()) co_await Engine::NextFrame();
    if (callBack) callBack(request->Succeeded() ? request->Text() : std::string(), request->Error());
}

void Server::DownloadBundleList(std::function<void(bool)> onCompete) {
    _bundleList.clear();
    const std::string path = std::string(ConstantsNetwork::BUNDLES_LOAD) + "/" +
                             ConstantsNetwork::GetBundleType() + "/" +
                             std::to_string(BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt());
    Get(path, [this, onCompete = std::move(onCompete)](const std::string& reply, const std::string& error) {
        if (error.empty() && !reply.empty()) {
            const Engine::ByteView bytes = Engine::AsBytes(reply);
            _bundleList.assign(bytes.begin(), bytes.end());
            Engine::Debug::Log("[x] Server >> bundle list received: " + std::to_string(reply.size()) +
                               " bytes");
        }
        OnDownloadBundleList(onCompete);
    });
}

void Server::OnDownloadBundleList(std::function<void(bool)> onCompete) {
    Core* core = Core::Instance();
    StorageController* storage = core->StorageController();
    const bool downloaded = !_bundleList.empty() && storage->UseBundleList(_bundleList);
    if (downloaded || storage->ReadBundlesJson()) {
        ShowConnecting(false);
        core->AssetBundlesLoader()->UseCachedVersionsFirst(!downloaded);
        // The initial loader retries failed bundles itself and never reports a failure.
        core->AssetBundlesLoader()->LoadInitialBundles(
            [this, downloaded, onCompete = std::move(onCompete)](bool loaded) {
                // Stored once the bundles it names for the start are cached, so that a later start, offline
                // too, finds them.
                if (downloaded) {
                    if (Core::Instance()->AssetBundlesLoader()->InitialBundlesAtListedVersions())
                        Core::Instance()->StorageController()->ProcessBundleList(_bundleList);
                    else
                        Engine::Debug::LogWarning(
                            "The new bundle list is not stored: the start runs on cached versions of some "
                            "of its bundles");
                }
                if (onCompete) onCompete(loaded);
            },
            {});
        return;
    }
    core->StartRoutine(OfferFirstLoadRetry(std::move(onCompete)));
}

Engine::Routine Server::OfferFirstLoadRetry(std::function<void(bool)> onCompete) {
    if (const double left = _retryShownUntil - Engine::Time::unscaledTime(); left > 0)
        co_await Engine::WaitForSecondsRealtime(left);
    ShowConnecting(false);
    // Null, logged by the window manager, without the popup's template.
    auto* popup = UIMainController::Instance()->GetWindow<UILostConnectionPopup>();
    if (!popup) co_return;
    popup->OpenPopupFirstLoad([this, onCompete = std::move(onCompete)] {
        _retryShownUntil = Engine::Time::unscaledTime() + kRetryShownSeconds;
        ShowConnecting(true);
        EnterGame(onCompete);
    });
}
