/*
 * Feeds hand-written JSON replies to the offers controller of a started core and checks what
 * becomes of them: parsing, availability, prices, popups, expiry and purchases. A reply makes its
 * offers at once, but store products become available only after a further step, in which the
 * desktop store answers; Load does both. A new reply drops the offers of the one before, so offers
 * are looked up again after it, while purchases, views, clock and log carry on through a test.
 * Views and purchases are recorded with a version, which an offer takes from its "reset" key.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/IAPHistory.h"
#include "economy/OfferSegment.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOfferSO.h"
#include "economy/SpecialOffersController.h"
#include "engine/Random.h"
#include "platform/Platform.h"
#include "store/IapController.h"
#include "support/AnalyticsRecorder.h"
#include "support/StartedCoreFixture.h"
#include "support/StoreListing.h"

namespace {

// Seconds in a day, for moving the first launch back and the clock forward; the segment bounds
// they are checked against count in days.
constexpr int kDay = 86400;

// One offer entry: the given members over a sound store pack.
std::string Entry(const std::string& id, const std::string& members = "") {
    // Entry("a") gives product key "a_key", store id "com.norvanes.a" and price 4.99. Ids and
    // members are pasted in unescaped, so members must be bare JSON pairs without braces or a
    // leading comma.
    std::string entry = R"({"id":")" + id + R"(","type":"$","sublocation":"0,packs","asset":"offer_pack",)" +
                        R"("productKey":{"key":")" + id + R"(_key","android":"com.norvanes.)" + id +
                        R"(","$android":"4.99"})";
    // The comma is added only when something follows it, since a trailing one would make the whole
    // reply invalid JSON.
    if (!members.empty()) entry += "," + members;
    return entry + "}";
}

// A file that cannot be opened gives an empty string and no error. Callers notice it later, when
// the text fails to parse or a key is not found in it.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Joins ready-made JSON texts without checking them, which lets a test slip in a broken entry. The
// result passes through TestSupport::ListOfferProducts, a step that replies written out by hand do
// not get.
std::string Reply(const std::vector<std::string>& offers, const std::vector<std::string>& segments = {}) {
    std::string text = R"({"data":{"segments":[)";
    for (std::size_t i = 0; i < segments.size(); ++i) text += (i ? "," : "") + segments[i];
    text += R"(],"list":[)";
    for (std::size_t i = 0; i < offers.size(); ++i) text += (i ? "," : "") + offers[i];
    return TestSupport::ListOfferProducts(text + "]}}");
}

}  // namespace

// The three pointers below are borrowed from the platform and the core; the fixture never deletes
// them, and they are set again for each test.
class SpecialOffersTest : public StartedCoreFixture {
protected:
    // The order matters: the core must be up before its controllers are fetched, and the bundle
    // comes last because it needs the core's loader. A failed ASSERT leaves only the function it
    // stands in, so the nested calls are wrapped to stop here as well.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartedCoreFixture::SetUp());
        // The cast reaches the desktop store's own members, `listing` and `purchases`, which tests
        // set and read directly.
        store = dynamic_cast<Platform::DesktopStore*>(&Platform::StorePurchasing());
        ASSERT_NE(store, nullptr);
        // The start-up's own request (the shipped offers, from the devserver) is answered before the fixture
        // replies come.
        ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return core->IapController()->IsInitialized(); }));
        offers = core->SpecialOffers();
        history = core->StorageController()->IAPHistory();
        ASSERT_NO_FATAL_FAILURE(LoadUiBundle());
    }

    // Reads the reply as the server's answer and lets the store answer for its products.
    void Load(const std::string& reply) {
        // Tests that look at the moment between the reply and the store's answer call this
        // themselves and step later, instead of using Load.
        offers->OnGotSpecialOffers(true, reply);
        TestSupport::Step();
    }

    // Writes the purchase straight into the history, with no store call and no reward. The version
    // has to match the offer's "reset" for a one-time pack to count as bought: Buy("once_key", 2)
    // uses up the pack with "reset" 2.
    void Buy(const std::string& productKey, int offerVersion) {
        history->AddNewPurchase(productKey, 4.99f, offerVersion, false);
    }

    // The automatic popup opens nothing outside this scene, so tests that expect one call this
    // first.
    void EnterIsland() {
        Engine::SceneManager::LoadScene(SceneNames::kIsland);
        TestSupport::Step();
    }
    // Seconds of the device clock, a frame each.
    void Pass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frame runs, so the frame already sees the new second.
            // Going one second at a time lets timed offers be checked at each of them, where a
            // single jump would give one check.
            clock->AdvanceSeconds(1);
            TestSupport::Step(1.0f);
        }
    }

    Platform::DesktopStore* store = nullptr;
    SpecialOffersController* offers = nullptr;
    IAPHistory* history = nullptr;

private:
    // Writes a small bundle into the served data folder, registers it and waits until it is
    // loaded. Offers naming "offer_pack" or "offer_group" as their asset depend on it, since an
    // offer without an asset cannot be shown.
    void LoadUiBundle() {
        const int major = BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt();
        const std::string path = "v2-bundles/android/gv" + std::to_string(major) + "/v1/uibundle.bundle";
        const auto file = dataFolder->Path() / "content" / path;
        // The two assets differ on purpose: offer_pack names a sale notification, offer_group does
        // not, and the notification test relies on that.
        TestSupport::WriteBundle(
            file,
            {{"Assets/UI/Offers/offer_pack.asset",
              R"({"$type":"SpecialOfferSO","popupName":"pack","titleTextKey":"Offers.Title",)"
              R"("buttonTextKey":"Offers.Buy","saleNotificationName":"sale"})"},
             {"Assets/UI/Offers/offer_group.asset",
              R"({"$type":"CombinedSpecialOfferSO","popupName":"group","miniPackElementName":"cell"})"}});
        AssetBundlesLoader* loader = core->AssetBundlesLoader();
        // The size is taken from the file on disk, so the bundle has to be written before it is
        // registered. The last number joins the major version with a counter: major 3 gives
        // 300001.
        loader->AddBundleParams({"uibundle", server->BaseUrl() + path, 1,
                                 static_cast<int>(std::filesystem::file_size(file)), "", major * 100000 + 1});
        loader->LoadAssetBundle("uibundle", true);
        ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return loader->IsAssetBundleLoaded("uibundle"); }));
    }
};

// Each offer in the reply covers one kind, and the clock is fixed so that the first one's start
// lies just behind it and its end far ahead.
TEST_F(SpecialOffersTest, EveryKeyIsReadIntoItsKind) {
    clock->SetUnixMilliseconds(1'700'000'000'000);
    // Numbers come both bare and in quotes, such as "percent":40 and "percent":"20", because both
    // forms must be read alike.
    Load(Reply({R"({"id":"store","type":"$","rewards":[{"id":"Coins","amount":"500"}],"asset":"offer_pack",
             "location":"soonetime","sublocation":"0, top;1,mid,extra;0,bottom","promobanner":2,"percent":40,
             "lvl":3,"purchase":"one-time","mdwp":4,"dwpfl":5,"reset":6,"wastedMoney":4.99,"wastedMoneyTo":50,
             "purchasedOffer":"starter","priority":7,"start":"1699999999999","end":1800000000999,
             "productKey":{"key":"pack_1","android":"com.norvanes.pack1","$android":"9.99"},
             "previousProductKey":{"key":"coins_1"}})",
                R"({"id":"segmented","type":"REAL","sublocation":"0,a","segments":["payers","nobody","new"],
             "productKey":{"key":"pack_2"}})",
                R"({"id":"coins","type":"Coins","sublocation":"0,a","price":"300","previousPrice":"500",
             "wastedMoney":5,"location":"Bank"})",
                R"({"id":"group","type":"group","sublocation":"0,a","reset":3,"location":100,"group":[
             {"type":"$","percent":"20","productKey":{"key":"mini_1","$android":"1.99"},
              "previousProductKey":{"key":"coins_0"}},
             {"type":"coins"}]})"},
               {R"({"id":"payers","isDepositor":"true","ldtmin":1,"ldtmax":2,"ldvmin":0.5,"ldvmax":10,
             "mdvmin":1.5,"mdvmax":20,"regmin":9})",
                R"({"id":"new","regmin":0,"regmax":7,"ldtmax":5})"}));

    ASSERT_EQ(offers->Offers().size(), 4u);
    // This local hides the fixture's `store` member for the rest of the test.
    auto* store = dynamic_cast<StoreSpecialOffer*>(offers->GetByKey("store"));
    ASSERT_NE(store, nullptr);
    // Without "segments" a store offer is of the plain kind; the "segmented" entry below has them
    // and becomes the advanced one.
    EXPECT_EQ(dynamic_cast<AdvancedStoreSpecialOffer*>(store), nullptr);
    EXPECT_EQ(store->CurrencyType, CurrencyType::RealMoney);
    ASSERT_EQ(store->RewardsList.Rewards.size(), 1u);
    EXPECT_EQ(store->RewardsList.Rewards[0]->GetAmount(), 500);
    EXPECT_EQ(store->AssetName, "offer_pack");
    EXPECT_TRUE(store->so_one_time);
    // The "soonetime" location only raises the flag checked above; the location flags stay at
    // their usual value.
    EXPECT_EQ(store->LocationFlags, SpecialOfferLocation::BankPack);
    // Page 0 is named twice and the later entry wins, so "top" gives way to "bottom". The space
    // after a comma is harmless and a third part such as "extra" is dropped.
    EXPECT_EQ(store->PageContainers, (std::map<int, std::string>{{0, "bottom"}, {1, "mid"}}));
    EXPECT_EQ(store->promo_banner, 2);
    EXPECT_EQ(store->Percent, 40);
    EXPECT_EQ(store->MinLevel, 3);
    EXPECT_TRUE(store->OneTimePurchase);
    EXPECT_EQ(store->DaysWithoutPurchase, 4);
    EXPECT_EQ(store->DaysWithoutPurchaseFromLaunch, 5);
    // "reset" is the version that purchases and views are compared with; raising it makes a used
    // offer available again.
    EXPECT_EQ(store->OfferVersion, 6);
    EXPECT_FLOAT_EQ(store->WastedMoney, 4.99f);
    // 4.99 is kept as the float above but does not set the lower bound, which needs a whole
    // number: the coins offer's 5 below does set it.
    EXPECT_EQ(store->MinWastedMoney, 0);
    EXPECT_EQ(store->MaxWastedMoney, 50);
    EXPECT_EQ(store->PurchasedOffer, "starter");
    EXPECT_EQ(store->Priority, 7);
    // Times arrive in milliseconds and are cut, not rounded, to seconds: 1699999999999 becomes
    // 1699999999.
    EXPECT_EQ(store->StartTime, 1'699'999'999);
    EXPECT_EQ(store->EndTime, 1'800'000'000);
    EXPECT_FALSE(store->Expired);
    EXPECT_EQ(store->ProductKey, "pack_1");
    EXPECT_EQ(store->StoreKey, "com.norvanes.pack1");
    EXPECT_FLOAT_EQ(store->Price, 9.99f);
    EXPECT_EQ(store->PreviousProductKey, "coins_1");

    auto* segmented = dynamic_cast<AdvancedStoreSpecialOffer*>(offers->GetByKey("segmented"));
    ASSERT_NE(segmented, nullptr);
    ASSERT_EQ(segmented->_segments.size(), 2u) << "an unknown segment id is skipped";
    EXPECT_EQ(segmented->_segments[0]->Id, "payers");
    EXPECT_EQ(segmented->_segments[1]->Id, "new");
    EXPECT_FLOAT_EQ(segmented->Price, 0) << "no price under \"$android\"";
    // "isDepositor" decides the segment's class. Bounds meant for the other class, such as
    // "regmin" here or "ldtmax" on "new", do not stop the reading.
    const auto* payers = dynamic_cast<const DepositorSegment*>(offers->GetSegmentById("payers"));
    ASSERT_NE(payers, nullptr);
    EXPECT_EQ(payers->LastDepositTimeMax, 2);
    EXPECT_FLOAT_EQ(payers->LastDepositValueMin, 0.5f);
    EXPECT_FLOAT_EQ(payers->MaxDepositValueMax, 20);
    const auto* fresh = dynamic_cast<const NonDepositorSegment*>(offers->GetSegmentById("new"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->RegTimeMax, 7);

    auto* coins = dynamic_cast<GameSpecialOffer*>(offers->GetByKey("coins"));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Price, 300);
    EXPECT_EQ(coins->PreviousPrice, 500);
    EXPECT_EQ(coins->MinWastedMoney, 5);
    EXPECT_FALSE(coins->so_one_time);
    EXPECT_EQ(coins->GetLocalizedOldPriceText(), "500");
    EXPECT_EQ(coins->GetLocalizedNewPriceText(), "300");

    auto* group = dynamic_cast<CombinedSpecialOffer*>(offers->GetByKey("group"));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->so_one_time);
    // A group has no percentage of its own to show, so it gives a fixed text; its mini packs show
    // theirs.
    EXPECT_EQ(group->GetPercentText(), "!!!");
    ASSERT_EQ(group->miniPacks.size(), 2u);
    // The null keeps its place, so positions in miniPacks match those in "group". Code that walks
    // the list has to expect nulls.
    EXPECT_EQ(group->miniPacks[1], nullptr) << "a coins entry makes no mini pack";
    auto* mini = dynamic_cast<StoreSpecialOfferMiniPack*>(group->miniPacks[0].get());
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->Percent, 20);
    // The mini pack has no "reset" in its entry and takes the group's 3, which is the version its
    // purchases are judged by.
    EXPECT_EQ(mini->OfferVersion, 3);
    EXPECT_EQ(mini->ProductKey, "mini_1");
    EXPECT_EQ(mini->PreviousProductKey, "coins_0");
    EXPECT_EQ(mini->GetPercentText(), "20%");

    // An offer is timed when it has an "end", and here only the first one does.
    EXPECT_EQ(offers->TimedOffers(), std::vector<SpecialOffer*>{store});
    EXPECT_EQ(offers->GetByKey("missing"), nullptr);
    EXPECT_TRUE(log->ContainsSubstring("no loaded offer \"missing\""));
    // The store offers and the group's store mini pack go to the payment system, the coins offer not.
    std::vector<std::string> keys;
    for (const ISpecialOfferProduct* product : offers->GetSpecialOffersProducts())
        keys.push_back(product->GetProductKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"pack_1", "pack_2", "mini_1"}));
    // The offer count is of list entries: the group counts once and its mini packs not at all.
    EXPECT_TRUE(log->ContainsSubstring(
        "[x] SpecialOffersController >> offers.list read: 2 segments, 4 offers, 1 timed"));
}

// The one-time mark is set by the name in any letter case or by 100 as number or text. Other
// names, other numbers and a missing key leave it off, and none of them changes the location
// flags.
TEST_F(SpecialOffersTest, LocationOnlyMarksTheOneTimeOffer) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"("location":"soonetime")", true}, {R"("location":"SOOneTime")", true},
        {R"("location":100)", true},         {R"("location":"100")", true},
        {R"("location":"Bank")", false},     {R"("location":"beach")", false},
        {R"("location":4)", false},          {"", false}};
    for (const auto& [location, oneTime] : cases) {
        // Every round reuses the id "a"; that is no repeat, since a new reply starts from an empty
        // list.
        Load(Reply({Entry("a", location)}));
        ASSERT_TRUE(offers->HasByKey("a")) << location;
        EXPECT_EQ(offers->GetByKey("a")->so_one_time, oneTime) << location;
        EXPECT_EQ(offers->GetByKey("a")->LocationFlags, SpecialOfferLocation::BankPack) << location;
    }
}

// Entries are read in order and reading ends at the first bad one, without undoing the earlier
// ones. The bad entry stands between two sound ones, at index 1, which is why the expected
// messages say "offer 1".
TEST_F(SpecialOffersTest, ABadEntryStopsTheReadingAndKeepsWhatCameBefore) {
    // `bad` is the raw entry text and `logged` a part of the message it must cause, shortened
    // where the rest adds nothing.
    struct Case {
        std::string bad;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {Entry("first"), "offer 1 \"first\": \"id\" repeats an earlier one"},
        {R"({"type":"$","sublocation":"0,a"})", "offer 1 \"\": no \"id\""},
        {R"({"id":"b","sublocation":"0,a"})", "offer 1 \"b\": no \"type\""},
        {R"({"id":"b","type":"$"})", "no \"sublocation\""},
        {R"({"id":"b","type":"$","sublocation":""})", "no \"sublocation\""},
        {R"({"id":"b","type":"$","sublocation":"0,a;1"})", "\"sublocation\" entry \"1\" has no comma"},
        {R"({"id":"b","type":"$","sublocation":"x,a"})", "has no page number"},
        {R"({"id":"b","type":"coins","sublocation":"0,a","price":"cheap"})",
         "\"price\" is not a whole number"},
        {R"({"id":"b","type":"coins","sublocation":"0,a","previousPrice":"1.5"})", "\"previousPrice\""},
        {R"({"id":"b","type":"group","sublocation":"0,a","group":[{"type":"$","percent":"x"}]})",
         "\"percent\""},
        {R"({"id":"b","type":"$","sublocation":"0,a","productKey":{"$android":"free"}})", "no price"},
        {R"({"id":"b","type":"$","sublocation":"0,a","rewards":[{"id":"Gold","amount":1}]})",
         "offer 1 \"b\""},
    };
    for (const Case& c : cases) {
        // Several cases expect the same message, so without clearing, one left by an earlier round
        // could satisfy the check.
        log->Clear();
        // The far-off "end" puts "first" on the timed list, which shows that the list is still
        // built when reading breaks off.
        Load(Reply({Entry("first", R"("end":99999999999999)"), c.bad, Entry("after")}));
        EXPECT_TRUE(offers->HasByKey("first")) << c.bad;
        EXPECT_FALSE(offers->HasByKey("after")) << c.bad;
        EXPECT_EQ(offers->TimedOffers().size(), 1u) << "the timed list holds what was read: " << c.bad;
        EXPECT_TRUE(log->ContainsSubstring(c.logged)) << c.bad;
    }
    // A repeated or missing segment id stops before the offers.
    Load(Reply({Entry("first")}, {R"({"id":"s"})", R"({"id":"s"})"}));
    EXPECT_TRUE(log->ContainsSubstring("segment 1 \"s\": \"id\" repeats an earlier one"));
    // This also shows that the "first" loaded by the loop above is gone: the reply cleared it
    // before failing.
    EXPECT_TRUE(offers->Offers().empty());
    EXPECT_NE(offers->GetSegmentById("s"), nullptr);
    // No "data", and no JSON at all: empty maps, and the payment system is started all the same.
    for (const std::string reply : {R"({"list":[]})", "not json"}) {
        // These texts are passed as they are, because Reply would wrap them in the very structure
        // they are meant to lack.
        Load(reply);
        EXPECT_TRUE(offers->IsLoaded());
        EXPECT_TRUE(offers->Offers().empty());
    }
    EXPECT_TRUE(core->IapController()->IsInitialized());
}

// With the clock at 1700000000 seconds, the end 1700000100999 is cut to 1700000100 and leaves
// exactly 100 seconds. Values that cannot be read as numbers turn into 0 and do not stop the
// reading, unlike a bad price.
TEST_F(SpecialOffersTest, NumbersAndTimesReadByTheirRules) {
    clock->SetUnixMilliseconds(1'700'000'000'000);
    Load(Reply({Entry("cut", R"("end":"1700000100999","wastedMoney":"x")"),
                Entry("past", R"("end":1699999999000)"), Entry("badEnd", R"("end":"soon","start":12.5)")}));
    EXPECT_EQ(offers->GetByKey("cut")->EndTime, 1'700'000'100);
    EXPECT_EQ(offers->GetByKey("cut")->MinWastedMoney, 0);
    EXPECT_EQ(offers->GetByKey("cut")->GetSecondsLeft(), 100);
    EXPECT_FALSE(offers->GetByKey("cut")->Expired);
    EXPECT_TRUE(offers->GetByKey("past")->Expired) << "an end in the past expires on reading";
    EXPECT_EQ(offers->GetByKey("badEnd")->EndTime, 0);
    EXPECT_EQ(offers->GetByKey("badEnd")->StartTime, 0);
    // An end of 0 means no end. Taken as a time it would lie in the past and the offer would have
    // expired on reading.
    EXPECT_FALSE(offers->GetByKey("badEnd")->Expired);
}

TEST_F(SpecialOffersTest, SegmentsTestDaysAndDepositValues) {
    const auto segment = [](const std::string& json) {
        // The parse result is dereferenced unchecked, so the text must be valid JSON. The
        // temporary lives until the return statement is done, long enough for the node built on
        // it.
        return OfferSegment::CreateSegmentByJSON(Engine::JsonNode(*Engine::ParseJson(json)));
    };
    // A non-depositor whose first launch was three days ago.
    history->SetFirstLaunchUnixTime(static_cast<int>(clock->UnixMilliseconds() / 1000) - 3 * kDay);
    // Both bounds are inclusive: day 3 lies within 3 to 3 but not within 4 to 9.
    EXPECT_TRUE(segment(R"({"id":"n","regmin":3,"regmax":3})")->IsActive(*history));
    EXPECT_FALSE(segment(R"({"id":"n","regmin":4,"regmax":9})")->IsActive(*history));
    // Wide bounds do not help here: without a purchase a depositor segment is never active.
    EXPECT_FALSE(
        segment(R"({"id":"d","isDepositor":true,"ldtmax":9,"ldvmax":99,"mdvmax":99})")->IsActive(*history));

    // A depositor whose only purchase was recorded with value 0, two days ago.
    history->AddNewPurchase("pack", 0.0f, 0, false);
    clock->AdvanceSeconds(2.0 * kDay);
    // The first row passes on every bound and each later row breaks exactly one. The recorded
    // value 0 is judged as more than 0.99 and at most 1, for the last deposit as for the largest
    // one, and the two days since the purchase are again compared inclusively.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"("ldtmin":2,"ldtmax":2,"ldvmin":0.99,"ldvmax":1,"mdvmin":0,"mdvmax":1)", true},
        {R"("ldtmin":0,"ldtmax":9,"ldvmin":0,"ldvmax":0.99,"mdvmin":0,"mdvmax":1)", false},
        {R"("ldtmin":0,"ldtmax":9,"ldvmin":0,"ldvmax":1,"mdvmin":0,"mdvmax":0.99)", false},
        {R"("ldtmin":3,"ldtmax":9,"ldvmin":0,"ldvmax":1,"mdvmin":0,"mdvmax":1)", false},
        {R"("ldtmin":0,"ldtmax":1,"ldvmin":0,"ldvmax":1,"mdvmin":0,"mdvmax":1)", false},
    };
    for (const auto& [bounds, active] : cases)
        EXPECT_EQ(segment(R"({"id":"d","isDepositor":"True",)" + bounds + "}")->IsActive(*history), active)
            << bounds;
    // Five days since the first launch fit 0 to 99, but the purchase has ended the player's time
    // as a non-depositor.
    EXPECT_FALSE(segment(R"({"id":"n","regmin":0,"regmax":99})")->IsActive(*history));
}

// Walks one player through a purchase, a view and a new reply. The first launch three days back is
// what lets "fromLaunch" through with its 3 days and makes the segment "new" active.
TEST_F(SpecialOffersTest, AvailabilityPerKind) {
    history->SetFirstLaunchUnixTime(static_cast<int>(clock->UnixMilliseconds() / 1000) - 3 * kDay);
    Load(Reply({Entry("plain"), Entry("once", R"("purchase":"one-time","reset":2)"),
                Entry("segmented", R"("segments":["payers","new"])"), Entry("money", R"("wastedMoney":5)"),
                Entry("days", R"("mdwp":3)"), Entry("fromLaunch", R"("dwpfl":3)"),
                Entry("prerequisite", R"("purchasedOffer":"once_key")"),
                R"({"id":"coins","type":"coins","sublocation":"0,a","price":"10","reset":1})",
                R"({"id":"group","type":"group","sublocation":"0,a","group":[
                    {"type":"$","productKey":{"key":"m1","android":"com.norvanes.m1"}},
                    {"type":"$","productKey":{"key":"m2","android":"com.norvanes.m2"}}]})",
                R"({"id":"empty","type":"group","sublocation":"0,a","group":[{"type":"coins"}]})",
                R"({"id":"unanswered","type":"$","sublocation":"0,a","productKey":{"key":"nostore"}})"},
               {R"({"id":"payers","isDepositor":true,"ldtmax":99,"ldvmax":99,"mdvmax":99})",
                R"({"id":"new","regmin":0,"regmax":9})"}));
    // Looks the offer up on each call instead of keeping a pointer, so it still works after the
    // second Load below.
    const auto available = [&](const char* id) {
        return offers->GetByKey(id)->IsAvailableOnLocation(SpecialOfferLocation::BankPack);
    };
    for (const char* id : {"plain", "once", "segmented", "days", "fromLaunch", "coins", "group"})
        EXPECT_TRUE(available(id)) << id;
    // Each fails for its own reason: nothing spent yet, the other pack not bought, no mini pack
    // made from the coins entry, and no store id under "android" for the store to answer.
    for (const char* id : {"money", "prerequisite", "empty", "unanswered"}) EXPECT_FALSE(available(id)) << id;
    // The location must share a bit with the flags, 50.
    for (SpecialOfferLocation location :
         {SpecialOfferLocation::Game, SpecialOfferLocation::BankBoosters, SpecialOfferLocation::SOOneTime,
          SpecialOfferLocation::BankPackOrNoLives})
        EXPECT_TRUE(offers->GetByKey("plain")->IsAvailableOnLocation(location));
    for (SpecialOfferLocation location :
         {SpecialOfferLocation::None, SpecialOfferLocation::Default, SpecialOfferLocation::Bank,
          SpecialOfferLocation::NoLives, SpecialOfferLocation::DefaultOrNoLives})
        EXPECT_FALSE(offers->GetByKey("plain")->IsAvailableOnLocation(location));

    // A one-time pack bought at the current "reset" is gone (and opens its prerequisite); the first segment
    // inactive once the player paid, the second active.
    Buy("once_key", 2);
    EXPECT_FALSE(available("once"));
    EXPECT_TRUE(available("prerequisite"));
    EXPECT_FALSE(available("fromLaunch")) << "a depositor";
    EXPECT_TRUE(available("segmented")) << "the depositor segment takes the player";
    // The purchase of 4.99 is enough for a "wastedMoney" of 5, so the sum is not compared to the
    // cent.
    EXPECT_TRUE(available("money"));
    EXPECT_FALSE(available("days")) << "bought just now";
    // A group stays while one mini pack is left.
    Buy("m1", 0);
    EXPECT_TRUE(available("group"));
    Buy("m2", 0);
    EXPECT_FALSE(available("group"));
    // A coins offer shown at its version is gone until "reset" rises.
    history->AddOfferView("coins", 1);
    EXPECT_FALSE(available("coins"));
    // The view was recorded at version 1 and the purchase at 2; the new values 2 and 3 are higher,
    // so neither record counts any more.
    Load(Reply({R"({"id":"coins","type":"coins","sublocation":"0,a","price":"10","reset":2})",
                Entry("once", R"("purchase":"one-time","reset":3)")}));
    EXPECT_TRUE(available("coins"));
    EXPECT_TRUE(available("once")) << "raising \"reset\" brings a one-time pack back";
}

TEST_F(SpecialOffersTest, AStorePackWaitsForTheStoreToAnswerForItsProduct) {
    offers->OnGotSpecialOffers(true, Reply({Entry("plain")}));
    EXPECT_FALSE(offers->GetByKey("plain")->IsAvailableOnLocation(SpecialOfferLocation::BankPack));
    TestSupport::Step();
    EXPECT_TRUE(offers->GetByKey("plain")->IsAvailableOnLocation(SpecialOfferLocation::BankPack));
    EXPECT_EQ(store->purchases, std::vector<std::string>{});
    // The store is asked with the platform id, "com.norvanes.plain", and not with the product key
    // "plain_key".
    offers->GetByKey("plain")->Use();
    EXPECT_EQ(store->purchases, std::vector<std::string>{"com.norvanes.plain"});
}

// The listing is filled before the reply because the store answers from it during the step. Its
// prices are in EUR and the reply's fallback texts in USD, so each text shows where it came from.
TEST_F(SpecialOffersTest, PriceTextsFollowTheStoreAnswer) {
    store->listing["com.norvanes.a"] = {4.99f, "EUR"};
    store->listing["com.norvanes.coins"] = {9.99f, "EUR"};
    store->listing["com.norvanes.mini"] = {2.49f, "EUR"};
    offers->OnGotSpecialOffers(
        true, Reply({Entry("a"), R"({"id":"g","type":"group","sublocation":"0,a","group":[{"type":"$",
                     "productKey":{"key":"mini_key","android":"com.norvanes.mini","$android":"2.99"},
                     "previousProductKey":{"key":"coins_key"}}]})",
                     Entry("coins")}));
    const SpecialOffer* a = offers->GetByKey("a");
    const SpecialOfferMiniPack* mini =
        dynamic_cast<CombinedSpecialOffer*>(offers->GetByKey("g"))->miniPacks[0].get();
    // Until then the number under "$android" is shown with USD.
    EXPECT_EQ(a->GetLocalizedOldPriceText(), "4.99 USD") << "before the store answered";
    EXPECT_EQ(a->GetLocalizedNewPriceText(), "4.99 USD");
    TestSupport::Step();
    // With no previous product, the old price is the offer's own price.
    EXPECT_EQ(a->GetLocalizedOldPriceText(), "4.99 EUR");
    EXPECT_EQ(a->GetLocalizedNewPriceText(), "4.99 EUR");
    // The old price belongs to the product named by "previousProductKey", here the one sold by the
    // "coins" offer. The new price is the store's 2.49, not the 2.99 in the reply.
    EXPECT_EQ(mini->GetLocalizedOldPriceText(), "9.99 EUR");
    EXPECT_EQ(mini->GetLocalizedNewPriceText(), "2.49 EUR");
    EXPECT_EQ(a->GetPercentText(), "0%");
}

TEST_F(SpecialOffersTest, LookupsForTheOneTimeButtonTheBankAndTheBoosterRow) {
    Load(Reply({R"({"id":"c","type":"coins","sublocation":"0,a","location":"SOOneTime"})",
                Entry("s", R"("location":"SOOneTime","previousProductKey":{"key":"coins_1"})"),
                R"({"id":"g","type":"group","sublocation":"0,a","group":[
                    {"type":"$","productKey":{"key":"m1","android":"x.m1"}},{"type":"coins"},
                    {"type":"$","productKey":{"key":"m2","android":"x.m2"}}]})"}));
    // The search ends at the first one-time entry even if its kind does not fit, so "s" behind it
    // is not returned.
    EXPECT_EQ(offers->GetOneTimeSpecialOffer(), nullptr) << "the first one-time entry is a coins offer";
    EXPECT_TRUE(SpecialOffersController::IsSpecialOfferForOneTime(*offers->GetByKey("s")));
    // Null even though "s" names coins_1 as its previous product.
    EXPECT_EQ(offers->GetBankSpecialOffer("coins_1"), nullptr);
    // The booster row takes the mini packs of the group and passes over its null entry; the store
    // offer "s" is not among them.
    std::vector<std::string> keys;
    for (const ISpecialOfferProduct* product :
         offers->GetProductsByLocation(SpecialOfferLocation::BankBoosters))
        keys.push_back(product->GetProductKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"m1", "m2"}));
    Load(Reply({Entry("s", R"("location":"SOOneTime")"), Entry("t", R"("location":"SOOneTime")")}));
    // With two candidates, the first in the reply wins.
    EXPECT_EQ(offers->GetOneTimeSpecialOffer(), offers->GetByKey("s"));
}

TEST_F(SpecialOffersTest, TheAutomaticPopupDrawsAmongTheHighestTimedOffers) {
    const std::string end = R"("end":99999999999999)";
    Load(Reply({Entry("a", R"("priority":5,)" + end), Entry("b", R"("priority":5,)" + end),
                Entry("low", R"("priority":3,)" + end)}));
    std::map<std::string, int> drawn;
    // Every run has its own fixed seed, so the counts repeat exactly from one test run to the
    // next. An even draw gives about 200 each, and the limit of 150 leaves room for chance.
    for (int run = 0; run < 400; ++run) {
        Engine::Random::Seed(static_cast<std::uint32_t>(run));
        drawn[offers->GetOfferWithHighestPriority(SpecialOfferLocation::BankPack)->Id]++;
    }
    EXPECT_EQ(drawn.size(), 2u) << "the lower priority is never drawn";
    EXPECT_GT(drawn["a"], 150);
    EXPECT_GT(drawn["b"], 150);
    // The predicate applies after the priority cut.
    EXPECT_EQ(offers->GetOfferWithHighestPriority(SpecialOfferLocation::BankPack,
                                                  [](const SpecialOffer& o) { return o.Id == "low"; }),
              nullptr);

    // Outside the island nothing opens; on it one of the two, then, once its window closed, the other: each
    // once.
    EXPECT_FALSE(offers->TryShowRandomSpecialOfferOnLocation());
    EnterIsland();
    EXPECT_TRUE(offers->TryShowRandomSpecialOfferOnLocation());
    offers->ReportSpecialOfferWindowStateChange(true);
    EXPECT_FALSE(offers->TryShowRandomSpecialOfferOnLocation()) << "an offer window is open";
    offers->ReportSpecialOfferWindowStateChange(false);
    // Closing has just opened the second offer, yet the flag is down: it follows the reported
    // window states, not the act of showing.
    EXPECT_FALSE(offers->IsOfferWindowOpen());
    EXPECT_TRUE(history->IsOfferViewed("a", 0));
    EXPECT_TRUE(history->IsOfferViewed("b", 0)) << "the close opened the other";
    EXPECT_FALSE(offers->TryShowRandomSpecialOfferOnLocation())
        << "both viewed; the lower one is never drawn";
}

TEST_F(SpecialOffersTest, TheAutomaticPopupSkipsAnOfferThatIsNotTimedOrHasNoAsset) {
    EnterIsland();
    Load(Reply({Entry("plain", R"("priority":5)"), Entry("timed", R"("priority":3,"end":99999999999999)")}));
    // "plain" has the higher priority and wins the cut, then fails for not being timed. The lower
    // "timed" offer is not tried in its place.
    EXPECT_FALSE(offers->TryShowRandomSpecialOfferOnLocation());
    EXPECT_FALSE(offers->ShowSpecialOfferNotificationOnLocation());
    Load(Reply({R"({"id":"noasset","type":"$","sublocation":"0,a","end":99999999999999,
                    "productKey":{"key":"k","android":"x.k"}})"}));
    EXPECT_FALSE(offers->TryShowRandomSpecialOfferOnLocation());
    // A direct request is refused too, and the refusal leaves no view behind that would use the
    // offer up.
    EXPECT_FALSE(offers->ShowSpecialOffer(*offers->GetByKey("noasset")));
    EXPECT_FALSE(history->IsOfferViewed("noasset", 0));
}

TEST_F(SpecialOffersTest, AFreeCoinsOfferStaysEligibleAPaidOneOpensOnce) {
    EnterIsland();
    Load(Reply({R"({"id":"free","type":"coins","sublocation":"0,a","asset":"offer_pack","price":"0",
                    "end":99999999999999})"}));
    for (int i = 0; i < 2; ++i) {
        // A view does not use up an offer with price 0, so it can open again at the same version.
        EXPECT_TRUE(offers->TryShowRandomSpecialOfferOnLocation()) << i;
        offers->ReportSpecialOfferWindowStateChange(false);
    }
    // The payment system's start on the island opens a paid one by itself, once.
    Load(Reply({R"({"id":"paid","type":"coins","sublocation":"0,a","asset":"offer_pack","price":"10",
                    "end":99999999999999})"}));
    EXPECT_TRUE(history->IsOfferViewed("paid", 0));
    offers->ReportSpecialOfferWindowStateChange(false);
    EXPECT_FALSE(offers->TryShowRandomSpecialOfferOnLocation());
    EXPECT_FALSE(offers->GetByKey("paid")->IsAvailableOnLocation(SpecialOfferLocation::BankPack));
}

TEST_F(SpecialOffersTest, TheNotificationNeedsATimedOfferWithASaleTemplate) {
    EnterIsland();
    Load(Reply({Entry("timed", R"("end":99999999999999)")}));
    // An open window holds back the automatic popup, so raising the flag here shows that the
    // notification follows other rules.
    offers->ReportSpecialOfferWindowStateChange(true);
    EXPECT_TRUE(offers->ShowSpecialOfferNotificationOnLocation()) << "the open window flag is not consulted";
    EXPECT_TRUE(log->ContainsSubstring("ShowNotificationItem"));
    Load(Reply({R"({"id":"g","type":"group","sublocation":"0,a","asset":"offer_group","end":99999999999999,
                    "group":[{"type":"$","productKey":{"key":"m","android":"x.m"}}]})"}));
    EXPECT_FALSE(offers->ShowSpecialOfferNotificationOnLocation()) << "its asset names no sale template";
}

TEST_F(SpecialOffersTest, BankOffersGoByPriorityAndNeedAnAsset) {
    Load(Reply(
        {Entry("low", R"("priority":1)"), Entry("high", R"("priority":9)"), Entry("mid1", R"("priority":5)"),
         Entry("mid2", R"("priority":5)"),
         R"({"id":"bare","type":"$","sublocation":"0,a","priority":9,"productKey":{"key":"b","android":"x.b"}})"}));
    // Fills the list read below. Equal priorities keep the order of the reply, so "mid1" stays
    // before "mid2", and "bare" is left out despite its 9 because it has no asset.
    offers->InitBankOffers(SpecialOfferLocation::BankPack);
    std::vector<std::string> ids;
    for (const SpecialOffer* offer : offers->BankOffers()) ids.push_back(offer->Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"high", "mid1", "mid2", "low"}));
}

TEST_F(SpecialOffersTest, ATimedOfferExpiresOnce) {
    clock->SetUnixMilliseconds(1'700'000'000'000);
    Load(Reply(
        {Entry("soon", R"("end":1700000002000)"), Entry("later", R"("end":1700000100000)"), Entry("plain")}));
    EXPECT_EQ(offers->TimedOffers().size(), 2u);
    // "soon" ends two seconds after the start, so three seconds carry the clock past its end.
    Pass(3);
    const auto expiries = [&] {
        int count = 0;
        // The comparison adds 1 or 0, which counts exact matches only.
        for (const std::string& message : log->Messages()) count += message == "OFFER EXPIRED soon";
        return count;
    };
    EXPECT_EQ(expiries(), 1);
    Pass(3);
    // An extra check on top of those made during the frames: an expired offer must not be
    // announced again.
    offers->UpdateTimedOffers();
    EXPECT_EQ(expiries(), 1);
    EXPECT_TRUE(offers->GetByKey("soon")->Expired);
    EXPECT_FALSE(offers->GetByKey("later")->Expired);
    // An expired offer stays in the list and can still be looked up; it only stops being
    // available.
    EXPECT_FALSE(offers->GetByKey("soon")->IsAvailableOnLocation(SpecialOfferLocation::BankPack));
}

TEST_F(SpecialOffersTest, BuyingACoinsOfferSpendsGrantsSavesInOneWriteAndReports) {
    Load(Reply({R"({"id":"coins","type":"coins","sublocation":"0,a","asset":"offer_pack","price":"300",
                    "rewards":[{"id":"LivesRefill","amount":1},{"id":"Coins","amount":1000}]})",
                R"({"id":"free","type":"coins","sublocation":"0,a","asset":"offer_pack","price":"0",
                    "rewards":[{"id":"Coins","amount":50}]})"}));
    progress->SetCurrency(350, SoftCurrencyType::Coins);
    int writes = 0;
    // The variable is never read; it keeps the subscription object alive while writes are counted.
    [[maybe_unused]] const Engine::Subscription saves =
        core->StorageController()->OnSaveAll.Subscribe([&] { ++writes; });
    TestSupport::AnalyticsRecorder analytics;
    // The events of that sink and name whose `idKey` names the offer.
    const auto reports = [&](const char* sink, const char* name, const char* idKey) {
        std::vector<TestSupport::RecordedEvent> found;
        // The id is fixed to "coins", so these checks ignore events about anything else. The later
        // checks that nothing was reported use Find directly and cover every id.
        for (const auto& event : analytics.Find(sink, name))
            if (TestSupport::AnalyticsRecorder::Text(event, idKey) == "coins") found.push_back(event);
        return found;
    };
    offers->GetByKey("coins")->Use();
    // 350 minus the price of 300 plus the reward of 1000 gives 1050.
    EXPECT_EQ(progress->GetCurrency(SoftCurrencyType::Coins), 1050);
    EXPECT_EQ(writes, 1);
    for (const char* sink : {"BackOffice", "DevToDev"}) {
        const auto spent = reports(sink, "CurrencySpent", "ItemId");
        ASSERT_EQ(spent.size(), 1u) << sink;
        EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(spent[0], "CurrencySpent"), 300);
        EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(spent[0], "SourceTypeId"), "special_offer");
        // The balance is reported after the reward is granted: 1050, not the 50 left right after
        // paying.
        EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(spent[0], "CurrencyBalance"), 1050);
    }
    const auto purchase = reports("DevToDev", "inAppPurchase", "Id");
    ASSERT_EQ(purchase.size(), 1u);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(purchase[0], "Type"), "special_offer");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(purchase[0], "Currency"), "Coins");
    const auto movement = reports("BackOffice", "EventsProductMovement", "TriggerId");
    ASSERT_EQ(movement.size(), 1u);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(movement[0], "Action"), "spend");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(movement[0], "ProductAmount"), 300);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(movement[0], "TriggerSourceId"), "special_offer");

    // A free one grants and saves but reports no spending.
    analytics.Clear();
    writes = 0;
    offers->GetByKey("free")->Use();
    EXPECT_EQ(progress->GetCurrency(SoftCurrencyType::Coins), 1100);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(analytics.Find("BackOffice", "CurrencySpent").empty());
    EXPECT_TRUE(analytics.Find("DevToDev", "inAppPurchase").empty());

    // Too few coins: nothing is taken, written or reported.
    progress->SetCurrency(299, SoftCurrencyType::Coins);
    writes = 0;
    offers->GetByKey("coins")->Use();
    EXPECT_EQ(progress->GetCurrency(SoftCurrencyType::Coins), 299);
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(analytics.Find("BackOffice", "CurrencySpent").empty());
}

// No Load here: the test examines the offers that start-up itself received, so their messages must
// still be in the log.
TEST_F(SpecialOffersTest, TheShippedOffersArriveWholeWithTheirAssetsAndTexts) {
    EXPECT_TRUE(log->ContainsSubstring(
        "[x] SpecialOffersController >> offers.list read: 2 segments, 7 offers, 2 timed"));
    const auto messages = log->Messages();
    EXPECT_EQ(
        std::count_if(messages.begin(), messages.end(),
                      [](const std::string& line) { return line.starts_with("=== specialOfferProduct "); }),
        6);
    ASSERT_EQ(offers->Offers().size(), 7u);
    // The macro must be defined by the build as a string literal, since it is joined with the next
    // one at compile time.
    const std::filesystem::path content = NORVANES_SOURCE_DIR "/content";
    // Ten sheets, five languages with two each, stored under names such as "EN_UI".
    std::map<std::string, std::string> sheets;
    for (const char* code : {"EN", "DE", "ES", "FR", "RU"})
        for (const char* sheet : {"UI", "SpecialOffers"})
            sheets[std::string(code) + "_" + sheet] =
                FileText(content / "resources/Languages" / (std::string(code) + "_" + sheet + ".xml"));
    for (const auto& offer : offers->Offers()) {
        SCOPED_TRACE(offer->Id);
        // A missing asset file gives empty text, which the parse check below turns into a failure
        // carrying the offer's id from the trace.
        const std::string text =
            FileText(content / "bundles/uibundle/Assets/Prefabs/ResBundles/SpecialOffers" /
                     (offer->AssetName + ".asset"));
        const std::optional<Engine::Json> json = Engine::ParseJson(text);
        ASSERT_TRUE(json);
        const bool group = offer->CurrencyType == CurrencyType::Group;
        EXPECT_EQ((*json)["$type"], group ? "CombinedSpecialOfferSO" : "SpecialOfferSO");
        // Group assets are read through the same settings type, as only the text keys are needed
        // here.
        const std::optional<SpecialOfferSO> settings = Engine::FromJson<SpecialOfferSO>(*json);
        ASSERT_TRUE(settings);
        for (const auto& [name, sheet] : sheets) {
            // The title is looked up in the UI sheets and the other texts in the SpecialOffers
            // sheets. The title is required, while the others may be left empty.
            if (name.ends_with("_UI")) {
                // The quotes are part of the search, so a key is not mistaken for a longer one
                // that begins with it.
                EXPECT_NE(sheet.find("key=\"" + settings->titleTextKey + "\""), std::string::npos) << name;
                continue;
            }
            for (const std::string& key :
                 {settings->descriptionTextKey, settings->buttonTextKey, settings->soldOutButtonTextKey,
                  settings->percentTextKey, settings->saleTextKey})
                if (!key.empty()) {
                    EXPECT_NE(sheet.find("key=\"" + key + "\""), std::string::npos) << name << " " << key;
                }
        }
    }
}
