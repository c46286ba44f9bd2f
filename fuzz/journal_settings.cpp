// The journal's settings, each read as the bundle's ".asset" file and checked whole or refused: accepted
// drakkar settings pass their check again and number their packs 1, 2, … in order; an accepted shop
// catalogue passes its check again, its items of a known type with distinct ids; accepted market definitions
// pass their check again, three levels each with coins that are not negative; accepted souvenirs pass
// their check again, each with a distinct id, a building and a positive zoom; accepted sailing reward
// pictures name every sprite.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "journal/DrakkarSettings.h"
#include "journal/MarketSettings.h"
#include "journal/SailingRewardsSprites.h"
#include "journal/ShopSettings.h"
#include "journal/SouvenirsSettings.h"

namespace {

void CheckDrakkars(const Drakkar::DrakkarSettings& settings) {
    FUZZ_CHECK(settings.Check().empty());
    int id = 0;
    for (const Drakkar::DrakkarPack& pack : settings.Packs()) {
        FUZZ_CHECK(pack.PackId() == ++id);
        FUZZ_CHECK(pack.SailingTimeInSeconds() >= 0 && pack.SpeedupCostInCoins() >= 0);
        FUZZ_CHECK(!pack.Levels().empty());
        for (const auto& reward : pack.RewardContainers())
            FUZZ_CHECK(reward.Amount > 0 && !reward.Reward.empty());
    }
}

void CheckShop(const Shop::ShopSettings& settings) {
    using Norvanes::Journal::Shop::ShopItemType;
    FUZZ_CHECK(settings.Check().empty());
    std::set<std::string> ids;
    for (const Shop::ShopItem& item : settings.ShopItems()) {
        FUZZ_CHECK(item.Type() == ShopItemType::Buildings || item.Type() == ShopItemType::Drakkar);
        FUZZ_CHECK(ids.insert(item.Id()).second);
        FUZZ_CHECK(item.Price().value >= 0);
        FUZZ_CHECK(item.UnlockBuildingsContainer().SkinId >= 1);
        FUZZ_CHECK(item.UnlockBuildingsContainer().CameraZoom > 0);
    }
}

void CheckMarkets(const MarketSettings& settings) {
    FUZZ_CHECK(settings.Check().empty());
    for (const MarketItem& item : settings.MarketItems) {
        FUZZ_CHECK(item.MaxLevels.size() == MarketSettings::kLevels);
        FUZZ_CHECK(item.CoinsRewards.size() == MarketSettings::kLevels);
        for (int coins : item.CoinsRewards) FUZZ_CHECK(coins >= 0);
    }
    FUZZ_CHECK(settings.Item(static_cast<int>(settings.MarketItems.size())) == nullptr);
}

void CheckSouvenirs(const Souvenirs::SouvenirsSettings& settings) {
    FUZZ_CHECK(settings.Check().empty());
    std::set<std::string> ids;
    for (const Souvenirs::SouvenirItem& item : settings.Items()) {
        FUZZ_CHECK(ids.insert(item.Id()).second);
        FUZZ_CHECK(!item.Title().empty() && !item.Description().empty() && !item.Icon().empty());
        FUZZ_CHECK(!item.InstallSouvenirContainer().BuildingName.empty());
        FUZZ_CHECK(item.InstallSouvenirContainer().SkinId >= 0);
        FUZZ_CHECK(item.InstallSouvenirContainer().CameraZoom > 0);
    }
}

void CheckSprites(const Norvanes::Journal::Enchancements::Sailing::SailingRewardsSprites& sprites) {
    namespace Names = Norvanes::Journal::Enchancements::Sailing::SailingRewardNames;
    FUZZ_CHECK(sprites.Check().empty());
    for (const char* name : {Names::Coins, Names::Souvenir_1, Names::Booster_WindFlow, Names::Market_2})
        FUZZ_CHECK(!sprites.GetSpriteByName(name).empty());
    FUZZ_CHECK(sprites.GetSpriteByName(Names::Souvenir_7).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    static const bool registered = [] {
        Engine::AssetTypes::Register<Drakkar::DrakkarSettings>();
        Engine::AssetTypes::Register<Shop::ShopSettings>();
        Engine::AssetTypes::Register<MarketSettings>();
        Engine::AssetTypes::Register<Souvenirs::SouvenirsSettings>();
        Engine::AssetTypes::Register<Norvanes::Journal::Enchancements::Sailing::SailingRewardsSprites>();
        return true;
    }();
    (void)registered;
    const std::string text(Fuzz::AsText(data, size));
    const auto asset = Engine::AssetTypes::Make("JournalSettings.asset", text, "fuzz");
    if (const auto* drakkars = dynamic_cast<const Drakkar::DrakkarSettings*>(asset.get()))
        CheckDrakkars(*drakkars);
    if (const auto* shop = dynamic_cast<const Shop::ShopSettings*>(asset.get())) CheckShop(*shop);
    if (const auto* markets = dynamic_cast<const MarketSettings*>(asset.get())) CheckMarkets(*markets);
    if (const auto* souvenirs = dynamic_cast<const Souvenirs::SouvenirsSettings*>(asset.get()))
        CheckSouvenirs(*souvenirs);
    using Norvanes::Journal::Enchancements::Sailing::SailingRewardsSprites;
    if (const auto* sprites = dynamic_cast<const SailingRewardsSprites*>(asset.get())) CheckSprites(*sprites);
    return 0;
}
