#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/IIslandScene.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOffersController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "journal/UISpeedupSailingPopup.h"
#include "platform/Platform.h"
#include "store/IapController.h"
#include "store/UIOfferBankPopup.h"
#include "store/UIPackBankPopup.h"
#include "store/UIProduct.h"
#include "store/UIScrollRectBank.h"
#include "store/UIThanksForPurchasePopup.h"
#include "support/IslandFixture.h"
#include "support/StoreListing.h"
#include "support/Windows.h"
#include "ui/UIMainController.h"

namespace {

Platform::DesktopStore& Store() {
    return dynamic_cast<Platform::DesktopStore&>(Platform::StorePurchasing());
}

// The product keys of the cards of the page's container, in order.
std::vector<std::string> Cards(const UIPackBankPopup& bank, int page, const std::string& container) {
    std::vector<std::string> keys;
    for (const Engine::Ref<UIProductsContainer>& coins : bank.Pages()[page].coinsContainer)
        if (coins->gameObject().name() == container)
            for (const Engine::Ref<UIProduct>& card : coins->GetProducts())
                keys.push_back(card->Origin()->Key);
    return keys;
}

const UIProduct* Card(const UIPackBankPopup& bank, int page, const std::string& key) {
    for (const Engine::Ref<UIProductsContainer>& coins : bank.Pages()[page].coinsContainer)
        for (const Engine::Ref<UIProduct>& card : coins->GetProducts())
            if (card->Origin()->Key == key) return card.Get();
    return nullptr;
}

}  // namespace

class BankTest : public IslandFixture {
protected:
    void ReachIslandWithStore() {
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        ASSERT_TRUE(TestSupport::StepUntilNetwork(
            [&] { return core->SpecialOffers()->IsLoaded() && core->IapController()->IsInitialized(); }));
        bank = hud->GetWindow<UIPackBankPopup>();
        ASSERT_NE(bank, nullptr);
    }

    UIPackBankPopup* bank = nullptr;
};

// A bank opened while the store is not up shows nothing and starts the store again; once it is up the bank
// opens on page 0 with the counter at the player's coins and the HUD hidden. Its close gives the HUD back,
// runs the close callback once and clears the purchase source.
TEST_F(BankTest, OpensOnceTheStoreIsUpAndClosesOnce) {
    Store().failNextStart = true;
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    TestSupport::Step(1.0f / 60, 30);
    ASSERT_FALSE(core->IapController()->IsInitialized());
    bank = hud->GetWindow<UIPackBankPopup>();
    int closes = 0;
    bank->OpenWindow([&closes] { ++closes; });
    EXPECT_FALSE(bank->IsWindowVisible());
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return core->IapController()->IsInitialized(); }));

    core->GameController()->AddCoins(12345 - core->GameController()->GetCoins(), "test", true, true);
    std::vector<bool> bottom;
    const Engine::Subscription shown =
        hud->handlers.bottomShown.Subscribe([&bottom](bool visible) { bottom.push_back(visible); });
    bank->OpenWindow([&closes] { closes += 10; });
    EXPECT_TRUE(bank->IsWindowVisible());
    EXPECT_EQ(bank->CoinsValue(), 12345);
    EXPECT_EQ(bank->coins->text(), "12 345");
    EXPECT_TRUE(bank->Pages()[0].root->activeSelf());
    EXPECT_FALSE(bank->Pages()[1].root->activeSelf());
    EXPECT_TRUE(bank->LookMore()->activeSelf());
    core->IapController()->CurrentSourceTypeID = "main_scene";

    bank->CloseWindow();
    bank->CloseWindow();
    hud->handlers.bottomShown.Unsubscribe(shown);
    EXPECT_EQ(closes, 10) << "the later callback, once";
    EXPECT_EQ(bottom, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(core->IapController()->CurrentSourceTypeID, "");
}

