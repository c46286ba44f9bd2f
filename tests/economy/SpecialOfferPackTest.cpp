#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "core/Core.h"
#include "core/model/IAPHistory.h"
#include "economy/SpecialOffersController.h"
#include "economy/UIBaseSpecialOfferPopup.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "store/IapController.h"
#include "store/UIPackBankPopup.h"
#include "support/IslandFixture.h"
#include "support/StoreListing.h"
#include "support/Windows.h"

class SpecialOfferPackTest : public IslandFixture {
protected:
    // Taps the button of that name below the object where it shows, through the pointer, as a player does.
    static void Tap(Engine::GameObject& root, const std::string& name) {
        for (const Engine::UI::Button* button : root.GetComponentsInChildren<Engine::UI::Button>())
            if (button->gameObject().name() == name) {
                const Engine::Vector2 at =
                    Engine::UI::RectTransformUtility::ScreenRect(button->gameObject().transform()).center();
                Engine::Input::InjectPointerDown(at);
                TestSupport::Step();
                Engine::Input::InjectPointerUp(at);
                TestSupport::Step(1.0f / 60, 3);
                return;
            }
        ADD_FAILURE() << "no button " << name;
    }
};

// The pack is made on the island's bank when it is shown, the HUD's bottom hidden while the bank opens: it
// opens on the bank's first page with its texts and goes with the bank's close.
TEST_F(SpecialOfferPackTest, AShownPackOpensOnTheBanksPageAndGoesWithItsClose) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    SpecialOffersController* offers = core->SpecialOffers();
    // The start-up's own reply (the shipped offers) comes before the test's.
    ASSERT_TRUE(TestSupport::StepUntilNetwork(
        [&] { return offers->IsLoaded() && core->IapController()->IsInitialized(); }));
    offers->OnGotSpecialOffers(true, TestSupport::ListOfferProducts(R"({"data":{"segments":[],"list":[
        {"id":"pack","type":"$","asset":"offer_store_pack","sublocation":"0,packs","percent":30,
        "productKey":{"key":"pack_key","android":"com.norvanes.pack","$android":"4.99"}}]}})"));
    TestSupport::Step();
    SpecialOffer* offer = offers->GetByKey("pack");
    ASSERT_NE(offer, nullptr);
    Engine::LogCapture log;
    std::vector<bool> bottom;
    const Engine::Subscription shown =
        hud->handlers.bottomShown.Subscribe([&bottom](bool visible) { bottom.push_back(visible); });
    ASSERT_TRUE(offers->ShowSpecialOffer(*offer));
    hud->handlers.bottomShown.Unsubscribe(shown);
    // The pack hides the bottom, the bank the whole HUD, and the pack shows the bottom again.
    EXPECT_EQ(bottom, (std::vector<bool>{false, false, true}));
    TestSupport::Step(1.0f / 60, 60);

    auto* bank = hud->GetWindow<UIPackBankPopup>();
    ASSERT_NE(bank, nullptr);
    EXPECT_TRUE(bank->IsWindowVisible());
    Engine::Transform* object = bank->Container(0, "packs")->Find("pack");
    ASSERT_NE(object, nullptr);
    auto* pack = object->gameObject().GetComponent<UIBaseSpecialOfferPopup>();
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(pack->group, nullptr);
    EXPECT_GE(pack->group->alpha(), 1.0f);
    EXPECT_FALSE(pack->IsWindowCompletelyClosed());
    bool titled = false;
    for (const Engine::UI::Text* text : object->gameObject().GetComponentsInChildren<Engine::UI::Text>())
        titled = titled || (text->gameObject().name() == "Title" && !text->text().empty());
    EXPECT_TRUE(titled);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);

    const Engine::Ref<UIBaseSpecialOfferPopup> kept(pack);
    ASSERT_TRUE(TestSupport::Press(bank->gameObject(), "Close"));
    TestSupport::Step(1.0f / 60, 60);
    EXPECT_FALSE(kept);
}

