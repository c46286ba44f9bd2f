/*
 * Gives a four-skin building a known price list and a balance of 500 coins, then tries to buy
 * single skins and checks the result, the skin's purchased flag, the balance and the recorded
 * analytics. The three tests cover a refusal, a free skin and a paid one. They share the fixture's
 * building and recorder, which are set up anew for each test, so no purchase carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IslandLayout.h"
#include "core/GameController.h"
#include "island/BuildingGameObject.h"
#include "support/AnalyticsRecorder.h"
#include "support/StartedCoreFixture.h"

namespace {

using Recorder = TestSupport::AnalyticsRecorder;

// Buying a building's skins with Core's coins.
class BuildingBuyTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        StartedCoreFixture::SetUp();
        analytics.OpenChannel();
        // Adds the difference, so the balance is 500 whatever the started game held; a start of
        // 120 gets 380.
        game->AddCurrency(500 - game->GetCoins(), SoftCurrencyType::Coins, "test", true);
        tent = IslandLayout::AddBuilding(nullptr, "Tent", 4);
        BuildingSettingsSpace::BuildingData data{"Tent", {}};
        // The step's number is the list's size before the push, so the prices land on skins 0, 1
        // and 2.
        for (const int price : {0, 0, 300})
            data.steps.push_back({static_cast<int>(data.steps.size()),
                                  BuildingSettingsSpace::Status::Unlocked,
                                  {price, "icon"}});
        data.steps.push_back({3, BuildingSettingsSpace::Status::Locked, {600, "icon"}});
        tent->ReadFromBuildingData(data);
        // Comes last, so that events from the coin grant and the building's setup don't count in
        // the tests' exact event lists.
        analytics.Clear();
    }
    // Only for skins that have an option, since the pointer is used unchecked; the tent's get
    // theirs from the data read in SetUp.
    bool Purchased(int skin) const { return tent->_skinsList[skin].data.GetSkinOption()->Purchased; }

    BuildingGameObject* tent = nullptr;
    Recorder analytics;
};

TEST_F(BuildingBuyTest, ARefusedPurchaseSpendsNothing) {
    tent->_skinsList[3].data.GetSkinOption()->Price = 600;
    EXPECT_FALSE(tent->BuyCustomiazation(tent->_skinsList[3])) << "short of coins";
    EXPECT_FALSE(Purchased(3));
    // Skin 2 costs 300 and 500 coins are held, so the building's type is what refuses this one.
    tent->buildingType = BuildingGameObject::BuildingType::Progressable;
    EXPECT_FALSE(tent->BuyCustomiazation(tent->_skinsList[2])) << "a progressable building";
    EXPECT_FALSE(Purchased(2));
    // This building never reads any building data, so its skins have no option. It is made
    // customizable to keep the type from being the reason for the refusal.
    BuildingGameObject* plain = IslandLayout::AddBuilding(nullptr, "Plain", 2);
    plain->buildingType = BuildingGameObject::BuildingType::Customizable;
    EXPECT_FALSE(plain->BuyCustomiazation(plain->_skinsList[1])) << "a skin without an option";
    EXPECT_TRUE(log->Contains("Building Plain: skin 1 has no option; it cannot be bought"));
    // Checked once after all three attempts, so a coin spent or an event sent by any of them fails
    // here.
    EXPECT_EQ(game->GetCoins(), 500);
    EXPECT_TRUE(analytics.Events().empty());
}

TEST_F(BuildingBuyTest, AFreeSkinIsBoughtWithoutReports) {
    EXPECT_TRUE(tent->BuyCustomiazation(tent->_skinsList[1]));
    EXPECT_TRUE(Purchased(1));
    EXPECT_EQ(game->GetCoins(), 500);
    EXPECT_TRUE(analytics.Events().empty());
}

TEST_F(BuildingBuyTest, APaidSkinSpendsItsPriceAndReportsThePurchase) {
    EXPECT_TRUE(tent->BuyCustomiazation(tent->_skinsList[2]));
    EXPECT_TRUE(Purchased(2));
    EXPECT_EQ(game->GetCoins(), 200);
    // Compares the whole list, so a missing, extra or reordered event fails.
    EXPECT_EQ(analytics.Names(),
              (std::vector<std::string>{"BackOffice/CurrencySpent", "DevToDev/CurrencySpent",
                                        "DevToDev/inAppPurchase", "BackOffice/EventsProductMovement"}));
    for (const char* sink : {"BackOffice", "DevToDev"}) {
        const auto spent = analytics.Find(sink, "CurrencySpent").at(0);
        EXPECT_EQ(Recorder::Int(spent, "CurrencyType"), 1);
        EXPECT_EQ(Recorder::Int(spent, "CurrencySpent"), 300);
        EXPECT_EQ(Recorder::Text(spent, "SourceTypeId"), "location");
        EXPECT_EQ(Recorder::Text(spent, "ItemId"), "Skin2");
        // The balance after the spend: 500 - 300 = 200.
        EXPECT_EQ(Recorder::Int(spent, "CurrencyBalance"), 200);
    }
    const auto purchase = analytics.Find("DevToDev", "inAppPurchase").at(0);
    EXPECT_EQ(Recorder::Text(purchase, "Id"), "Skin2");
    EXPECT_EQ(Recorder::Text(purchase, "Type"), "location");
    // Amount counts the skins bought, while the product movement below counts the coins, 300.
    EXPECT_EQ(Recorder::Int(purchase, "Amount"), 1);
    EXPECT_EQ(Recorder::Int(purchase, "Price"), 300);
    EXPECT_EQ(Recorder::Text(purchase, "Currency"), "Coins");
    const auto movement = analytics.Find("BackOffice", "EventsProductMovement").at(0);
    EXPECT_EQ(Recorder::Text(movement, "ProductType"), "coins");
    EXPECT_EQ(Recorder::Int(movement, "ProductAmount"), 300);
    EXPECT_EQ(Recorder::Int(movement, "ProductBalance"), 200);
    EXPECT_EQ(Recorder::Text(movement, "Action"), "spend");
    EXPECT_EQ(Recorder::Text(movement, "TriggerId"), "Skin2");
    EXPECT_EQ(Recorder::Text(movement, "TriggerSourceId"), "location");
}

}  // namespace
