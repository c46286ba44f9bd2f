// The server's event list, read by the event controller at a clock taken from the input's first bytes: no
// reply escapes, and every item a record added once keeps a two-day window holding the clock, with a package
// from 1 to 6.

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/Asset.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "events/schedule/EventController.h"

namespace {

std::shared_ptr<const SpecialEventSettings> Settings() {
    Engine::AssetTypes::Register<SpecialEventSettings>();
    static const auto settings = std::dynamic_pointer_cast<
        const SpecialEventSettings>(Engine::AssetTypes::Make(
        "SpecialEventsSettings.asset",
        R"({"$type":"SpecialEventSettings","items":[{"id":"AssaultOnTheVillage","pack":1},{"id":"b","pack":6}]})",
        "fuzz"));
    return settings;
}

// How many records of the reply name each text id.
std::map<std::string, int> IdCounts(std::string_view reply) {
    std::map<std::string, int> counts;
    const auto json = Engine::ParseJson(reply);
    if (!json || !json->is_object() || !json->contains("data") || !(*json)["data"].is_array()) return counts;
    for (const Engine::Json& record : (*json)["data"])
        if (record.is_object() && record.contains("id") && record["id"].is_string())
            ++counts[record["id"].get<std::string>()];
    return counts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    std::uint32_t seconds = 0;
    if (size >= sizeof seconds) {
        std::memcpy(&seconds, data, sizeof seconds);
        data += sizeof seconds;
        size -= sizeof seconds;
    }
    // Any clock from 1 s to the 32-bit seconds' limit.
    const std::int64_t now = 1 + (seconds & 0x7ffffffe);
    auto clock = std::make_shared<Engine::FakeClock>();
    clock->SetUnixSeconds(now);
    Engine::DeviceClock::Set(clock);
    const std::string reply(Fuzz::AsText(data, size));
    EventController events(Settings(), [&reply](auto callback) { callback(!reply.empty(), reply); });
    const auto counts = IdCounts(reply);
    for (const auto& item : events.Events()) {
        FUZZ_CHECK(item && Settings()->GetItem(item->id));
        FUZZ_CHECK(item->pack >= 1 && item->pack <= EventController::kPackages);
        if (counts.at(item->id) != 1) continue;
        FUZZ_CHECK(item->EndDate() - item->StartDate() == EventController::kWindow);
        FUZZ_CHECK(item->StartDate() <= now && now < item->EndDate());
    }
    Engine::DeviceClock::Set(nullptr);
    return 0;
}
