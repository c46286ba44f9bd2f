/*
 * Builds gift pack files as JSON text, reads them through AllGiftsPacks and checks the objects,
 * the errors, the name lookup and the weighted draw. The small text builders nest: gifts go into a
 * pack, packs into an asset, and the result into Read. A second fixture applies packs on a running
 * island and listens to the save event, recording the coins and hearts held at each save. With
 * that it shows that single gifts change the player's values without saving, while a pack saves
 * once after its gifts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"
#include "economy/UILivesFullPopup.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "story/AllGiftsPacks.h"
#include "story/TooltipData.h"
#include "support/EngineTest.h"
#include "support/IslandFixture.h"

namespace {

// The gift classes are registered before every read, so registering them repeatedly has to be
// harmless. On failure the result is null and the reason is in error.
std::shared_ptr<AllGiftsPacks> Read(const std::string& text, std::string& error) {
    RegisterGiftAssets();
    return AllGiftsPacks::Read(Engine::Json::parse(text), error);
}

// For files expected to be sound. A refusal is reported with its reason, but null is still
// returned and the test goes on, so callers that need the asset assert on it themselves.
std::shared_ptr<AllGiftsPacks> Read(const std::string& text) {
    std::string error;
    auto asset = Read(text, error);
    EXPECT_NE(asset, nullptr) << error;
    return asset;
}

// The value type 1 is read back as SoftCurrencyType::Coins. The name is pasted in unescaped, so it
// must not hold quotes or backslashes.
std::string Coins(int value, const char* name = "coins") {
    return R"({"$type": "CurrencyGiftNode", "giftName": ")" + std::string(name) + R"(", "value": )" +
           std::to_string(value) + R"(, "prefab": "UICurrencyGift", "valueType": 1})";
}
std::string Hearts(int value) {
    return R"({"$type": "LivesGiftNode", "giftName": "hearts", "value": )" + std::to_string(value) +
           R"(, "prefab": "UILivesGift"})";
}
// Leaves out the prefab, which the reader accepts. The weight may be negative or zero here, as the
// refusal and fallback tests need both.
std::string Weighted(float weight, int value) {
    return R"({"$type": "WeightedCurrencyGift", "giftName": "w", "valueType": 1, "value": )" +
           std::to_string(value) + R"(, "weight": )" + std::to_string(weight) + "}";
}
// The gifts are passed as comma-joined objects, and an empty text gives an empty list. The class
// name is free, so a test can also ask for one that does not exist.
std::string Pack(const char* type, const char* name, const std::string& gifts) {
    return R"({"$type": ")" + std::string(type) + R"(", "giftsName": ")" + name + R"(", "giftList": [)" +
           gifts + "]}";
}
// The packs text goes in as it is, which lets a test put something that is no pack, such as 7,
// into the list.
std::string Asset(const std::string& packs) {
    return R"({"$type": "AllGiftsPacks", "giftsPacks": [)" + packs + "]}";
}

// These tests need the engine and its log but no island, since nothing is granted to a player.
class GiftPacksFileTest : public TestSupport::EngineTest {};

TEST_F(GiftPacksFileTest, PacksAndGiftsReadInOrderWithTheirClasses) {
    const auto asset = Read(Asset(
        Pack("GiftsPack", "day", Coins(20) + "," + Hearts(2)) + "," +
        Pack("WeightedGiftsPack", "lucky", Weighted(1, 5) + R"(,{"$type": "WeightedLivesNode", "value": 1,
                                           "weight": 3})")));
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->giftsPacks.size(), 2u);
    const BasePack* day = asset->giftsPacks[0].get();
    ASSERT_NE(dynamic_cast<const GiftsPack*>(day), nullptr);
    const auto* coins = dynamic_cast<const CurrencyGiftNode*>(day->GetGift(0));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Value(), 20);
    EXPECT_EQ(coins->ValueType(), SoftCurrencyType::Coins);
    EXPECT_EQ(coins->GetPrefab(), "UICurrencyGift");
    EXPECT_NE(dynamic_cast<const ILivesGift*>(day->GetGift(1)), nullptr);
    // The pack holds two gifts, at 0 and 1. An index past the end or below zero gives null instead
    // of failing.
    EXPECT_EQ(day->GetGift(2), nullptr);
    EXPECT_EQ(day->GetGift(-1), nullptr);

    const auto* lucky = dynamic_cast<const WeightedGiftsPack*>(asset->giftsPacks[1].get());
    ASSERT_NE(lucky, nullptr);
    EXPECT_EQ(lucky->giftsName, "lucky");
    ASSERT_EQ(lucky->giftList.size(), 2u);
    EXPECT_EQ(lucky->giftList[1]->Weight(), 3.0f);
    EXPECT_NE(dynamic_cast<const ILivesGift*>(lucky->GetGift(1)), nullptr);
    // A file without the giftsPacks key is an asset with no packs, whereas a key holding something
    // other than a list is refused.
    EXPECT_EQ(Read(R"({"$type": "AllGiftsPacks"})")->giftsPacks.size(), 0u);
}

// The shipped asset written back reads as the same packs and gifts.
TEST_F(GiftPacksFileTest, TheShippedAssetWrittenBackReadsTheSame) {
    std::ifstream file(NORVANES_SOURCE_DIR
                       "/content/bundles/settings/Assets/SettingsBundles/AllGiftsPacks.asset");
    std::stringstream text;
    text << file.rdbuf();
    const auto shipped = Read(text.str());
    ASSERT_NE(shipped, nullptr);
    const Engine::Json written = shipped->Write();
    std::string error;
    const auto again = AllGiftsPacks::Read(written, error);
    ASSERT_NE(again, nullptr) << error;
    // Compares what the two sets of objects write, not the text of the file, so the file's spacing
    // and key order do not matter.
    EXPECT_EQ(again->Write(), written);
    ASSERT_EQ(again->giftsPacks.size(), shipped->giftsPacks.size());
}

TEST_F(GiftPacksFileTest, AnUnsoundPackOrGiftRefusesTheWholeFile) {
    // Registered so that TooltipRateUs is a known class of the wrong kind. Otherwise it would be
    // reported as unknown, like BoosterGift, and its own message would go untested.
    Tooltips::RegisterTooltipAssets();  // a node class of another kind
    // Positions in the messages count from 1: a fault in the second gift is reported at giftList
    // 2. The weight 1e300 is a valid JSON number but far beyond what a float can hold.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"[]", "is not an object"},
        {R"({"giftsPacks": 3})", "giftsPacks is not a list"},
        {Asset(R"({"giftsName": "a"})"), "giftsPacks 1: is no pack with a \"$type\""},
        {Asset("7"), "giftsPacks 1: is no pack"},
        {Asset(Pack("BoosterPack", "a", "")), "unknown pack class BoosterPack"},
        {Asset(R"({"$type": "GiftsPack", "giftsName": 4})"), "giftsName is not a text"},
        {Asset(R"({"$type": "GiftsPack", "giftList": {}})"), "giftList is not a list"},
        {Asset(Pack("GiftsPack", "a", Coins(1) + R"(,{"value": 2})")), "giftList 2: has no \"$type\""},
        {Asset(Pack("GiftsPack", "a", R"({"$type": "BoosterGift"})")), "unknown node class BoosterGift"},
        {Asset(Pack("GiftsPack", "a", R"({"$type": "TooltipRateUs"})")), "TooltipRateUs is a tooltip"},
        {Asset(Pack("WeightedGiftsPack", "a", Coins(1))), "CurrencyGiftNode is not a weighted gift"},
        {Asset(Pack("GiftsPack", "a", Coins(-5))), "value -5 is negative"},
        {Asset(Pack("GiftsPack", "a", R"({"$type": "CurrencyGiftNode", "value": "ten"})")),
         "CurrencyGiftNode:"},
        {Asset(Pack("GiftsPack", "a", R"({"$type": "CurrencyGiftNode", "valueType": 7})")), "valueType 7"},
        {Asset(Pack("WeightedGiftsPack", "a", Weighted(-1, 5))), "is negative"},
        {Asset(Pack("WeightedGiftsPack", "a", R"({"$type": "WeightedLivesNode", "weight": 1e300})")),
         "WeightedLivesNode:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(Read(c.text, error), nullptr);
        // Only a part of the message is compared, so the words around it can change without
        // touching the table.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(GiftPacksFileTest, TheNameMapIsBuiltOnceOnTheFirstLookupLoggingEachPack) {
    const auto asset =
        Read(Asset(Pack("GiftsPack", "a", Coins(1, "first")) + "," + Pack("GiftsPack", "b", "") + "," +
                   Pack("GiftsPack", "a", Coins(2, "second"))));
    ASSERT_NE(asset, nullptr);
    // Even a lookup that finds nothing builds the map, which is why all the packs are logged by
    // now.
    EXPECT_EQ(asset->GetPack("missing"), nullptr);
    EXPECT_TRUE(log->Contains("[x] AllGiftsPacks >> a"));
    EXPECT_TRUE(log->Contains("[x] AllGiftsPacks >> b"));
    // A duplicate name: the first pack keeps it, the later one is logged.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log->ContainsSubstring("a second pack is named a"));
    ASSERT_NE(asset->GetPack("a"), nullptr);
    EXPECT_EQ(asset->GetPack("a")->GetGift(0)->giftName, "first");

    log->Clear();
    // Added after the map was built, so it is in the list but cannot be found by name. Packs have
    // to be in place before the first GetPack. The empty log shows that the map was not built a
    // second time.
    asset->giftsPacks.push_back(std::make_shared<GiftsPack>());
    asset->giftsPacks.back()->giftsName = "late";
    EXPECT_EQ(asset->GetPack("late"), nullptr);
    EXPECT_EQ(asset->GetPack("b"), asset->giftsPacks[1].get());
    EXPECT_TRUE(log->Messages().empty());
}

// How often each gift of a weighted pack is drawn over seeded runs.
std::vector<int> Draws(const std::string& gifts, int runs) {
    const auto asset = Read(Asset(Pack("WeightedGiftsPack", "w", gifts)));
    auto& pack = static_cast<WeightedGiftsPack&>(*asset->giftsPacks[0]);
    std::vector<int> counts(pack.giftList.size());
    // Seeded on every call, so the counts are the same from run to run and do not depend on the
    // draws made before.
    Engine::Random::Seed(96);
    for (int i = 0; i < runs; ++i) {
        const WeightedGiftNode* drawn = pack.Gifts().GetRandomWeightedItem();
        // The drawn gift is matched by address, adding 1 to its own count and 0 to the others. A
        // draw that returned something outside the list would be counted nowhere.
        for (std::size_t g = 0; g < counts.size(); ++g) counts[g] += drawn == pack.giftList[g].get();
    }
    return counts;
}

TEST_F(GiftPacksFileTest, TheWeightedDrawFollowsTheWeightsAndFallsBackToTheLastGift) {
    const auto oneToThree = Draws(Weighted(1, 1) + "," + Weighted(3, 2), 4000);
    // The second gift has 3 of 4 parts of the weight, so about 3000 of 4000 draws; the tolerance
    // allows 120 either way. The sum below shows that each draw gave a listed gift.
    EXPECT_NEAR(oneToThree[1] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(oneToThree[0] + oneToThree[1], 4000);
    // With no weight at all the last gift is drawn every time. In the next case the last gift also
    // has weight 0, but the middle one holds all the weight and takes all 200 draws.
    EXPECT_EQ(Draws(Weighted(0, 1) + "," + Weighted(0, 2), 200), (std::vector<int>{0, 200}));
    EXPECT_EQ(Draws(Weighted(0, 1) + "," + Weighted(2, 2) + "," + Weighted(0, 3), 200),
              (std::vector<int>{0, 200, 0}));

    // The collection and its weights are made on the first use and kept.
    const auto asset = Read(Asset(Pack("WeightedGiftsPack", "w", Weighted(0, 1) + "," + Weighted(1, 2))));
    auto& pack = static_cast<WeightedGiftsPack&>(*asset->giftsPacks[0]);
    EXPECT_EQ(&pack.Gifts(), &pack.Gifts());
    EXPECT_EQ(pack.Gifts().GetRandomWeightedItem(), pack.giftList[1].get());
    // The weights are turned round after the first use. Were they read anew, the first gift would
    // now win every draw; the second keeps winning because the collection still has the 0 and 1 it
    // was made with.
    pack.giftList[0]->weight = 100;
    pack.giftList[1]->weight = 0;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(pack.Gifts().GetRandomWeightedItem(), pack.giftList[1].get());
}

// The packs applied on the island: its HUD holds the lives-full popup.
class GiftPacksApplyTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        // Set before the subscription, because the callback reads the coins through it. The values
        // are taken at the moment of the save, so a gift applied after it would be missing from
        // them.
        game = core->GameController();
        saves = core->StorageController()->OnSaveAll.Subscribe([this] {
            ++writes;
            writtenCoins = game->GetCoins();
            writtenHearts = progress->Hearts;
        });
    }
    void TearDown() override {
        // The callback reads the game and the player's progress, so it is taken off before the
        // base fixture tears down.
        core->StorageController()->OnSaveAll.Unsubscribe(saves);
        IslandFixture::TearDown();
    }
    // The asset is kept in the fixture because the returned reference points into it. The next
    // call replaces it, so a pack from an earlier call must not be used after that.
    BasePack& PackOf(const std::string& text) {
        asset = Read(text);
        return *asset->giftsPacks.at(0);
    }
    bool LivesFullShown() { return hud->GetWindow<UILivesFullPopup>()->IsWindowVisible(); }

    GameController* game = nullptr;
    std::shared_ptr<AllGiftsPacks> asset;
    Engine::Subscription saves = 0;
    int writes = 0;
    // Starts at -1, which no real count of coins or hearts gives, so a save that never came cannot
    // pass for one that wrote 0.
    int writtenCoins = -1;
    int writtenHearts = -1;
};

// Hearts stop at 5: two more at 4 give 5, not 6. Only a player already at 5 sees the lives-full
// popup. The first two cases swap the order of the gifts, since the single save has to hold both
// values either way.
TEST_F(GiftPacksApplyTest, AllOfAPacksGiftsReachTheFileInOneWrite) {
    const struct {
        std::string gifts;
        int hearts;
        bool livesFull;
    } cases[] = {
        {Coins(20) + "," + Hearts(2), 4, false},
        {Hearts(2) + "," + Coins(20), 4, false},
        {Coins(20) + "," + Hearts(2), 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gifts + " at " + std::to_string(c.hearts));
        if (LivesFullShown()) hud->GetWindow<UILivesFullPopup>()->CloseWindow();
        // One second of frames, so that a popup closed just before has time to go before the next
        // case looks at it.
        TestSupport::Step(1.0f / 60, 60);
        progress->Hearts = c.hearts;
        const int coins = game->GetCoins();
        writes = 0;
        PackOf(Asset(Pack("GiftsPack", "p", c.gifts))).ApplyAllGifts();
        EXPECT_EQ(game->GetCoins(), coins + 20);
        EXPECT_EQ(progress->Hearts, 5);
        EXPECT_EQ(writes, 1);
        EXPECT_EQ(writtenCoins, coins + 20);
        EXPECT_EQ(writtenHearts, 5);
        EXPECT_EQ(LivesFullShown(), c.livesFull);
    }
}

TEST_F(GiftPacksApplyTest, ACurrencyGiftRaisesTheEventUnsavedAndAWeightedPackGrantsOneGiftSaved) {
    const auto& pack = static_cast<GiftsPack&>(PackOf(Asset(Pack("GiftsPack", "p", Coins(7) + R"(,
        {"$type": "CurrencyGiftNode", "value": 3, "valueType": 0})"))));
    std::vector<std::string> changes;
    const auto heard = game->OnCurrencyChanged.Subscribe([&](SoftCurrencyType type,
                                                             ValueChangedArgs<int> args) {
        // Records the type's number and the change, so a gift of 7 coins becomes 1:7 and one of 3
        // runes 0:3.
        changes.push_back(std::to_string(static_cast<int>(type)) + ":" + std::to_string(args.New - args.Old));
    });
    writes = 0;
    // The gifts are applied one by one, going round the pack, and no save follows. Saving is left
    // to ApplyAllGifts.
    pack.giftList[0]->ApplyGift();
    pack.giftList[1]->ApplyGift();
    game->OnCurrencyChanged.Unsubscribe(heard);
    EXPECT_EQ(changes, (std::vector<std::string>{"1:7", "0:3"}));
    EXPECT_EQ(writes, 0);

    const int runes = game->GetRunes();
    // The first gift has weight 0, so the draw can only give the 6 runes. This call also replaces
    // the asset behind the pack used above.
    PackOf(Asset(Pack("WeightedGiftsPack", "w", Weighted(0, 40) + R"(,
        {"$type": "WeightedCurrencyGift", "value": 6, "valueType": 0, "weight": 1})")))
        .ApplyAllGifts();
    EXPECT_EQ(game->GetRunes(), runes + 6);
    EXPECT_EQ(writes, 1);
}

TEST_F(GiftPacksApplyTest, TheShippedAssetHoldsTheStorysDayAndChapterPacks) {
    log->Clear();
    AllGiftsPacks& shipped = AllGiftsPacks::Game();
    EXPECT_EQ(&shipped, &AllGiftsPacks::Game());
    for (const char* name :
         {"training1Reward", "trainingDay1Reward", "townhall1Reward", "townhallDay1Reward", "LivesGift"}) {
        SCOPED_TRACE(name);
        // The cast gives null both for a name that is not found and for a pack of another class,
        // so the assertion covers the two.
        const auto* pack = dynamic_cast<const GiftsPack*>(shipped.GetPack(name));
        ASSERT_NE(pack, nullptr);
        ASSERT_FALSE(pack->giftList.empty());
        for (const auto& gift : pack->giftList) {
            EXPECT_GT(gift->Value(), 0);
            // The reader accepts gifts without a prefab, so the shipped ones are checked for it
            // here.
            EXPECT_FALSE(gift->GetPrefab().empty());
        }
    }
    EXPECT_NE(dynamic_cast<const WeightedGiftsPack*>(shipped.GetPack("SurpriseGift")), nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

}  // namespace
