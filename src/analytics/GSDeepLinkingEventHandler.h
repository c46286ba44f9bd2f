#pragma once

#include <cstddef>
#include <string>

namespace Norvanes::Analytics {

// Told the campaign of each incoming dynamic link.
class IDeepLinkingEventHandler {
public:
    virtual ~IDeepLinkingEventHandler() = default;
    virtual void OnInviteReceived(const std::string& trackerId) = 0;
};

// Hands a link's campaign to the back-office channel as its tracker id: trimmed and cut to 100 characters,
// so that no outside text of any length reaches the library.
class GSDeepLinkingEventHandler : public IDeepLinkingEventHandler {
public:
    static constexpr std::size_t kMaxTrackerId = 100;

    void OnInviteReceived(const std::string& trackerId) override;
};

}  // namespace Norvanes::Analytics
