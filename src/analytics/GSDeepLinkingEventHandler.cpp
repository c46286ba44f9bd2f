/*
 * Cleans the campaign text of an incoming link and sets it as the back-office tracker id.
 */
#include "analytics/GSDeepLinkingEventHandler.h"

#include "analytics/sdk/BackOffice.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace Norvanes::Analytics {

void GSDeepLinkingEventHandler::OnInviteReceived(const std::string& trackerId) {
    std::string campaign = Engine::Text::Trim(trackerId);
    // Cut after kMaxTrackerId UTF-8 characters, never inside one.
    std::size_t characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. The post-increment
    // compares first, so the cut falls at the first byte of character 101: 100 two-byte characters
    // keep all 200 bytes.
    for (std::size_t at = 0; at < campaign.size(); ++at)
        if ((static_cast<unsigned char>(campaign[at]) & 0xC0) != 0x80 && characters++ == kMaxTrackerId) {
            campaign.resize(at);
            break;
        }
    Engine::Debug::Log("[x] GSDeepLinkingEventHandler >> tracker id " + campaign);
    BackOfficeSDK::BackOffice::SetTrackerId(campaign);
}

}  // namespace Norvanes::Analytics
