// The gift packs asset: read whole or refused; an accepted asset written back reads the same, holds only
// sound gifts, finds each pack by its name and draws a weighted pack's gifts from its own list.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/Asset.h"
#include "engine/Json.h"
#include "story/AllGiftsPacks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    RegisterGiftAssets();
    const auto asset =
        Engine::AssetTypes::Make("AllGiftsPacks.asset", std::string(Fuzz::AsText(data, size)), "input");
    auto* packs = dynamic_cast<AllGiftsPacks*>(asset.get());
    if (!packs) return 0;
    // Written back, it reads the same.
    std::string error;
    const Engine::Json written = packs->Write();
    const auto again = AllGiftsPacks::Read(written, error);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(again->Write() == written);
    for (const auto& pack : packs->giftsPacks) {
        FUZZ_CHECK(pack != nullptr);
        FUZZ_CHECK(packs->GetPack(pack->giftsName) != nullptr);
        FUZZ_CHECK(packs->GetPack(pack->giftsName)->giftsName == pack->giftsName);
        for (int i = 0; GiftNode* gift = pack->GetGift(i); ++i) FUZZ_CHECK(gift->Value() >= 0);
        if (auto* weighted = dynamic_cast<WeightedGiftsPack*>(pack.get()); weighted && weighted->GetGift(0)) {
            const WeightedGiftNode* drawn = weighted->Gifts().GetRandomWeightedItem();
            bool listed = false;
            for (const auto& gift : weighted->giftList) listed = listed || gift.get() == drawn;
            FUZZ_CHECK(listed && drawn->Weight() >= 0);
        }
    }
    return 0;
}