// Page 0 holds the coins products; look more opens page 1 with the product named for page 1 only, and
// hides itself. The cards show their coins in groups of three and their prices.
TEST_F(BankTest, LookMoreOpensThePageOfTheBoosters) {
    ASSERT_NO_FATAL_FAILURE(ReachIslandWithStore());
    bank->OpenWindow();
    const std::vector<std::string> coins{"coins_pack_1", "coins_pack_2", "coins_pack_3",
                                         "coins_pack_4", "coins_pack_5", "coins_pack_6"};
    EXPECT_EQ(Cards(*bank, 0, "coins"), coins);
    const UIProduct* card = Card(*bank, 0, "coins_pack_1");
    ASSERT_NE(card, nullptr);
    const IAPProduct& product = *card->Origin();
    EXPECT_EQ(card->coinsTextElement->text(), UIProductBase::CoinsText(product.GetTotalCoinsValue()));
    EXPECT_EQ(card->priceTextElement->text(), UIProductBase::PriceText(product));
    EXPECT_TRUE(card->priceTextElement->gameObject().activeSelf());
    EXPECT_EQ(card->iconImage->sprite(), "coins_pack_1");

    ASSERT_TRUE(TestSupport::Press(bank->gameObject(), "LookMore"));
    EXPECT_EQ(bank->CurrentPage(), 1);
    EXPECT_FALSE(bank->Pages()[0].root->activeSelf());
    EXPECT_TRUE(bank->Pages()[1].root->activeSelf());
    EXPECT_FALSE(bank->LookMore()->activeSelf());
    EXPECT_EQ(Cards(*bank, 1, "coins"), coins);
    EXPECT_EQ(Cards(*bank, 1, "boosters"), (std::vector<std::string>{"boosters_pack_1"}));
    bank->CloseWindow();
    bank->OpenWindow();
    EXPECT_EQ(Cards(*bank, 0, "coins"), coins) << "filled once";
    EXPECT_TRUE(bank->Pages()[0].root->activeSelf());
    EXPECT_FALSE(bank->Pages()[1].root->activeSelf());
}

