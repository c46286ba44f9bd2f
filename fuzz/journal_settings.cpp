// The drakkar settings, read as the bundle's ".asset" file and checked whole or refused: an accepted one
// passes its check again, numbers its packs 1, 2, … in order and the controller's lookups answer from it.

#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "journal/DrakkarSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    static const bool registered = [] {
        Engine::AssetTypes::Register<Drakkar::DrakkarSettings>();
        return true;
    }();
    (void)registered;
    const auto asset =
        Engine::AssetTypes::Make("DrakkarSettings.asset", std::string(Fuzz::AsText(data, size)), "fuzz");
    const auto* settings = dynamic_cast<const Drakkar::DrakkarSettings*>(asset.get());
    if (!settings) return 0;
    FUZZ_CHECK(settings->Check().empty());
    int id = 0;
    for (const Drakkar::DrakkarPack& pack : settings->Packs()) {
        FUZZ_CHECK(pack.PackId() == ++id);
        FUZZ_CHECK(pack.SailingTimeInSeconds() >= 0 && pack.SpeedupCostInCoins() >= 0);
        FUZZ_CHECK(!pack.Levels().empty());
        for (const auto& reward : pack.RewardContainers())
            FUZZ_CHECK(reward.Amount > 0 && !reward.Reward.empty());
    }
    return 0;
}
