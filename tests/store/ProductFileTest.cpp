/*
 * Feeds product files as JSON text to IAPProductsStorage::ReadProductFile and checks what they
 * became through the bank list and the lookup by key. Good entries turn into products in file
 * order, a key keeps its first product, and bad entries or rewards are left out with a line in the
 * log. Offers come in through AddSpecialOfferProduct and share the keys but not the bank. The last
 * test reads the shipped file and matches it with the desktop store's listing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Resources.h"
#include "store/IAPProduct.h"
#include "support/StorageFixture.h"

namespace {

class ProductFileTest : public StorageFixture {};

// The storage hands out base pointers, while the tests read the store keys through the derived
// type; a product of another type fails the check here.
IAPMobileProduct& Mobile(IAPProduct* product) {
    EXPECT_NE(dynamic_cast<IAPMobileProduct*>(product), nullptr);
    return *dynamic_cast<IAPMobileProduct*>(product);
}

TEST_F(ProductFileTest, EntriesBecomeBankProductsInFileOrderAndTheFirstOfAKeyStays) {
    IAPProductsStorage storage;
    // PageContainer holds pairs of page number and container name, split by semicolons:
    // "1,coins;3,boosters" gives {1: coins, 3: boosters}. A reward's amount may be a number or a
    // number in quotes, as the "2" here.
    storage.ReadProductFile(R"({"ProductsData":[
        {"productKey":"b","rewards":[{"id":"Coins","amount":500},{"id":"boosterwindflow","amount":"2"}],
         "price":4.99,"PageContainer":"1,coins;3,boosters","gpProductId":"gp.b","iosProductId":"ios.b",
         "productType":"subscription"},
        {"productKey":"a","PageContainer":"1,first;1,second; 2 , spaced ;x,bad;4","productType":"odd"},
        {"productKey":"b","price":99}]})");
    ASSERT_EQ(storage.GetBankProducts().size(), 2u);
    IAPMobileProduct& b = Mobile(storage.GetBankProducts()[0]);
    EXPECT_EQ(b.Key, "b");
    EXPECT_EQ(b.HistoryKey, "b");
    EXPECT_EQ(b.RewardsList,
              (std::vector<ProductReward>{{RewardType::Coins, 500}, {RewardType::BoosterWindFlow, 2}}));
    // Just the Coins reward counts: the two boosters add nothing to the 500.
    EXPECT_EQ(b.GetTotalCoinsValue(), 500);
    EXPECT_FLOAT_EQ(b.PriceUSD, 4.99f);
    EXPECT_EQ(b.PageContainers, (std::map<int, std::string>{{1, "coins"}, {3, "boosters"}}));
    EXPECT_EQ(b.GPKey, "gp.b");
    EXPECT_EQ(b.IOSKey, "ios.b");
    EXPECT_EQ(b.ProductType, Platform::ProductType::Subscription);
    EXPECT_EQ(b.OfferVersion, 0);
    EXPECT_FALSE(b.IsOfferProduct);
    EXPECT_EQ(storage.GetItemByProductKey("b"), &b) << "a key listed twice keeps its first product";
    EXPECT_FLOAT_EQ(storage.GetItemByProductKey("b")->PriceUSD, 4.99f);
    EXPECT_TRUE(log->ContainsSubstring("b is listed twice"));

    IAPMobileProduct& a = Mobile(storage.GetBankProducts()[1]);
    // Of "1,first;1,second; 2 , spaced ;x,bad;4" the first name for page 1 stays, the spaces
    // around 2 and its name are trimmed, and the last two parts fall out, one for having no number
    // and the other for having no name.
    EXPECT_EQ(a.PageContainers, (std::map<int, std::string>{{1, "first"}, {2, "spaced"}}));
    EXPECT_EQ(a.ProductType, Platform::ProductType::Consumable);
    EXPECT_EQ(a.GetTotalCoinsValue(), 0);
    EXPECT_TRUE(storage.GetNewBankProducts().empty());
}

TEST_F(ProductFileTest, AnOfferKeepsAKeyTheFileTookAndAddsNothingToTheBank) {
    IAPProductsStorage storage;
    storage.ReadProductFile(R"({"ProductsData":[{"productKey":"coins","price":1.99}]})");
    auto same = std::make_unique<IAPMobileProduct>();
    same->Key = "coins";
    same->PriceUSD = 50;
    // The refused product carries a price of 50, so the 1.99 read below shows that the first one
    // was left untouched.
    EXPECT_FALSE(storage.AddSpecialOfferProduct(std::move(same)));
    auto offer = std::make_unique<IAPMobileProduct>();
    offer->Key = "offer";
    EXPECT_TRUE(storage.AddSpecialOfferProduct(std::move(offer)));
    EXPECT_FLOAT_EQ(storage.GetItemByProductKey("coins")->PriceUSD, 1.99f);
    EXPECT_NE(storage.GetItemByProductKey("offer"), nullptr);
    EXPECT_EQ(storage.GetBankProducts().size(), 1u);
    EXPECT_EQ(storage.GetProducts().size(), 2u);
    EXPECT_EQ(storage.GetItemByProductKey("gone"), nullptr);
}

TEST_F(ProductFileTest, BadEntriesAreSkippedByNameAndABadFileGivesAnEmptyBank) {
    IAPProductsStorage storage;
    storage.ReadProductFile(R"({"ProductsData":[
        {"price":1},
        {"productKey":"","price":1},
        7,
        {"productKey":"kept","rewards":[{"id":"Gems","amount":1},{"id":"Coins","amount":2.5},
                                         {"id":"Coins","amount":-1},{"id":"Coins","amount":"x"},
                                         {"id":"Coins"},{"id":"Lives","amount":3}]}]})");
    ASSERT_EQ(storage.GetBankProducts().size(), 1u);
    // Of six rewards one is left: Gems is no known id, 2.5 is not whole, -1 is negative, "x" is no
    // number and one has no amount. A bad reward costs the product nothing but that reward.
    EXPECT_EQ(storage.GetBankProducts()[0]->RewardsList,
              (std::vector<ProductReward>{{RewardType::Lives, 3}}));
    EXPECT_TRUE(log->ContainsSubstring("a product without a \"productKey\" is left out"));
    EXPECT_TRUE(log->ContainsSubstring("kept: the reward \"Gems\""));

    // Unfinished JSON, a root that is a list, ProductsData as an object and ProductsData missing:
    // the reader must come back with an empty bank and not throw.
    for (const char* bad : {"", "{", "[]", R"({"ProductsData":{}})", R"({"other":[]})"}) {
        IAPProductsStorage empty;
        empty.ReadProductFile(bad);
        EXPECT_TRUE(empty.GetBankProducts().empty()) << bad;
    }
}

TEST_F(ProductFileTest, TheShippedFileListsTheBankAndTheDesktopStoreSellsItInEuros) {
    const auto file = Engine::Resources::Load<Engine::TextAsset>("StoreProductsData");
    ASSERT_NE(file, nullptr);
    IAPProductsStorage storage;
    storage.ReadProductFile(file->Text());
    std::vector<std::string> keys;
    for (const IAPProduct* product : storage.GetBankProducts()) keys.push_back(product->Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"coins_pack_1", "coins_pack_2", "coins_pack_3", "coins_pack_4",
                                              "coins_pack_5", "coins_pack_6", "boosters_pack_1"}));
    EXPECT_EQ(storage.GetItemByProductKey("coins_pack_1")->GetTotalCoinsValue(), 1000);
    EXPECT_EQ(storage.GetItemByProductKey("coins_pack_6")->GetTotalCoinsValue(), 75000);
    EXPECT_FLOAT_EQ(storage.GetItemByProductKey("coins_pack_6")->PriceUSD, 99.99f);
    const IAPProduct* boosters = storage.GetItemByProductKey("boosters_pack_1");
    EXPECT_EQ(boosters->RewardsList.size(), 4u);
    EXPECT_EQ(boosters->PageContainers, (std::map<int, std::string>{{1, "boosters"}}));
    // One product may sit in several containers: this pack has one on page 0 and one on page 1.
    EXPECT_EQ(storage.GetItemByProductKey("coins_pack_1")->PageContainers,
              (std::map<int, std::string>{{0, "coins"}, {1, "coins"}}));
    const Platform::DesktopStore store;
    for (const IAPProduct* product : storage.GetBankProducts()) {
        // The desktop store's listing is keyed by GPKey, not by the product's own Key. The
        // const_cast is there because Mobile takes a non-const pointer; the product is just read.
        const auto listed = store.listing.find(Mobile(const_cast<IAPProduct*>(product)).GPKey);
        ASSERT_NE(listed, store.listing.end()) << product->Key;
        EXPECT_EQ(listed->second.second, "EUR");
    }
}

}  // namespace