TEST(BankCounterTest, TheCountTakesLongerForLargeGains) {
    const struct {
        int from, to;
        float seconds;
    } cases[] = {
        {1000, 21000, 0.5f}, {0, 49999, 0.5f}, {0, 50000, 2.0f}, {0, 200000, 2.0f}, {5000, 2000, 0.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(UIPackBankPopup::CoinsAnimationDuration(c.from, c.to), c.seconds)
            << c.from << "→" << c.to;
}

// The counter eases from what it shows to the new coins: a gain of 20000 is there after 0.5 s, one of 60000
// only after 2 s; a drop counts down in 0.5 s.
TEST_F(BankTest, TheCounterCountsToEachChange) {
    ASSERT_NO_FATAL_FAILURE(ReachIslandWithStore());
    GameController* game = core->GameController();
    bank->OpenWindow();
    const int start = game->GetCoins();
    game->AddCoins(20000, "test", true, false);
    TestSupport::Step(0.1f, 2);
    EXPECT_GT(bank->CoinsValue(), start);
    EXPECT_LT(bank->CoinsValue(), start + 20000);
    TestSupport::Step(0.1f, 4);
    EXPECT_EQ(bank->CoinsValue(), start + 20000);

    game->AddCoins(60000, "test", true, false);
    TestSupport::Step(0.1f, 10);
    EXPECT_LT(bank->CoinsValue(), start + 80000) << "still counting after 1 s";
    TestSupport::Step(0.1f, 11);
    EXPECT_EQ(bank->CoinsValue(), start + 80000);
    EXPECT_EQ(bank->coins->text(), UIProductBase::CoinsText(start + 80000));

    game->AddCoins(-3000, "test", true, false);
    TestSupport::Step(0.1f, 6);
    EXPECT_EQ(bank->CoinsValue(), start + 77000);

    bank->CloseWindow();
    game->AddCoins(100, "test", true, false);
    TestSupport::Step(0.1f, 25);
    EXPECT_EQ(bank->CoinsValue(), start + 77000) << "not counted while closed";
}

// Over the open journal the bank closes the journal and the drakkar's speed-up popup, holds the island's
// camera and, at its close, opens the journal again on the same tab.
TEST_F(BankTest, OverTheJournalItGivesTheTabBack) {
    ASSERT_NO_FATAL_FAILURE(ReachIslandWithStore());
    hud->handlers.openJournalTab(4);
    TestSupport::Step(1.0f / 60, 30);
    ASSERT_EQ(hud->handlers.journalTab(), 4);
    UIBaseWindow* journal = hud->handlers.journal();
    auto* speedUp = hud->GetWindow<UISpeedupSailingPopup>();
    ASSERT_NE(speedUp, nullptr);
    const Engine::Ref<UIBaseWindow> speedUpRef(speedUp);
    speedUp->OpenWindow();
    TestSupport::Step(1.0f / 60, 30);
    IIslandScene* island = core->Service<IIslandScene>();
    island->SetCameraFrozen(false);
    bank->OpenWindow();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(journal->IsWindowVisible());
    EXPECT_TRUE(!speedUpRef || !speedUpRef->IsWindowVisible());
    EXPECT_TRUE(island->IsCameraFrozen());
    EXPECT_EQ(bank->lastActiveJournalTab, 4);
    bank->CloseWindow();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_TRUE(journal->IsWindowVisible());
    EXPECT_EQ(hud->handlers.journalTab(), 4);
    EXPECT_EQ(bank->lastActiveJournalTab, 0);
}

// A bank offer of 25 % for a product turns its card into a discount card, which buys the offer's product;
// cards made before the offer began show it at the next opening.
TEST_F(BankTest, ADiscountCardBuysTheOffersProduct) {
    ASSERT_NO_FATAL_FAILURE(ReachIslandWithStore());
    bank->OpenWindow();
    bank->CloseWindow();
    SpecialOffersController* offers = core->SpecialOffers();
    offers->OnGotSpecialOffers(true, TestSupport::ListOfferProducts(R"({"data":{"segments":[],"list":[
        {"id":"cheap","type":"$","asset":"offer_store_pack","sublocation":"0,packs","percent":25,
         "productKey":{"key":"cheap_key","android":"com.norvanes.cheap","$android":"1.49"},
         "previousProductKey":{"key":"coins_pack_1"}}]}})"));
    TestSupport::Step();
    SpecialOffer* offer = offers->GetByKey("cheap");
    ASSERT_NE(offer, nullptr);
    offer->LocationFlags = SpecialOfferLocation::Bank;
    ASSERT_NE(offers->GetBankSpecialOffer("coins_pack_1"), nullptr);

    bank->OpenWindow();
    const UIProduct* card = Card(*bank, 0, "coins_pack_1");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->_productDiscount->gameObject().activeSelf());
    EXPECT_EQ(card->_productDiscount->_discountTextElement->text(), "-25%");
    EXPECT_FALSE(card->_productDiscount->_oldPriceTextElement->text().empty());
    EXPECT_FALSE(card->_productDiscount->_newPriceTextElement->text().empty());
    EXPECT_FALSE(card->priceTextElement->gameObject().activeSelf());
    EXPECT_FALSE(Card(*bank, 0, "coins_pack_2")->_productDiscount->gameObject().activeSelf());

    Store().purchases.clear();
    const_cast<UIProduct*>(card)->OnButtonClick();
    EXPECT_EQ(Store().purchases, (std::vector<std::string>{"com.norvanes.cheap"}));
    EXPECT_TRUE(bank->IsWindowVisible()) << "the bank stays open during the purchase";
}

