#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "core/SceneNames.h"
#include "core/model/IAPHistory.h"
#include "core/player_data/IAPData.h"
#include "core/player_data/SaveUserData.h"
#include "core/player_data/layout/SaveItems.h"
#include "engine/Json.h"
#include "shell/SceneLoader.h"
#include "store/IapController.h"
#include "support/EngineTest.h"
#include "support/StartedCoreFixture.h"

namespace {

constexpr int kDay = 86400;
constexpr int kNow = 1'700'000'000;

// A catalogue product as the history reads it.
struct Product {
    std::string Key;
    std::string HistoryKey;
    bool IsOfferProduct = false;
    int OfferVersion = 0;
};

Product Offer(const std::string& historyKey, int offerVersion) {
    return {historyKey, historyKey, true, offerVersion};
}

struct ShownOffer {
    std::string Id;
    int OfferVersion = 0;
};

// With the game's save blocks registered.
class PurchaseHistoryTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameModule::Install(Game::Modules());
    }
};

}  // namespace

TEST_F(PurchaseHistoryTest, EdgeCasesOfSumsVersionsViewsAndTheClock) {
    struct Case {
        const char* name;
        std::function<void(IAPHistory&, Engine::FakeClock&)> act;
        std::function<void(const IAPHistory&)> check;
    };
    const Product offer0 = Offer("offer_pack", 0);
    const std::vector<Case> cases = {
        {"empty", [](IAPHistory&, Engine::FakeClock& clock) { clock.SetUnixSeconds(kNow + 3 * kDay + 5); },
         [&](const IAPHistory& h) {
             EXPECT_FALSE(h.IsDepositor());
             EXPECT_FALSE(h.IsProductPurchased(&offer0));
             EXPECT_FALSE(h.IsProductPurchased<Product>(nullptr));
             EXPECT_EQ(h.GetDaysWithoutPurchase(), 3) << "counted from the first launch";
             EXPECT_EQ(h.GetDaysFromFirstLaunch(), 3);
             EXPECT_EQ(h.GetTotalMoneySpentCeil(), 0);
         }},
        {"one purchase, then a second",
         [](IAPHistory& h, Engine::FakeClock&) {
             h.AddNewPurchase("coins_small", 4.99f, 0, false);
             EXPECT_FLOAT_EQ(h.TotalMoneySpent, 4.99f);
             EXPECT_FLOAT_EQ(h.LastDepositValue, 4.99f);
             EXPECT_FLOAT_EQ(h.MaxDepositValue, 4.99f);
             EXPECT_EQ(h.GetTotalMoneySpentCeil(), 5);
             h.AddNewPurchase("coins_tiny", 1.99f, 0, false);
         },
         [](const IAPHistory& h) {
             EXPECT_TRUE(h.IsDepositor());
             EXPECT_FLOAT_EQ(h.TotalMoneySpent, 6.98f);
             EXPECT_FLOAT_EQ(h.LastDepositValue, 1.99f);
             EXPECT_FLOAT_EQ(h.MaxDepositValue, 4.99f);
             EXPECT_EQ(h.GetTotalMoneySpentCeil(), 7);
             EXPECT_EQ(h.LastPurchaseUnixTime, kNow);
         }},
        {"an offer is bought only under its own key",
         [](IAPHistory& h, Engine::FakeClock&) { h.AddNewPurchase("coins_small", 4.99f, 0, false); },
         [&](const IAPHistory& h) {
             EXPECT_FALSE(h.IsProductPurchased(&offer0));
             Product plain = Offer("coins_small", 0);
             plain.IsOfferProduct = false;
             EXPECT_FALSE(h.IsProductPurchased(&plain)) << "not an offer product";
         }},
        {"an offer bought at version 2",
         [](IAPHistory& h, Engine::FakeClock&) {
             h.AddNewPurchase("offer_pack", 1, kNow - 50, 1);
             h.AddNewPurchase("offer_pack", 1, kNow - 100, 2);
         },
         [](const IAPHistory& h) {
             for (int version : {0, 1, 2}) {
                 const Product product = Offer("offer_pack", version);
                 EXPECT_TRUE(h.IsProductPurchased(&product)) << version;
             }
             const Product later = Offer("offer_pack", 3);
             EXPECT_FALSE(h.IsProductPurchased(&later));
             ASSERT_EQ(h.GetItems().size(), 1u);
             EXPECT_EQ(h.GetItems()[0].PurchaseCount, 2);
             EXPECT_EQ(h.GetItems()[0].LastPurchaseUnixTime, kNow - 50) << "the later time is kept";
         }},
        {"a clock set back before the last purchase",
         [](IAPHistory& h, Engine::FakeClock& clock) {
             h.AddNewPurchase("coins_small", 4.99f, 0, false);
             clock.SetUnixSeconds(kNow - 2 * kDay);
         },
         [](const IAPHistory& h) {
             EXPECT_EQ(h.GetDaysWithoutPurchase(), 0);
             EXPECT_EQ(h.GetDaysFromFirstLaunch(), 0);
         }},
        {"days without a purchase count from the last one",
         [](IAPHistory& h, Engine::FakeClock& clock) {
             clock.SetUnixSeconds(kNow + 10 * kDay);
             h.AddNewPurchase("coins_small", 0.99f, 0, false);
             clock.SetUnixSeconds(kNow + 12 * kDay + kDay - 1);
         },
         [](const IAPHistory& h) {
             EXPECT_EQ(h.GetDaysWithoutPurchase(), 2);
             EXPECT_EQ(h.GetDaysFromFirstLaunch(), 12);
         }},
        {"views keep the highest version",
         [](IAPHistory& h, Engine::FakeClock&) {
             h.AddOfferView(ShownOffer{"offer_winter", 5});
             h.AddOfferView("offer_winter", 3);
             h.AddOfferView("offer_spring", 1);
         },
         [](const IAPHistory& h) {
             ASSERT_EQ(h.GetViewedOffers().size(), 2u);
             EXPECT_EQ(h.GetViewedOffers()[0].OfferVersion, 5);
             EXPECT_TRUE(h.IsOfferViewed(ShownOffer{"offer_winter", 5}));
             EXPECT_FALSE(h.IsOfferViewed("offer_winter", 6));
             EXPECT_FALSE(h.IsOfferViewed("Offer_Winter", 0)) << "ids compare exactly";
             EXPECT_FALSE(h.IsOfferViewed("offer_autumn", 0));
         }},
        {"the first launch ignores values of 0 or less",
         [](IAPHistory& h, Engine::FakeClock&) {
             h.SetFirstLaunchUnixTime(0);
             h.SetFirstLaunchUnixTime(-5);
         },
         [](const IAPHistory& h) { EXPECT_EQ(h.FirstLaunchUnixTime(), kNow); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock->SetUnixSeconds(kNow);
        IAPHistory history;
        c.act(history, *clock);
        c.check(history);
    }
}

TEST_F(PurchaseHistoryTest, RecalculateTakesTheLatestItemAndLeavesAnEmptyHistory) {
    IAPHistory history;
    history.LastPurchaseUnixTime = 42;
    history.Recalculate();
    EXPECT_EQ(history.LastPurchaseUnixTime, 42);
    history.itemsList = {{"a", 1, 300, 0, ""}, {"b", 1, 900, 0, ""}, {"c", 1, 600, 0, ""}};
    history.Recalculate();
    EXPECT_EQ(history.LastPurchaseUnixTime, 900);
}

// Every field of the block survives the save; a block of the old shape reads its missing fields with their
// defaults; the legacy serializer writes and reads it whole with its error lines.
TEST_F(PurchaseHistoryTest, TheSaveRoundTripKeepsEveryFieldAndOldShapesReadWithDefaults) {
    SaveUserData save;
    IAPHistory& h = save.Block<IAPData>().IAPHistory;
    h.itemsList = {{"coins_small", 3, 1'699'000'000, 2, "Norvane(locastions)"},
                   {"coins_small", 1, 1'699'500'000, 0, SceneNames::kLevel}};
    h._viewedOffersList = {{"offer_winter", 3}};
    h._firstLaunchUnixTime = 1'690'000'000;
    h.TotalMoneySpent = 12.5f;
    h.LastPurchaseUnixTime = 1'699'500'000;
    h.DepositsBeforeLevel = 3;
    h.DepositsOnLvl = 1;
    h.Gross = 4.25f;
    h.LastDepositValue = 1.75f;
    h.MaxDepositValue = 6.5f;

    const std::string text = save.ToString();
    const auto json = Engine::ParseJson(text);
    ASSERT_TRUE(json);
    const auto back = SaveUserData::Read(*json);
    ASSERT_TRUE(back);
    EXPECT_EQ(Engine::ToJson(back->Block<IAPData>().IAPHistory), Engine::ToJson(h));
    EXPECT_EQ((*json)["iapData"]["IAPHistory"]["itemsList"][1]["sceneName"], "VeviruvUvodeve");

    const auto old =
        Engine::ParseJson(R"({"iapData":{"IAPHistory":{"itemsList":[{"ProductKey":"coins_small"}]}}})");
    ASSERT_TRUE(old);
    const auto read = SaveUserData::Read(*old);
    ASSERT_TRUE(read);
    const IAPHistory& oldHistory = read->Block<IAPData>().IAPHistory;
    ASSERT_EQ(oldHistory.GetItems().size(), 1u);
    EXPECT_EQ(oldHistory.GetItems()[0].PurchaseCount, 0);
    EXPECT_TRUE(oldHistory.GetViewedOffers().empty());
    EXPECT_EQ(oldHistory.FirstLaunchUnixTime(), kNow);
    EXPECT_EQ(oldHistory.DepositsOnLvl, 0);
    EXPECT_FLOAT_EQ(oldHistory.Gross, 0.0f);

    Engine::Json legacy;
    IAPHistorySerializer().Serialize(&legacy, &h);
    EXPECT_TRUE(log->Contains("iaph.OnSerialize()"));
    EXPECT_EQ(Engine::ToJson(IAPHistorySerializer().Deserialize(legacy)), Engine::ToJson(h));
    EXPECT_TRUE(log->Contains("res.OnDeserialize()"));
}

namespace {

class PurchaseCountersTest : public StartedCoreFixture {};

}  // namespace

// The level windows' purchase sources count as purchases in a level: their catalogue price goes to Gross, and
// made in the level scene they count on the level; every other purchase counts before the level. A product
// bought in both scenes has an item per scene, and its count is the first item's.
TEST_F(PurchaseCountersTest, DepositsCountByPurchaseSourceAndScene) {
    IapController* iap = core->IapController();
    SceneLoader* loader = core->SceneLoader();
    auto product = std::make_unique<IAPProduct>();
    product->Key = "coins_big";
    product->PriceUSD = 9.99f;
    iap->ProductsStorage->AddSpecialOfferProduct(std::move(product));
    struct Case {
        const char* source;
        const char* scene;
        const char* key;
        int before, onLevel;
        float gross;
    };
    const Case cases[] = {
        {"bubble_main", SceneNames::kLevel, "coins_big", 0, 1, 9.99f},
        {"bubble_drakkar", SceneNames::kLevel, "coins_big", 0, 1, 9.99f},
        {"bubble_event", SceneNames::kLevel, "coins_big", 0, 1, 9.99f},
        {"bubble_market", SceneNames::kLevel, "coins_big", 0, 1, 9.99f},
        {"bubble_main", SceneNames::kIsland, "coins_big", 1, 0, 9.99f},
        {"bubble_main", SceneNames::kLevel, "not_in_catalogue", 0, 1, 0.0f},
        {"shop", SceneNames::kLevel, "coins_big", 1, 0, 0.0f},
        {"main_scene", SceneNames::kIsland, "coins_big", 1, 0, 0.0f},
        {"none", SceneNames::kIsland, "coins_big", 1, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " in " + c.scene + " of " + c.key);
        IAPHistory history;
        iap->CurrentSourceTypeID = c.source;
        loader->CurrentSceneName = c.scene;
        history.AddNewPurchase(c.key, 9.99f, 0, false);
        EXPECT_EQ(history.DepositsBeforeLevel, c.before);
        EXPECT_EQ(history.DepositsOnLvl, c.onLevel);
        EXPECT_FLOAT_EQ(history.Gross, c.gross);
        ASSERT_EQ(history.GetItems().size(), 1u);
        EXPECT_EQ(history.GetItems()[0].sceneName, c.scene);
    }

    IAPHistory history;
    loader->CurrentSceneName = SceneNames::kIsland;
    history.AddNewPurchase("coins_big", 2, kNow, 0);
    loader->CurrentSceneName = SceneNames::kLevel;
    history.AddNewPurchase("coins_big", 5, kNow, 0);
    ASSERT_EQ(history.GetItems().size(), 2u);
    const Product big{"coins_big", "coins_big", false, 0};
    EXPECT_EQ(history.GetProductPurchasesCount(&big), 2);
    EXPECT_EQ(history.GetProductPurchasesCount<Product>(nullptr), 0);
}

TEST_F(PurchaseCountersTest, APurchaseWithSaveWritesTheSaveAndOneWithoutDoesNot) {
    IAPHistory* history = core->StorageController()->IAPHistory();
    ForgetSaves();
    history->AddNewPurchase("coins_big", 9.99f, 0, false);
    EXPECT_FALSE(Saved());
    history->AddNewPurchase("coins_big", 9.99f, 0, true);
    EXPECT_TRUE(Saved());
}
