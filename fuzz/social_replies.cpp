// The social network's Graph replies and the game server's gifts listing: whatever the bytes, a friends list
// comes only from a "data" array and holds only friends with an id, the friends permission is granted only
// by a "data" array that says so, and a listing names each sender once, never an empty one unless listed.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "engine/Json.h"
#include "online/FacebookActions.h"
#include "online/MessagesManager.h"
#include "platform/SocialNetwork.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    const std::string text(Fuzz::AsText(data, size));
    const auto json = Engine::ParseJson(text);
    const bool hasData = json && json->is_object() && json->contains("data") && (*json)["data"].is_array();

    const auto friends = FacebookActions::ParseFriends(text);
    FUZZ_CHECK(friends.has_value() == hasData);
    if (friends) {
        FUZZ_CHECK(friends->size() <= (*json)["data"].size());
        for (const auto& info : *friends) FUZZ_CHECK(!info.Id.empty());
    }
    if (FacebookActions::FriendsPermissionGranted(text)) FUZZ_CHECK(hasData);

    const auto senders = MessagesManager::ParseListing(text);
    FUZZ_CHECK(senders.has_value() == hasData);
    if (senders) {
        const std::set<std::string> unique(senders->begin(), senders->end());
        FUZZ_CHECK(unique.size() == senders->size());
    }

    std::string error;
    const auto players = Platform::ParseSocialDirectory(text, error);
    if (players)
        for (const auto& player : *players) FUZZ_CHECK(!player.id.empty());
    return 0;
}