// The automatic popup's view is kept in the save: once the game went to the background and starts again on
// that save, the timed offer it opened does not open by itself again, though it is still on sale.
TEST_F(SpecialOfferPackTest, AViewedTimedOfferStaysShutAcrossARestart) {
    std::ofstream(Served() / "server/offers.json", std::ios::trunc) << R"({"segments":[],"list":[
        {"id":"flash","type":"$","asset":"offer_flash_sale","sublocation":"0,packs","percent":60,"endsIn":7200,
         "productKey":{"key":"offer_flash","android":"com.norvanes.offer.flash_sale","$android":"2.99"}}]})";
    // The game on the folder's save up to the island, with the offers answered and the store's prices.
    const auto start = [&] {
        server = std::make_unique<TestSupport::ContentServer>(Served());
        ASSERT_TRUE(server->StartAndUse());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return core->IapController()->IsInitialized(); }));
        TestSupport::Step(1.0f / 60, 60);
    };
    ASSERT_NO_FATAL_FAILURE(start());
    SpecialOffer* offer = core->SpecialOffers()->GetByKey("flash");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(core->StorageController()->IAPHistory()->IsOfferViewed(*offer));
    EXPECT_NE(hud->GetWindow<UIPackBankPopup>()->Container(0, "packs")->Find("flash"), nullptr)
        << "it opened";
    Engine::Application::SetPaused(true);  // the player leaves the game; it is killed in the background

    Engine::Application::Reset();
    Game::RegisterScenes();
    ASSERT_NO_FATAL_FAILURE(start());
    offer = core->SpecialOffers()->GetByKey("flash");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->IsAvailableOnLocation(SpecialOfferLocation::BankPack));
    EXPECT_TRUE(core->StorageController()->IAPHistory()->IsOfferViewed(*offer));
    EXPECT_FALSE(hud->GetWindow<UIPackBankPopup>()->IsWindowVisible());
    EXPECT_FALSE(core->SpecialOffers()->TryShowRandomSpecialOfferOnLocation());
}

// The pack lays itself out over the bank, so that a tap where its buy or close button shows reaches that
// button: the buy spends the coins and grants the rewards, the close closes the pack.
TEST_F(SpecialOfferPackTest, TheTapsOfAPlayerReachThePacksButtons) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    SpecialOffersController* offers = core->SpecialOffers();
    // The start-up's own reply (the shipped offers) comes before the test's.
    ASSERT_TRUE(TestSupport::StepUntilNetwork(
        [&] { return offers->IsLoaded() && core->IapController()->IsInitialized(); }));
    offers->OnGotSpecialOffers(true, R"({"data":{"segments":[],"list":[{"id":"barrel","type":"coins",
        "asset":"offer_coins","sublocation":"0,packs","percent":50,"price":"100","previousPrice":"200",
        "rewards":[{"id":"BoosterNorvanesBolt","amount":2}]}]}})");
    TestSupport::Step();
    SpecialOffer* offer = offers->GetByKey("barrel");
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offers->ShowSpecialOffer(*offer));
    TestSupport::Step(1.0f / 60, 60);
    Engine::Transform* object = hud->GetWindow<UIPackBankPopup>()->transform().Find("Packs/barrel");
    ASSERT_NE(object, nullptr);
    const int coins = progress->Coins(), bolts = progress->GetBooster(BoosterType::NorvanesBolt);

    Tap(object->gameObject(), "Buy");
    EXPECT_EQ(progress->Coins(), coins - 100);
    EXPECT_EQ(progress->GetBooster(BoosterType::NorvanesBolt), bolts + 2);
    Tap(object->gameObject(), "Close");
    TestSupport::Step(1.0f / 60, 60);
    EXPECT_TRUE(object->gameObject().GetComponent<UIBaseSpecialOfferPopup>()->IsWindowCompletelyClosed());
}