// The thanks popup closes the bank and closes itself 20 s after it opened on real time, also while the
// game's time stands still.
TEST_F(BankTest, TheThanksPopupClosesItselfAfterTwentySeconds) {
    ASSERT_NO_FATAL_FAILURE(ReachIslandWithStore());
    bank->OpenWindow();
    Engine::Time::SetTimeScale(0);
    core->IapController()->ShowThankForPurchaseWindow();
    auto* thanks = UIMainController::Instance()->GetWindow<UIThanksForPurchasePopup>();
    ASSERT_NE(thanks, nullptr);
    TestSupport::Step(1.0f, 2);
    EXPECT_FALSE(bank->IsWindowVisible());
    EXPECT_TRUE(thanks->IsWindowVisible());
    TestSupport::Step(1.0f, 17);
    EXPECT_TRUE(thanks->IsWindowVisible());
    TestSupport::Step(1.0f, 2);
    EXPECT_FALSE(thanks->IsWindowVisible());
    Engine::Time::SetTimeScale(1);
}

// The tabbed bank shows the coins cards and the boosters' pack cards as pages with a tab each (no offers' tab
// without an offer's pack); a tab glides to its page and lights its marker alone, and Close closes it.
TEST_F(BankTest, TheTabbedBankShowsItsPagesByTheirTabs) {
    ASSERT_NO_FATAL_FAILURE(ReachIslandWithStore());
    SpecialOffersController* offers = core->SpecialOffers();
    offers->OnGotSpecialOffers(true, TestSupport::ListOfferProducts(R"({"data":{"segments":[],"list":[
        {"id":"boost","type":"$","asset":"offer_store_pack","sublocation":"0,packs",
         "productKey":{"key":"boost_key","android":"com.norvanes.boost","$android":"2.99"}}]}})"));
    TestSupport::Step();
    SpecialOffer* offer = offers->GetByKey("boost");
    ASSERT_NE(offer, nullptr);
    offer->LocationFlags = SpecialOfferLocation::BankBoosters;
    auto* tabbed = hud->GetWindow<UIOfferBankPopup>();
    ASSERT_NE(tabbed, nullptr);
    tabbed->OpenWindow();
    TestSupport::Step(1.0f / 60, 30);
    ASSERT_TRUE(tabbed->IsWindowVisible());

    std::vector<std::string> coins;
    for (const Engine::Ref<UIProduct>& card : tabbed->productsContainer->GetProducts())
        coins.push_back(card->Origin()->Key);
    EXPECT_EQ(coins, (std::vector<std::string>{"coins_pack_1", "coins_pack_2", "coins_pack_3", "coins_pack_4",
                                               "coins_pack_5", "coins_pack_6"}));
    ASSERT_EQ(tabbed->packsContainer->Count(), 1);
    const auto* pack = tabbed->packsContainer->gameObject().GetComponentInChildren<UIPack>();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->priceTextElement->text(), UIProductBase::PriceText(*pack->Origin()));
    EXPECT_EQ(tabbed->scrollRect->GetSize(), 2);
    EXPECT_FALSE(tabbed->offersTabButton->activeSelf());
    EXPECT_TRUE(tabbed->packsTabButton->activeSelf());
    EXPECT_TRUE(tabbed->coinsTabButton->activeSelf());
    const auto alpha = [&](int marker) { return tabbed->scrollRect->tabs[marker]->color().a; };
    EXPECT_FLOAT_EQ(alpha(1), 1) << "the packs page first";
    EXPECT_FLOAT_EQ(alpha(0), 0);

    ASSERT_TRUE(TestSupport::Press(tabbed->gameObject(), "CoinsTab"));
    TestSupport::Step(1.0f / 60, 180);
    EXPECT_EQ(tabbed->scrollRect->Current(), 1);
    EXPECT_NEAR(alpha(0), 1, 0.01f);
    EXPECT_NEAR(alpha(1), 0, 0.01f);
    ASSERT_TRUE(TestSupport::Press(tabbed->gameObject(), "Close"));
    EXPECT_FALSE(tabbed->IsWindowVisible());
}
