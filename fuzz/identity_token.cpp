// A platform identity token as the game server reads it: any text proves at most one player, and only the
// token issued for that player and service under the key; a token issued from the input reads back.

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "engine/IdentityToken.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    FuzzedDataProvider in(data, size);
    const std::string key = in.ConsumeRandomLengthString(32);
    const std::string service = in.ConsumeRandomLengthString(16);
    const std::string token = in.ConsumeRemainingBytesAsString();
    using Engine::IdentityToken;

    if (const auto player = IdentityToken::Player(service, token, Engine::AsBytes(key)))
        FUZZ_CHECK(IdentityToken::Player(service,
                                         IdentityToken::Issue(service, *player, Engine::AsBytes(key)),
                                         Engine::AsBytes(key)) == player);
    const std::string issued = IdentityToken::Issue(service, token, Engine::AsBytes(key));
    FUZZ_CHECK(issued.empty() == (key.empty() || token.empty()));
    if (!issued.empty()) {
        FUZZ_CHECK(IdentityToken::Player(service, issued, Engine::AsBytes(key)) == token);
        FUZZ_CHECK(!IdentityToken::Player(service + "x", issued, Engine::AsBytes(key)));
    }
    return 0;
}
