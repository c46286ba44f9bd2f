/*
 * Checks how special offers become packs, popups and a sale badge on the island. The fixture waits
 * for the start-up's offers, then most tests hand the controller a reply of their own through
 * Load, have a pack made through Pack, and read its child names, texts and visibility. Offers must
 * be loaded before they are looked up by id. Where a message matters, a log capture is opened
 * before the step that may write it. Frames are stepped by hand so that windows, timers and
 * removals can run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core.h"
#include "core/model/IAPHistory.h"
#include "economy/SpecialOfferSO.h"
#include "economy/SpecialOfferTemplates.h"
#include "economy/SpecialOffersController.h"
#include "economy/UICombinedSpecialOfferPopup.h"
#include "economy/UISaleNotification.h"
#include "economy/UISpecialOfferPopup.h"
#include "economy/UISpecialOfferReward.h"
#include "economy/UISpecialPack.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/IapController.h"
#include "store/UIPackBankPopup.h"
#include "support/BankSteps.h"
#include "support/IslandFixture.h"
#include "support/StoreListing.h"
#include "support/Windows.h"
#include "ui/UIAdvancedLayoutGroup.h"
#include "ui/UIElementPlacement.h"

namespace {

constexpr const char* kCell = "SpecialOfferReward_";

// A reply of these offer entries.
std::string Reply(const std::vector<std::string>& offers) {
    std::string text = R"({"data":{"segments":[],"list":[)";
    // The comma goes before each entry but the first, so one entry or many give a valid JSON list.
    for (std::size_t i = 0; i < offers.size(); ++i) text += (i ? "," : "") + offers[i];
    return TestSupport::ListOfferProducts(text + "]}}");
}

// A store offer of the asset with the members.
std::string Store(const std::string& id, const std::string& asset, const std::string& members) {
    // The members are pasted between two commas, so they must be at least one JSON member with no
    // comma at either end. The id also gives the product key: "welcome" is bought as
    // "welcome_key".
    return R"({"id":")" + id + R"(","type":"$","asset":")" + asset + R"(",)" + members +
           R"(,"productKey":{"key":")" + id + R"(_key","android":"com.norvanes.)" + id +
           R"(","$android":"4.99"}})";
}

// The names of the children of the object, template clones named without their "(Clone)".
std::vector<std::string> Children(const Engine::GameObject& object) {
    std::vector<std::string> names;
    for (int i = 0; i < object.transform().childCount(); ++i) {
        std::string name = object.transform().GetChild(i)->gameObject().name();
        // Cuts the name from the mark onwards, then drops the cell prefix only at the front:
        // "SpecialOfferReward_booster_windflow(Clone)" becomes "booster_windflow", while "plus"
        // stays as it is.
        if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
        if (name.starts_with(kCell)) name.erase(0, std::string(kCell).size());
        names.push_back(name);
    }
    return names;
}

std::size_t Lines(const Engine::LogCapture& log, const std::string& part) {
    // Counts log entries, not occurrences: an entry that holds the part twice still adds one.
    std::size_t count = 0;
    for (const Engine::LogEntry& entry : log.Entries())
        count += entry.message.find(part) != std::string::npos;
    return count;
}

std::string TextOf(const Engine::Ref<Engine::UI::Text>& text) {
    // A missing text element reads differently from an empty one, so a test that expects "" also
    // proves that the element exists.
    return text ? text->text() : "<none>";
}

}  // namespace

class OfferPackKindsTest : public IslandFixture {
protected:
    void SetUp() override {
        // An ASSERT inside a called function leaves only that function, so the wrapper is needed
        // to stop the set-up here as well.
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        offers = core->SpecialOffers();
        // The start-up's own reply (the shipped offers) comes before the tests' replies.
        ASSERT_TRUE(TestSupport::StepUntilNetwork(
            [&] { return offers->IsLoaded() && core->IapController()->IsInitialized(); }));
        bank = hud->GetWindow<UIPackBankPopup>();
        ASSERT_NE(bank, nullptr);
    }

    void Load(const std::vector<std::string>& entries) {
        ASSERT_TRUE(TestSupport::StepUntilStoreUp());
        // Hands the reply straight to the controller's handler as a successful one, with no
        // request; the step after it gives the controller a frame before the tests look offers up.
        offers->OnGotSpecialOffers(true, Reply(entries));
        TestSupport::Step();
    }
    SpecialOffer& Offer(const std::string& id) {
        // The id must belong to a loaded offer: the check reports an unknown one but does not stop
        // the dereference below.
        SpecialOffer* offer = offers->GetByKey(id);
        EXPECT_NE(offer, nullptr) << id;
        return *offer;
    }
    // The offer's pack in the island bank, of kind T.
    template <class T>
    T* Pack(const std::string& id) {
        SpecialOffer& offer = Offer(id);
        const auto settings = offers->GetSpecialOfferSO(offer);
        EXPECT_NE(settings, nullptr) << id;
        // The cast gives null when the offer's pack is of another kind, so a non-null result also
        // proves which class the asset led to.
        return settings ? dynamic_cast<T*>(settings->GetSpecialOfferPopup(offer)) : nullptr;
    }

    SpecialOffersController* offers = nullptr;
    UIPackBankPopup* bank = nullptr;
};

// The popup's cells: in layout mode each non-coins reward follows a separator (or none without them), in
// placement mode every reward sits at its position; a reward past the positions or without a template is
// not made, logged once for the pack.
TEST_F(OfferPackKindsTest, RewardCellsFollowThePopupsModes) {
    Load({Store("welcome", "offer_one_time",
                R"("location":"SOOneTime","purchase":"one-time","sublocation":"0,packs","percent":70,
                   "rewards":[{"id":"Coins","amount":1500},{"id":"BoosterNorvanesBolt","amount":1},
                              {"id":"BoosterDragonBreath","amount":2}])"),
          R"({"id":"barrel","type":"coins","asset":"offer_coins","sublocation":"0,packs","price":"600",
              "previousPrice":"1000","rewards":[{"id":"Coins","amount":50},{"id":"BoosterNorvanesBolt","amount":2},
              {"id":"RandomCoins","amount":5},{"id":"BoosterWindFlow","amount":3},{"id":"LivesRefill","amount":1},
              {"id":"OneLiveRefill","amount":1}]})"});
    auto* layout = Pack<UISpecialOfferPopup>("welcome");
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(layout->_rewardsLayourGroup, nullptr);
    // The coins reward makes no cell and no separator here, so three rewards give two pairs of
    // separator and cell.
    EXPECT_EQ(Children(layout->_rewardsLayourGroup->gameObject()),
              (std::vector<std::string>{"plus", "booster_norvanesbolt", "plus", "booster_dragonsbreath"}));

    // The same template without separators.
    Engine::GameObject* plain = Engine::Instantiate(SpecialOfferTemplates::kSpecialOfferPopup);
    auto* bare = plain->GetComponent<UISpecialOfferPopup>();
    // Must be cleared before the offer's Init below, which lays out the cells. The base window's
    // own Init runs first and is reached by the cast, as both share a name.
    bare->_usePlusPrefab = false;
    static_cast<UIBaseWindow*>(bare)->Init();
    bare->Init(Offer("welcome"), *offers->GetSpecialOfferSO(Offer("welcome")));
    EXPECT_EQ(Children(bare->_rewardsLayourGroup->gameObject()),
              (std::vector<std::string>{"booster_norvanesbolt", "booster_dragonsbreath"}));

    Engine::LogCapture log;
    auto* placed = Pack<UICoinsPackSpecialOffer>("barrel");
    ASSERT_NE(placed, nullptr);
    const auto& positions = placed->_rewardElementsPlacement->positions;
    ASSERT_EQ(positions.size(), 4u);
    // A reward's place in the list picks its position: RandomCoins, third, has no template and
    // leaves its position empty instead of moving WindFlow up. The fifth and sixth rewards fall
    // past the four positions and share one log line.
    const std::vector<std::vector<std::string>> expected{
        {"coins"}, {"booster_norvanesbolt"}, {}, {"booster_windflow"}};
    for (std::size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(Children(*positions[i]), expected[i]) << i;
    EXPECT_EQ(TextOf(placed->_coinsTextElement), "50");
    EXPECT_EQ(Lines(log, "has no cell template"), 1u);
    EXPECT_EQ(Lines(log, "more reward cells than placement positions"), 1u);
    // Opening and refreshing go over the same pack again, which must not log the surplus a second
    // time.
    placed->OpenWindow(Offer("barrel"), *offers->GetSpecialOfferSO(Offer("barrel")));
    placed->UpdateElements();
    EXPECT_EQ(Lines(log, "more reward cells than placement positions"), 1u) << "once per pack";
}

// A pack's boosters go to the boosters row and endless hearts to the time row, shown as minutes; the extra
// pictures are set up to the smaller count; a pack without a coins reward shows an empty coins text.
TEST_F(OfferPackKindsTest, ASpecialPackSortsItsRowsAndPictures) {
    Load({Store("captain", "offer_segmented_pack",
                R"("sublocation":"0,packs","rewards":[{"id":"Coins","amount":6000},
                   {"id":"BoosterDragonBreath","amount":3},{"id":"UnlimitedLives","amount":3600}])"),
          Store("bolts", "offer_segmented_pack",
                R"("sublocation":"0,packs","rewards":[{"id":"BoosterNorvanesBolt","amount":2}])")});
    auto* pack = Pack<UISpecialPack>("captain");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(Children(*pack->root_boosters), (std::vector<std::string>{"booster_dragonsbreath"}));
    EXPECT_EQ(Children(*pack->root_time), (std::vector<std::string>{"pack_unlimitedlives"}));
    const auto* hearts = pack->root_time->GetComponentInChildren<UISpecialOfferReward>();
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(TextOf(hearts->_rewardTextElement), UnlimitedLivesReward::GetLeftTime(3600));
    // Pins the text itself: the line above compares the cell with the same function and would pass
    // even if its wording were wrong.
    EXPECT_EQ(UnlimitedLivesReward::GetLeftTime(3600), "60 min");
    EXPECT_EQ(TextOf(pack->_coinsTextElement), "6000");
    EXPECT_EQ(TextOf(Pack<UISpecialPack>("bolts")->_coinsTextElement), "");

    // The pictures: as many as both lists hold.
    for (const std::vector<std::string>& sprites :
         {std::vector<std::string>{"HudHeartsIcon"}, std::vector<std::string>{"a", "b", "c"}}) {
        // A copy, so that changing the pictures leaves the settings held by the controller as they
        // were.
        SpecialOfferSO settings = *offers->GetSpecialOfferSO(Offer("captain"));
        settings.additionalImages = sprites;
        Engine::GameObject* object = Engine::Instantiate(SpecialOfferTemplates::kSpecialPack);
        auto* made = object->GetComponent<UISpecialPack>();
        static_cast<UIBaseWindow*>(made)->Init();
        made->Init(Offer("captain"), settings);
        // The template has two pictures. One sprite fills the first and leaves the second blank;
        // of three, "c" has no picture to go to.
        ASSERT_EQ(made->additionalImages.size(), 2u);
        EXPECT_EQ(made->additionalImages[0]->sprite(), sprites[0]);
        EXPECT_EQ(made->additionalImages[1]->sprite(), sprites.size() > 1 ? sprites[1] : "");
        Engine::Destroy(*object);
    }
}

// The countdown shows whole hours past a day; the popup's runs every frame, the page's each second (and once
// at its refresh); past the end it stays where it stood.
TEST_F(OfferPackKindsTest, CountdownsShowTheTimeLeftAtTheirPeriods) {
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {3725, "01:02:05"}, {25 * 3600, "25:00:00"}, {59, "00:00:59"}, {0, "00:00:00"}})
        EXPECT_EQ(SpecialOfferCells::Countdown(seconds), text) << seconds;

    // The clock is set before the offers load. Their end is in milliseconds, 1,800,000,100
    // seconds, which leaves 100 seconds or 00:01:40.
    clock->SetUnixSeconds(1'800'000'000);
    Load({Store("timed", "offer_one_time", R"("sublocation":"0,packs","end":1800000100000)"),
          Store("flash", "offer_flash_sale", R"("sublocation":"0,packs","end":1800000100000)")});
    auto* popup = Pack<UISpecialOfferPopup>("timed");
    auto* page = Pack<UISpecialOfferPack>("flash");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(popup->_timerElement->activeSelf());
    EXPECT_EQ(TextOf(page->_timerTextElement), "00:01:40") << "at once";
    TestSupport::Step();
    EXPECT_EQ(TextOf(popup->_timerTextElement), "00:01:40");

    // The clock jumps five seconds but only one frame passes. The popup reads the clock on that
    // frame and shows 95 seconds; the page waits for a second of frame time, which the two
    // half-second frames below supply.
    clock->AdvanceSeconds(5);
    TestSupport::Step();
    EXPECT_EQ(TextOf(popup->_timerTextElement), "00:01:35") << "each frame";
    EXPECT_EQ(TextOf(page->_timerTextElement), "00:01:40") << "not within its second";
    TestSupport::Step(0.5f, 2);
    EXPECT_EQ(TextOf(page->_timerTextElement), "00:01:35");

    // Now 105 seconds past the end. The three frames make 1.5 seconds, enough for either period,
    // and the popup must keep its last text rather than show zero or a negative time.
    clock->AdvanceSeconds(200);
    TestSupport::Step(0.5f, 3);
    EXPECT_EQ(TextOf(popup->_timerTextElement), "00:01:35") << "past the end, until it is marked expired";
}

// Only the banner the offer names shows; 0 and a banner past the template's show none (the latter logged
// once).
TEST_F(OfferPackKindsTest, APageShowsTheBannerItsOfferNames) {
    Load({Store("none", "offer_store_pack", R"("sublocation":"0,packs","promobanner":0)"),
          Store("second", "offer_store_pack", R"("sublocation":"0,packs","promobanner":2)"),
          Store("past", "offer_store_pack", R"("sublocation":"0,packs","promobanner":7)")});
    Engine::LogCapture log;
    // The number is used as the list's index, so banner 2 lights the last of three. Banner 0 means
    // none, although the list has an element 0; -1 matches no index.
    for (const auto& [id, shown] :
         std::vector<std::pair<std::string, int>>{{"none", -1}, {"second", 2}, {"past", -1}}) {
        auto* pack = Pack<UISpecialOfferPack>(id);
        ASSERT_NE(pack, nullptr);
        // A further refresh after the pack is made, so the single log line expected below also
        // shows that the message is not repeated.
        pack->UpdateElements();
        ASSERT_EQ(pack->_promoBanner.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pack->_promoBanner[i]->activeSelf(), i == shown) << id << " " << i;
    }
    EXPECT_EQ(Lines(log, "no promotional banner 7"), 1u);
}

// The bank's pages: opening puts each kept pack into its offer's container of the page as first child and
// starts its icon once; the close destroys the kept packs (their icons stop) and keeps the popups.
TEST_F(OfferPackKindsTest, PagesHoldTheKeptPacksUntilTheBankCloses) {
    // The captain names two places, separated by a semicolon, each as page and container. There is
    // one pack for both, so it has to move when the page changes.
    Load({Store("chest", "offer_store_pack", R"("sublocation":"0,packs","priority":2)"),
          Store("captain", "offer_segmented_pack", R"("sublocation":"0,packs;1,boosters","priority":1)"),
          Store("late", "offer_store_pack", R"("sublocation":"1,boosters")"),
          R"({"id":"barrel","type":"coins","asset":"offer_coins","sublocation":"0,packs","price":"600",
              "rewards":[{"id":"BoosterNorvanesBolt","amount":2}]})"});
    Engine::LogCapture log;
    bank->OpenWindow();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_TRUE(log.ContainsSubstring("[x] UIPackBankPopup >> opened: 4 offer packs on 2 pages"));
    Engine::Transform* packs = bank->Container(0, "packs");
    ASSERT_NE(packs, nullptr);
    // Each pack goes in as first child, so the last one placed stands in front: the chest is
    // placed first, then the captain. The barrel names this container too but is a popup, so it is
    // not among the children.
    EXPECT_EQ(Children(packs->gameObject()), (std::vector<std::string>{"captain", "chest"}));
    // A page's container stays empty until that page is opened.
    EXPECT_TRUE(Children(bank->Container(1, "boosters")->gameObject()).empty());
    auto* chest = packs->Find("chest")->gameObject().GetComponent<UISpecialOfferPack>();
    EXPECT_TRUE(chest->IsIconAnimating());
    EXPECT_GE(chest->group->alpha(), 1.0f);

    bank->OpenPage(1);
    EXPECT_EQ(Children(bank->Container(1, "boosters")->gameObject()),
              (std::vector<std::string>{"late", "captain", "Product"}))
        << "the packs before the page's boosters card";
    // The captain has left with the page change, while the chest, which names only page 0, stays
    // in its container.
    EXPECT_EQ(Children(packs->gameObject()), (std::vector<std::string>{"chest"}));

    // The reference turns false once its object is destroyed; the plain pointer would give no sign
    // and must not be used after the close.
    const Engine::Ref<UISpecialOfferPack> kept(chest);
    bank->CloseWindow();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(kept) << "destroyed with the bank's close";
    EXPECT_TRUE(bank->KeptPacks().empty());
    EXPECT_NE(bank->GetChildWindow<UICoinsPackSpecialOffer>("barrel"), nullptr) << "a popup stays";
    // Destroying the packs does not take their offers out of the bank's list.
    EXPECT_EQ(core->SpecialOffers()->BankOffers().size(), 4u);
}

// A one-time offer's popup opens over the bank (its refresh does not close it); its close leaves the bank and
// reports the close. A one-time offer bought since closes at its next refresh.
TEST_F(OfferPackKindsTest, AOneTimePopupShowsAndClosesOutOfTheBank) {
    Load({Store("welcome", "offer_one_time",
                R"("location":"SOOneTime","purchase":"one-time","sublocation":"0,packs","percent":70)")});
    ASSERT_TRUE(offers->ShowSpecialOffer(Offer("welcome")));
    TestSupport::Step(1.0f / 60, 30);
    auto* popup = bank->GetChildWindow<UISpecialOfferPopup>("welcome");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_TRUE(bank->IsWindowVisible());
    EXPECT_TRUE(offers->IsOfferWindowOpen());
    // Taken before the close, since the popup can only be tested through it afterwards.
    const Engine::Ref<UISpecialOfferPopup> open(popup);
    ASSERT_TRUE(TestSupport::Press(popup->gameObject(), "Close"));
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(open) << "removed from the bank";
    EXPECT_FALSE(offers->IsOfferWindowOpen());

    // The first popup was destroyed, so this makes a new one, and it has to be looked up again.
    ASSERT_TRUE(offers->ShowSpecialOffer(Offer("welcome")));
    TestSupport::Step();
    popup = bank->GetChildWindow<UISpecialOfferPopup>("welcome");
    ASSERT_NE(popup, nullptr);
    // Writes the purchase straight into the history under the key that Store built, without going
    // through the shop. The open popup finds out only at its refresh below.
    core->StorageController()->IAPHistory()->AddNewPurchase("welcome_key", 4.99f, 0, false);
    const Engine::Ref<UISpecialOfferPopup> bought(popup);
    popup->UpdateElements();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(bought) << "no longer on sale";
}

// A mini-pack cell shows its coins and its cells with separators between them, once also after a language
// switch; a sold-out mini pack's buy does nothing, another's records the source and buys.
TEST_F(OfferPackKindsTest, MiniPackCellsShowTheirRewardsAndBuyUnlessSoldOut) {
    Load({R"({"id":"minis","type":"group","asset":"offer_group","sublocation":"1,boosters","group":[
        {"type":"$","percent":"25","rewards":[{"id":"Coins","amount":100},{"id":"BoosterNorvanesBolt","amount":3},
         {"id":"BoosterWindFlow","amount":1}],
         "productKey":{"key":"mini_a","android":"com.norvanes.mini_a","$android":"0.99"}},
        {"type":"$","rewards":[{"id":"BoosterDragonBreath","amount":3}],
         "productKey":{"key":"mini_b","android":"com.norvanes.mini_b","$android":"0.99"}}]})"});
    auto* popup = Pack<UICombinedSpecialOfferPopup>("minis");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_elements.size(), 2u);
    UISpecialOfferElement& cell = *popup->_elements[0];
    EXPECT_EQ(TextOf(cell._coinsTextElement), "100");
    EXPECT_EQ(TextOf(cell._percentTextElement1), "25%");
    // Here separators stand only between cells, unlike the popup's layout, where one also comes
    // before the first. The coins appear in their own text and take no cell.
    const std::vector<std::string> cells{"booster_norvanesbolt", "plus", "booster_windflow"};
    EXPECT_EQ(Children(cell._layourGroup->gameObject()), cells);
    // The switch must replace the cells: adding a second set would make the list longer than these
    // three names.
    cell.OnLanguageSwitch();
    TestSupport::Step();
    EXPECT_EQ(Children(cell._layourGroup->gameObject()), cells) << "one set after a language switch";
    // A single cell has no neighbour and so gets no separator.
    EXPECT_EQ(Children(popup->_elements[1]->_layourGroup->gameObject()),
              (std::vector<std::string>{"booster_dragonsbreath"}));

    IapController& iap = *core->IapController();
    core->StorageController()->IAPHistory()->AddNewPurchase("mini_a", 0.99f, 0, false);
    // A marker value: if it is still there after the click, the buy stopped before it recorded a
    // source.
    iap.CurrentSourceTypeID = "none";
    cell.OnBuyButtonClick();
    EXPECT_EQ(iap.CurrentSourceTypeID, "none") << "sold out";
    popup->_elements[1]->OnBuyButtonClick();
    EXPECT_EQ(iap.CurrentSourceTypeID, "Location");
}

// A pack whose template is missing is not made: showing it fails and the bank skips it, logged.
TEST_F(OfferPackKindsTest, APackWithoutItsTemplateIsNotMade) {
    Load({R"({"id":"barrel","type":"coins","asset":"offer_coins","sublocation":"0,packs","price":"600",
              "rewards":[{"id":"BoosterNorvanesBolt","amount":2}]})",
          Store("chest", "offer_store_pack", R"("sublocation":"0,packs")")});
    // The template registry outlives this test, so the builder is kept and registered again below.
    // Only EXPECT checks stand in between, because an ASSERT would return early and leave the
    // template missing for later tests.
    auto build = Engine::Templates::Find(SpecialOfferTemplates::kCoinsPack);
    Engine::Templates::Unregister(SpecialOfferTemplates::kCoinsPack);
    Engine::LogCapture log;
    EXPECT_FALSE(offers->ShowSpecialOffer(Offer("barrel")));
    bank->OpenWindow();
    TestSupport::Step();
    Engine::Templates::Register(SpecialOfferTemplates::kCoinsPack, build);
    EXPECT_TRUE(log.ContainsSubstring("no pack template \"GameSpecialOfferPack\" for offer barrel"));
    std::vector<std::string> ids;
    for (const SpecialOffer* offer : offers->BankOffers()) ids.push_back(offer->Id);
    // The barrel is dropped from the bank's offers and the chest is kept, so one pack that cannot
    // be made does not hold back the rest.
    EXPECT_EQ(ids, (std::vector<std::string>{"chest"}));
    EXPECT_EQ(bank->GetChildWindow<UIBaseSpecialOfferPopup>("barrel"), nullptr);
}

// The HUD's sale badge holds one offer at a time with its percent; its tap hides it and shows the offer.
TEST_F(OfferPackKindsTest, TheSaleBadgeHoldsOneOfferAndItsTapShowsIt) {
    Load({Store("a", "offer_flash_sale", R"("sublocation":"0,packs","percent":30)"),
          Store("b", "offer_flash_sale", R"("sublocation":"0,packs")")});
    Engine::GameObject* object = Engine::GameObject::Create("Sale", &hud->transform());
    auto* badge = object->AddComponent<UISaleNotificationContainer>();
    badge->elementsRoot = object;
    // The badge keeps the elements it has hidden, so only active ones are listed, each as key and
    // percent. Offer b has no percent and reads "b:".
    const auto shown = [&] {
        std::vector<std::string> ids;
        for (const auto& [key, element] : badge->GetAllItems())
            if (element->gameObject().activeSelf())
                ids.push_back(key + ":" + TextOf(element->_percentTextElement));
        return ids;
    };
    badge->ShowNotification(Offer("a"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"a:30%"}));
    badge->ShowNotification(Offer("b"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"b:"}));
    // Showing an offer again after another must bring back its percent and still leave only one
    // element active.
    badge->ShowNotification(Offer("a"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"a:30%"}));
    badge->HideNotification();
    EXPECT_TRUE(shown().empty());

    badge->ShowNotification(Offer("a"));
    // The tap has to be on a's element, as the pack looked up below is a's.
    UISaleNotificationElement* element = badge->GetAllItems().begin()->second.Get();
    element->OnIconClick();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(element->gameObject().activeSelf());
    EXPECT_TRUE(bank->IsWindowVisible());
    auto* pack = bank->GetChildWindow<UISpecialOfferPack>("a");
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->IsWindowVisible());
}

// Every shipped offer makes its pack, with a template for each of its reward cells.
TEST_F(OfferPackKindsTest, EveryShippedOfferMakesItsWholePack) {
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return offers->IsLoaded(); }));
    // Load is not called here, so these are the shipped offers from the start-up. The count has to
    // follow any change to that list.
    ASSERT_EQ(offers->Offers().size(), 7u);
    // Opened after loading, so that only errors from making the packs are counted.
    Engine::LogCapture log;
    for (const auto& offer : offers->Offers()) {
        const auto settings = offers->GetSpecialOfferSO(*offer);
        ASSERT_NE(settings, nullptr) << offer->Id;
        EXPECT_NE(settings->GetSpecialOfferPopup(*offer), nullptr) << offer->Id;
    }
    // A reward without a cell template does not stop its pack from being made, so the non-null
    // check above would miss it and the log has to show it.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}
