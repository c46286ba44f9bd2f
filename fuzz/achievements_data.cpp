// The achievement table: read whole or refused; an accepted table written out reads back the same.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/Json.h"
#include "online/SocialServices.h"

// Reads the input as an achievement table, rebuilds the accepted entries as a JSON array of
// objects and reads that text again. The two tables are compared index by index, so the reader has
// to keep the count and the order as well as the three ids. A refusal must leave a message in
// error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    std::string error;
    const auto table = SocialServices::ParseAchievementsData(Fuzz::AsText(data, size), &error);
    FUZZ_CHECK(table || !error.empty());
    if (!table) return 0;
    Engine::Json out = Engine::Json::array();
    for (const SocialServices::AchievementData& entry : *table)
        out.push_back({{"uid", entry.Uid}, {"gplayId", entry.GplayId}, {"iosId", entry.IosId}});
    const auto again = SocialServices::ParseAchievementsData(Engine::DumpJson(out), &error);
    FUZZ_CHECK(again && again->size() == table->size());
    for (std::size_t i = 0; i < table->size(); ++i)
        FUZZ_CHECK((*again)[i].Uid == (*table)[i].Uid && (*again)[i].GplayId == (*table)[i].GplayId &&
                   (*again)[i].IosId == (*table)[i].IosId);
    return 0;
}
