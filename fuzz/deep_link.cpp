// Any text as a received dynamic link: read without harm, and a campaign passed on is always 1 to 64
// letters, digits, "-" or "_".

#include <cstdint>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "online/DeepLinkingManager.h"

namespace {

// States the accepted form separately from the manager's own code, so the two can be compared:
// "spring_24" passes, while an empty text, 65 letters or "a b" fail.
bool Campaign(const std::string& text) {
    if (text.empty() || text.size() > 64) return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_'))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    // One manager serves all inputs, so what it keeps from one link is still there for the next.
    static DeepLinkingManager manager;
    const std::string text(Fuzz::AsText(data, size));
    manager.OnDynamicLink(text);
    const std::size_t query = text.find('?');
    if (query != std::string::npos) {
        // Cuts out the first parameter: "x?c=ab&d" has query 1 and the next mark at 6, so 6 - 1 -
        // 1 = 4 characters give "c=ab". With no further mark the count is huge and substr stops at
        // the end.
        const std::string piece = text.substr(query + 1, text.find_first_of("?&", query + 1) - query - 1);
        const std::size_t equals = piece.find('=');
        if (equals != std::string::npos) {
            // The value ends at a second "=": "c=ab=z" gives "ab".
            const std::optional<std::string> campaign = DeepLinkingManager::CampaignValue(
                piece.substr(equals + 1, piece.find('=', equals + 1) - equals - 1));
            FUZZ_CHECK(!campaign || Campaign(*campaign));
        }
    }
    return 0;
}
