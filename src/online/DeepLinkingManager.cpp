/*
 * Sets up the dynamic-links service and extracts campaign names from the links it delivers. The
 * constructor sets up at once if the dependencies are available; otherwise it requests a fix,
 * whose completion is only flagged in Pending and picked up by OnFrame, which checks again. From
 * then on each link goes through OnDynamicLink, and CampaignValue decides which values reach the
 * event handler.
 */
#include "online/DeepLinkingManager.h"

#include <exception>
#include <utility>
#include <vector>

#include "analytics/GSDeepLinkingEventHandler.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kAvailable = "Available";
constexpr std::size_t kMaxCampaign = 64;
constexpr const char* kFrameSystem = "DeepLinkingManager";

// The manager the frame system calls; the latest one constructed takes the place.
DeepLinkingManager* g_instance = nullptr;

// Empty parts are kept and there is at least one part: "a=" gives "a" and "", and "" gives one
// empty part. The views point into the text, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool CampaignCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

DeepLinkingManager::DeepLinkingManager() {
    g_instance = this;
    // The system is added once by name and goes through g_instance, so it can outlast a manager
    // and serve the next one.
    if (!Engine::Application::HasSystem(kFrameSystem))
        Engine::Application::AddSystem(Engine::FramePhase::Network, kFrameSystem, [] {
            if (g_instance) g_instance->OnFrame();
        });
    try {
        Platform::IDynamicLinks& links = Platform::DynamicLinks();
        if (links.CheckDependencies() == kAvailable) {
            SetUp();
            return;
        }
        // Holds Pending weakly and not the manager, so a fix that ends after the manager is gone
        // does nothing.
        links.FixDependencies([pending = std::weak_ptr<Pending>(_pending)] {
            if (const auto kept = pending.lock()) {
                const std::lock_guard lock(kept->mutex);
                kept->fixFinished = true;
            }
        });
    } catch (const std::exception&) {
        Engine::Debug::LogError("No Plugin!!!");
    }
}

DeepLinkingManager::~DeepLinkingManager() {
    if (g_instance == this) g_instance = nullptr;
    // The registered callback captures "this", so it must be removed before the object goes away.
    if (_eventHandler) Platform::DynamicLinks().SetLinkReceived(nullptr);
}

void DeepLinkingManager::OnFrame() {
    {
        // The flag is taken and reset under the lock, giving one check per finished fix. The lock
        // ends with this block, so the platform calls below run without it.
        const std::lock_guard lock(_pending->mutex);
        if (!_pending->fixFinished) return;
        _pending->fixFinished = false;
    }
    try {
        const std::string status = Platform::DynamicLinks().CheckDependencies();
        if (status == kAvailable)
            SetUp();
        else
            Engine::Debug::LogError("Could not resolve all dynamic links dependencies: " + status);
    } catch (const std::exception&) {
        Engine::Debug::LogError("No Plugin!!!");
    }
}

void DeepLinkingManager::SetUp() {
    // Created before the callback is registered, because OnDynamicLink drops links while there is
    // no handler.
    _eventHandler = std::make_unique<Norvanes::Analytics::GSDeepLinkingEventHandler>();
    Platform::IDynamicLinks& links = Platform::DynamicLinks();
    links.Start();
    links.SetLinkReceived([this](const std::optional<std::string>& url) { OnDynamicLink(url); });
}

std::optional<std::string> DeepLinkingManager::CampaignValue(std::string_view raw) {
    std::string decoded;
    for (std::size_t at = 0; at < raw.size(); ++at) {
        char c = raw[at];
        if (c == '%') {
            // Both digits must lie inside the text, so a value ending in "%4" is refused. For
            // "%2D", high is 2 and low is 13, giving 2 * 16 + 13 = 45, which is "-".
            const int high = at + 2 < raw.size() ? HexDigit(raw[at + 1]) : -1;
            const int low = high >= 0 ? HexDigit(raw[at + 2]) : -1;
            if (low < 0) return std::nullopt;
            c = static_cast<char>(high * 16 + low);
            at += 2;
        } else if (c == '+') {
            // A plus decodes to a space, which the character check below refuses.
            c = ' ';
        }
        // The limit counts decoded characters, so "%41" uses one of the 64; the 65th makes the
        // whole value invalid instead of being cut off.
        if (!CampaignCharacter(c) || decoded.size() == kMaxCampaign) return std::nullopt;
        decoded.push_back(c);
    }
    if (decoded.empty()) return std::nullopt;
    return decoded;
}

void DeepLinkingManager::OnDynamicLink(const std::optional<std::string>& url) {
    Engine::Debug::LogError("OnDynamicLink");
    if (!url || url->empty()) return;
    Engine::Debug::Log("Invite received: Deep Link: " + *url);
    const std::vector<std::string_view> parts = Split(*url, '?');
    if (parts.size() < 2 || !_eventHandler) return;
    for (const std::string_view piece : Split(parts[1], '&')) {
        const std::vector<std::string_view> pair = Split(piece, '=');
        // The name must match exactly and is not URL-decoded. The loop goes on after a match, so
        // several campaigns in one link are each handled.
        if (pair.size() < 2 || pair[0] != "utm_campaign") continue;
        if (const std::optional<std::string> campaign = CampaignValue(pair[1]))
            _eventHandler->OnInviteReceived(*campaign);
        else
            Engine::Debug::LogError(
                "[x] DeepLinkingManager >> ignored a campaign that is not 1 to 64 letters, digits, '-' or "
                "'_'");
    }
}
