#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Norvanes::Analytics {
class IDeepLinkingEventHandler;
}

// Dynamic links: prepares the dynamic-links service (fixing its dependencies when needed) and hands the
// campaign of each received link to the back office.
class DeepLinkingManager {
public:
    DeepLinkingManager();
    ~DeepLinkingManager();
    DeepLinkingManager(const DeepLinkingManager&) = delete;
    DeepLinkingManager& operator=(const DeepLinkingManager&) = delete;

    // A received link: its "utm_campaign" values of the query (the text between the first and the second
    // "?") go to the handler, each only when it is a valid campaign.
    void OnDynamicLink(const std::optional<std::string>& url);
    // The URL-decoded campaign when it is 1 to 64 letters, digits, "-" and "_"; none otherwise.
    static std::optional<std::string> CampaignValue(std::string_view raw);

    bool IsSetUp() const { return _eventHandler != nullptr; }

private:
    // The fix's continuation, which may come on another thread, is taken on the main thread's next frame.
    struct Pending {
        std::mutex mutex;
        bool fixFinished = false;
    };

    void SetUp();
    void OnFrame();

    std::unique_ptr<Norvanes::Analytics::IDeepLinkingEventHandler> _eventHandler;
    std::shared_ptr<Pending> _pending = std::make_shared<Pending>();
};
