// The stored session history as the tracker reads it at start: any text is a history or refused whole with
// an exception, and a history read writes back to a text that reads to the same history.

#include <cstdint>
#include <exception>

#include "FuzzSupport.h"
#include "online/GameServerOfflineEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    SessionsDTO sessions;
    try {
        sessions = SessionsDTO::Parse(Fuzz::AsText(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    const std::string written = sessions.ToString();
    const SessionsDTO again = SessionsDTO::Parse(written);
    FUZZ_CHECK(again.ToString() == written);
    FUZZ_CHECK(again.Packs.size() == sessions.Packs.size());
    return 0;
}
