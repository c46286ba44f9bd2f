/*
 * Drives the journal's shop through its controller, its tab and the windows a purchase leads to.
 * The fixture swaps a small catalogue into the running game and registers a building for its
 * items, so a test can unlock items, open the shop, press a button and then read the results from
 * the save records, the building's skins, the log and the analytics. The catalogue in the
 * controller is shared state: SetUp keeps a copy before replacing it and TearDown puts it back.
 * The last test uses the plain journal fixture and the shipped catalogue, and restarts the
 * application to see what the save holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "JournalFixture.h"
#include "core/localization/Language.h"
#include "core/player_data/ProgressData.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "island/BuildingGameObject.h"
#include "island/CameraController.h"
#include "island/IslandLayout.h"
#include "island/Locations.h"
#include "island/UICustomizeBuildingWindow.h"
#include "journal/ShopController.h"
#include "journal/UIJournal_ShopTab.h"
#include "journal/UISendingDrakkarsPopup.h"
#include "journal/UISpeedupSailingPopup.h"
#include "online/SocialServices.h"
#include "shell/SceneLoader.h"
#include "store/IapController.h"
#include "story/UIObjectUnlockedPopup.h"

namespace {

using Norvanes::Journal::Shop::ShopItemType;
using Shop::ShopItem;
using Shop::Status;
using R = TestSupport::AnalyticsRecorder;

// A catalogue of three building skins and two drakkars, all dressing one fixture building of four skins.
class ShopTest : public JournalFixture {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up leaves this function at once, so nothing below runs
        // on a half-built game.
        ASSERT_NO_FATAL_FAILURE(JournalFixture::SetUp());
        shop = core->ShopController();
        // The copy must be taken before SetShopItems replaces the list, as TearDown restores from
        // it and the first test examines it.
        catalogue = shop->ShopItems();
        // Skins 2 and 3 are each sold twice, by a hut and by a ship, so a skin bought through one
        // item also looks bought through the other. The price of 0 on hut_2 gives the free case.
        shop->SetShopItems(
            {Item(ShopItemType::Buildings, "hut_1", 1, 100), Item(ShopItemType::Buildings, "hut_2", 2, 0),
             Item(ShopItemType::Buildings, "hut_3", 3, 300), Item(ShopItemType::Drakkar, "ship_1", 2, 200),
             Item(ShopItemType::Drakkar, "ship_2", 3, 400)});
        // With no records left, the items read as locked and not new, and drakkars have no voyage
        // that could block a purchase.
        progress->ShopItems_Data.clear();
        progress->DrakkarPacks_Data.clear();
        // Four skins make the valid indexes 0 to 3; no item sells skin 0.
        hut = IslandLayout::AddBuilding(&Locations::Instance()->transform(), "FixtureHut", 4);
        BuildingSettingsSpace::BuildingData data{"FixtureHut", {}};
        // Builds one step per skin, numbered like the skins, so that a skin's option can be found
        // for whichever index an item sells.
        for (int skin = 0; skin < 4; ++skin)
            data.steps.push_back({skin, BuildingSettingsSpace::Status::Locked, {0, "L1_Tent_1_icon"}});
        hut->ReadFromBuildingData(data);
        // The items name their building by text, so the dictionary key has to match the
        // BuildingName given in Item.
        Locations::Instance()->bgoDict["FixtureHut"] = hut;
        // Counts saves, which lets a test prove that several changes were stored together. The
        // callback holds this fixture, so TearDown has to unsubscribe it.
        saved = core->StorageController()->OnSaveAll.Subscribe([this] { ++writes; });
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped early, and then there may be no game to restore.
        if (core) {
            core->StorageController()->OnSaveAll.Unsubscribe(saved);
            shop->SetShopItems(catalogue);
        }
        JournalFixture::TearDown();
    }
    // Makes an item by setting its fields directly, past the checks made when a catalogue is
    // loaded. All items borrow the title and icon of the shipped tent, so they have real text and
    // a real picture; the camera target is (3, 4) at zoom 1.
    static ShopItem Item(ShopItemType type, const std::string& id, int skin, int price) {
        ShopItem item;
        item._type = type;
        item._id = id;
        item._title = "ShopItem.shop_tent_2";
        item._icon = "L1_Tent_1_icon";
        item._price.value = price;
        item._unlockBuildingsContainer = {"FixtureHut", skin, {3, 4}, 1};
        return item;
    }
    // Returns the controller's own item, not a copy, which matters because IsShopItemBelongToType
    // goes by identity. The id must exist, since the pointer is dereferenced unchecked, and the
    // reference lasts until the catalogue is replaced.
    const ShopItem& Get(const std::string& id) const { return *shop->GetShopItemById(id); }
    std::vector<std::string> Ids(ShopItemType type) const {
        std::vector<std::string> ids;
        for (const ShopItem* item : shop->GetShopItemsByType(type)) ids.push_back(item->Id());
        return ids;
    }
    // Sets two separate things: the status that allows buying, and the "new" flag behind the
    // badges. Unlocking by itself is the first call alone.
    void Unlock(const std::vector<const char*>& ids) {
        for (const char* id : ids) {
            shop->Unlock_ShopItem(Get(id));
            shop->Set_IsAvailable(Get(id), true);
        }
    }
    UIJournal_ShopTab& Tab() { return *Journal().shopJournal; }
    // Opens the journal, moves to the shop tab and runs five frames at 60 per second before the
    // test reads the tab.
    void OpenShop() {
        Open();
        Journal().SwitchTab(Journal().ShopTab());
        TestSupport::Step(1.0f / 60, 5);
    }
    // Gives the ids in list order, skipping empty and inactive elements, so it reflects what the
    // player sees rather than what the tab holds.
    std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        for (const auto& element : Tab().Elements())
            if (element && element->gameObject().activeSelf()) ids.push_back(element->Container()->Id());
        return ids;
    }
    // Reads the building's own skin option, not the item's record. Comparing the two shows whether
    // a purchase reached both places. The index must be 0 to 3.
    bool Purchased(int skin) const { return hut->_skinsList[skin].data.GetSkinOption()->Purchased; }
    // Reported, or waiting for the games service's connection.
    bool Reported(SocialServices::AchievementIds id) const {
        // Saved achievements keep their id as an int, hence the cast of the enum before comparing.
        const auto in = [id](const std::vector<AchievementData>& list) {
            return std::any_of(list.begin(), list.end(),
                               [id](const auto& done) { return done.id == static_cast<int>(id); });
        };
        return in(progress->CompletedAchievements) || in(progress->CompletedAchievementsVisNotConnected);
    }

    // Owned by the game core; the fixture merely borrows it.
    Shop::ShopController* shop = nullptr;
    // The shipped items, kept while the fixture's own are in place.
    std::vector<ShopItem> catalogue;
    BuildingGameObject* hut = nullptr;
    Engine::Subscription saved = 0;
    // Saves since the last time a test set this to zero.
    int writes = 0;
};

// The shipped catalogue: each item's picture and its title in every language; the tent's skin at its
// price. (The drakkars' "L2_Drakkar" comes with the town's ship.)
TEST_F(ShopTest, TheShippedCatalogueHasItsPicturesAndTitles) {
    // An empty catalogue would let the loops below pass without checking anything.
    ASSERT_FALSE(catalogue.empty());
    const auto tent = std::find_if(catalogue.begin(), catalogue.end(),
                                   [](const ShopItem& item) { return item.Id() == "shop_tent_2"; });
    ASSERT_NE(tent, catalogue.end());
    EXPECT_EQ(tent->UnlockBuildingsContainer().BuildingName, "L1_Tent");
    EXPECT_EQ(tent->UnlockBuildingsContainer().SkinId, 3);
    EXPECT_EQ(tent->Price().value, 250);
    for (const std::string language : {"EN", "RU", "FR", "DE", "ES"}) {
        // The language has to switch before any title is looked up; otherwise the checks would
        // repeat the previous language and still pass.
        ASSERT_TRUE(Language::SwitchLanguage(language));
        for (const ShopItem& item : catalogue) {
            SCOPED_TRACE(language + " " + item.Id());
            EXPECT_TRUE(Language::Has(item.Title(), "UI"));
            // The function answers with a sprite name, and an answer other than the item's own
            // icon counts as a missing picture.
            EXPECT_EQ(Shop::CustomizationSprite(item.Icon(), "test"), item.Icon());
        }
    }
    // The language is shared by the whole program, so it goes back to English for the tests that
    // compare texts.
    ASSERT_TRUE(Language::SwitchLanguage("EN"));
}

// A fresh save lists each type in catalogue order without making a record; unlocked and bought items follow
// the locked ones, equal statuses keeping their order.
TEST_F(ShopTest, TypeListsSortByStatusAndReadingAddsNoRecord) {
    EXPECT_EQ(Ids(ShopItemType::Buildings), (std::vector<std::string>{"hut_1", "hut_2", "hut_3"}));
    EXPECT_EQ(Ids(ShopItemType::Drakkar), (std::vector<std::string>{"ship_1", "ship_2"}));
    EXPECT_EQ(Get("hut_1").Get_Status(), Status::Locked);
    EXPECT_FALSE(Get("hut_1").Get_IsAvailable());
    // Listing, reading a status and reading the flag have all happened by now, and none of them
    // may leave a record in the save.
    EXPECT_TRUE(progress->ShopItems_Data.empty());

    shop->Unlock_ShopItem(Get("hut_1"));
    shop->Unlock_ShopItem(Get("hut_3"));
    shop->Buy_ShopItem(Get("hut_1"));
    // Statuses sort as locked, unlocked, bought: hut_2 was never touched, hut_3 is unlocked and
    // hut_1 is bought, which turns 1, 2, 3 into 2, 3, 1.
    EXPECT_EQ(Ids(ShopItemType::Buildings), (std::vector<std::string>{"hut_2", "hut_3", "hut_1"}));
    shop->Unlock_ShopItem(Get("hut_1"));
    EXPECT_EQ(Get("hut_1").Get_Status(), Status::Bought) << "a bought item stays bought";
    EXPECT_TRUE(shop->IsShopItemBelongToType(Get("hut_3"), ShopItemType::Buildings));
    EXPECT_FALSE(shop->IsShopItemBelongToType(Get("ship_1"), ShopItemType::Buildings));
    // The copy has the same id and type as hut_3 but another address, which is enough to be turned
    // down.
    ShopItem copy = Get("hut_3");
    EXPECT_FALSE(shop->IsShopItemBelongToType(copy, ShopItemType::Buildings)) << "that very item only";
    EXPECT_EQ(shop->GetShopItemById("nothing"), nullptr);

    // A second request must find the first record, not add another. That makes three records:
    // hut_1, hut_3 and ship_2; hut_2 was listed but has none.
    ShopItem_Data& made = shop->Get_ShopItemData_OrCreate("ship_2");
    EXPECT_EQ(&shop->Get_ShopItemData_OrCreate("ship_2"), &made);
    EXPECT_EQ(progress->ShopItems_Data.size(), 3u);
    EXPECT_EQ(made.Status, 0);
    EXPECT_FALSE(made.IsAvailable);
    // Reset removes the records, so the reference above must not be used after this call.
    shop->Reset();
    EXPECT_TRUE(progress->ShopItems_Data.empty());
}

// The catalogue is read whole or refused.
TEST_F(ShopTest, AnUnsoundCatalogueIsRefused) {
    // Wraps the item text in a one-list settings document and sends it through the asset loader,
    // so parsing and validation are both tested.
    const auto make = [](const std::string& item) {
        return Engine::AssetTypes::Make("ShopSettings.asset",
                                        R"({"$type":"ShopSettings","_shopItems":[)" + item + "]}", "test");
    };
    // Leaves out CameraZoom on purpose; the loaded item must then have the default of 1.
    const std::string good =
        R"({"_type":1,"_id":"a","_title":"t","_icon":"i","_price":{"currencyType":1,"value":5},)"
        R"("_unlockBuildingsContainer":{"BuildingName":"B","SkinId":1,"CameraPosition":{"x":1,"y":2}}})";
    // The good item has to load first: it proves that the refusals below come from the single
    // change made in each text.
    const auto read = std::dynamic_pointer_cast<Shop::ShopSettings>(make(good));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ShopItems().at(0).UnlockBuildingsContainer().CameraZoom, 1);
    EXPECT_EQ(read->ShopItems().at(0).UnlockBuildingsContainer().CameraPosition.y, 2);
    // Swaps the first match of a fragment in the good item. The fragment must occur there, as
    // replace throws when find returns npos. The quoted key in each fragment keeps the match
    // unambiguous.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string item = good;
        item.replace(item.find(from), from.size(), to);
        return item;
    };
    // In order: a repeated id, a type of 3, an empty id, a negative price, skin 0, an empty
    // building name, a number for the icon, and an item cut off before its closing brace.
    for (const std::string& bad :
         {good + "," + good, with(R"("_type":1)", R"("_type":3)"), with(R"("_id":"a")", R"("_id":"")"),
          with(R"("value":5)", R"("value":-1)"), with(R"("SkinId":1)", R"("SkinId":0)"),
          with(R"("BuildingName":"B")", R"("BuildingName":"")"), with(R"("_icon":"i")", R"("_icon":7)"),
          std::string(R"({"_type":1)")}) {
        SCOPED_TRACE(bad);
        // A refused document gives null, and the cast of null stays null.
        EXPECT_EQ(std::dynamic_pointer_cast<Shop::ShopSettings>(make(bad)), nullptr);
    }
}

// The shop opens on the buildings whatever was shown before; an empty subtab shows the cover, one with an
// owned item does not; tapping the open subtab's button keeps its list.
TEST_F(ShopTest, TheShopOpensOnBuildingsAndCoversAnEmptySubtab) {
    // Just a drakkar is unlocked, so the buildings subtab has nothing to list and shows the cover.
    Unlock({"ship_1"});
    OpenShop();
    EXPECT_EQ(Tab().CurrentPackType(), ShopItemType::Buildings);
    EXPECT_TRUE(Tab()._objectLocked->activeSelf());
    EXPECT_TRUE(Tab()._subtabBuildings->gameObject().activeSelf());
    // The open subtab hides its own button.
    EXPECT_FALSE(Tab()._subtabBuildings->_objectButtonSubtab->activeSelf());

    Tab().OnButtonClick_Drakkar();
    EXPECT_EQ(Shown(), std::vector<std::string>{"ship_1"});
    EXPECT_FALSE(Tab()._objectLocked->activeSelf());
    EXPECT_FALSE(Tab()._subtabBuildings->gameObject().activeSelf());
    // The Ref turns false once its object is destroyed. It therefore tells a kept element from a
    // rebuilt one, which a comparison of ids could not do.
    const Engine::Ref<Norvanes::Journal::Shop::UIShopItemElement> element(Tab().Elements().at(0).Get());
    Tab().OnButtonClick_Drakkar();
    EXPECT_TRUE(element) << "not rebuilt";

    Close();
    // Closing the journal destroys the elements, so none may be held across a reopening.
    EXPECT_FALSE(element);
    // hut_2 goes straight from locked to bought. The drakkar subtab was the last one seen, which
    // makes the return to buildings below meaningful.
    shop->Buy_ShopItem(Get("hut_2"));
    OpenShop();
    EXPECT_EQ(Tab().CurrentPackType(), ShopItemType::Buildings);
    EXPECT_EQ(Shown(), std::vector<std::string>{"hut_2"});
    EXPECT_FALSE(Tab()._objectLocked->activeSelf());
    EXPECT_TRUE(Tab().Elements().at(0)->_objectButtonBought->activeSelf());
    EXPECT_FALSE(Tab().Elements().at(0)->_objectButtonBuy->activeSelf());
}

// Each purchase as the player makes it from the list.
TEST_F(ShopTest, PurchasesSpendTheCoinsOrOpenWhatStandsInTheWay) {
    // The coins show the rule in each row: 150 - 100 leaves 50, 299 is one short of 300, and 250
    // covers the 200 for the ship unless a pack stands in the way. A free item is bought but
    // reports no achievement. A refused row without a popup name expects the bank.
    const struct {
        const char* name;
        const char* item;
        int coins;
        int drakkarStatus;  // of a saved pack; -1 for none
        int coinsAfter;
        bool bought;
        bool reported;
        const char* popup;
    } cases[] = {
        {"enough", "hut_1", 150, -1, 50, true, true, nullptr},
        {"short", "hut_3", 299, -1, 299, false, false, nullptr},
        {"free", "hut_2", 10, -1, 10, true, false, nullptr},
        {"drakkar", "ship_1", 250, -1, 50, true, true, nullptr},
        {"drakkar at sea", "ship_1", 250, 3, 250, false, false, UISpeedupSailingPopup::kWindowName},
        {"drakkar waiting", "ship_1", 250, 4, 250, false, false, UIMeetSailingPopup::kWindowName},
    };
    // All rows run in one game, so what an earlier purchase left behind is cleared first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        progress->ShopItems_Data.clear();
        progress->CompletedAchievements.clear();
        progress->CompletedAchievementsVisNotConnected.clear();
        progress->DrakkarPacks_Data.clear();
        if (c.drakkarStatus >= 0) {
            DrakkarPack_Data pack;
            pack.PackId = 1;
            pack.Status = c.drakkarStatus;
            progress->DrakkarPacks_Data.push_back(pack);
        }
        // Skin flags live on the building and outlast the shop records. The "free" row buys skin
        // 2, which ship_1 also sells, so the refused ship rows would otherwise find it already
        // purchased.
        for (auto& skin : hut->_skinsList) skin.data.GetSkinOption()->Purchased = false;
        Unlock({c.item});
        SetBalance(0, c.coins);
        const ShopItem& item = Get(c.item);
        OpenShop();
        // The shop opens on the buildings, so a ship's element can be found after its subtab is
        // chosen.
        if (item.Type() == ShopItemType::Drakkar) Tab().OnButtonClick_Drakkar();
        // Cleared after the shop is open, so that the events, log lines and saves counted below
        // belong to the button press alone.
        analytics.Clear();
        log->Clear();
        writes = 0;
        Tab().GetShopItemElementById(c.item)->OnButtonClick_Buy();

        EXPECT_EQ(Balance(SoftCurrencyType::Coins), c.coinsAfter);
        EXPECT_EQ(item.Get_Status(), c.bought ? Status::Bought : Status::Unlocked);
        const int skin = item.UnlockBuildingsContainer().SkinId;
        EXPECT_EQ(Purchased(skin), c.bought);
        const auto achievement = item.Type() == ShopItemType::Buildings
                                     ? SocialServices::AchievementIds::Builder
                                     : SocialServices::AchievementIds::Shipbuilder;
        EXPECT_EQ(Reported(achievement), c.reported);
        // A free purchase changes no balance, and so sends no spending events even though the item
        // is bought.
        const bool paid = c.coins != c.coinsAfter;
        // The names are compared as a list, so their order and number count too.
        EXPECT_EQ(analytics.Names(), paid ? (std::vector<std::string>{
                                                "BackOffice/CurrencySpent", "DevToDev/CurrencySpent",
                                                "DevToDev/inAppPurchase", "BackOffice/EventsProductMovement"})
                                          : std::vector<std::string>{});
        if (paid) {
            const auto spent = analytics.Find("BackOffice", "CurrencySpent").at(0);
            EXPECT_EQ(R::Text(spent, "SourceTypeId"), "shop");
            EXPECT_EQ(R::Text(spent, "ItemId"), c.item);
            // The reported balance is the one after the price was taken.
            EXPECT_EQ(R::Int(spent, "CurrencyBalance"), c.coinsAfter);
            EXPECT_EQ(R::Text(analytics.Find("DevToDev", "inAppPurchase").at(0), "Type"), "shop");
        }
        // A refusal must change nothing in the save; it shows either the sailing popup or the
        // bank.
        if (!c.bought) {
            EXPECT_EQ(writes, 0);
            if (c.popup) {
                UIBaseWindow* popup = hud->FindWindow(c.popup);
                EXPECT_TRUE(popup && popup->IsWindowVisible());
            } else {
                EXPECT_TRUE(log->ContainsSubstring("[x] UIBankPopup >> payment system initialized"));
                // The bank remembers that the shop sent the player there.
                EXPECT_EQ(core->IapController()->CurrentSourceTypeID, "shop");
            }
            hud->CloseAllOpenedWindow();
            // Forty frames let the windows finish closing before the next row opens the journal
            // again.
            TestSupport::Step(1.0f / 60, 40);
            continue;
        }
        // The spend, the bought status and the skin reach the file in one write.
        EXPECT_EQ(writes, 1);
        EXPECT_TRUE(log->Contains("Buy >>> name: " + std::string(c.item) +
                                  " | price: " + std::to_string(item.Price().value)));
        EXPECT_FALSE(Journal().IsWindowVisible());
        CameraController* camera = CameraController::Instance();
        // Puts the camera far from the building's target at (3, 4), so that the start of the
        // flight is certain to show as a change of position.
        camera->MoveCameraToPosition(Engine::Vector2{-20, -20});
        const Engine::Vector2 before = camera->GetPosition();
        // Nine steps of 0.1 s reach 0.9 s, just short of the delay; the two steps after that reach
        // 1.1 s, just past it.
        TestSupport::Step(0.1f, 9);
        EXPECT_EQ(camera->GetPosition(), before) << "the flight waits 1 s";
        TestSupport::Step(0.1f, 2);
        EXPECT_NE(camera->GetPosition(), before);
        EXPECT_TRUE(camera->IsFreezed());
        ASSERT_TRUE(TestSupport::StepUntil([&] {
            return log->Contains("[x] UIJournal_ShopTab >> at FixtureHut: customising skin " +
                                 std::to_string(skin));
        }));
        // The arrival callback has to remove itself, or a later camera move would open the window
        // again.
        EXPECT_TRUE(camera->OnMovingToTargetComplete.Empty());
        auto* window =
            static_cast<UICustomizeBuildingWindow*>(hud->FindWindow(UICustomizeBuildingWindow::kWindowName));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->IsWindowVisible());
        // The addresses are compared, so the window must hold the building's own skin and not an
        // equal copy.
        EXPECT_EQ(window->_selectedSkin, &hut->_skinsList[skin]);
        // Leaves customising without choosing, which gets the window out of the way of the next
        // row.
        window->OnDeclineButtonClick();
        TestSupport::Step(1.0f / 60, 40);
    }
}

// New items light their subtab's badge when the journal opens; leaving the shop clears the new flags of the
// subtab seen, not of the other.
TEST_F(ShopTest, BadgesShowNewItemsAndGoOutForTheSubtabSeen) {
    Unlock({"hut_1", "ship_1"});
    OpenShop();
    EXPECT_TRUE(Lit(badges->GetSpawnerByName(NotificationsNames::BuildingsButton)));
    EXPECT_TRUE(Lit(badges->GetSpawnerByName(NotificationsNames::DrakkarButton)));
    EXPECT_TRUE(Lit(badges->GetSpawnerByName(NotificationsNames::ShopTab)));
    // Buildings was the one subtab on screen, so moving to another tab clears hut_1's flag and
    // leaves ship_1's alone.
    Journal().SwitchTab(Journal().TaskstTab());
    EXPECT_FALSE(Get("hut_1").Get_IsAvailable());
    EXPECT_TRUE(Get("ship_1").Get_IsAvailable());
    EXPECT_FALSE(Lit(badges->GetSpawnerByName(NotificationsNames::BuildingsButton)));
    EXPECT_TRUE(Lit(badges->GetSpawnerByName(NotificationsNames::DrakkarButton)));
}

// Two skins: both names on two lines and two pictures, then the shop on the buildings with both new; a
// drakkar opens the drakkar subtab; mixed types stay on the buildings and are logged.
TEST_F(ShopTest, TheUnlockedPopupLeadsToTheItemsSubtab) {
    // The subtab column is where the popup's button should lead; mixed marks the row that must log
    // an error.
    const struct {
        const char* name;
        std::vector<const char*> items;
        ShopItemType subtab;
        bool mixed;
    } cases[] = {
        {"two skins", {"hut_1", "hut_3"}, ShopItemType::Buildings, false},
        {"a drakkar", {"ship_1"}, ShopItemType::Drakkar, false},
        {"mixed", {"hut_1", "ship_2"}, ShopItemType::Buildings, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const ShopItem*> items;
        // These point into the controller's catalogue, which stays in place for the whole test.
        for (const char* id : c.items) items.push_back(&Get(id));
        Unlock(c.items);
        log->Clear();
        const Engine::Ref<UIObjectUnlockedPopup> popup(hud->GetWindow<UIObjectUnlockedPopup>());
        popup->Init();
        bool continued = false;
        popup->OpenWindow(items, [&] { continued = true; });
        std::string title;
        // All fixture items share one title, so two items give that title twice, each followed by
        // a line break, the last one included.
        for (std::size_t i = 0; i < items.size(); ++i)
            title += Language::Get("ShopItem.shop_tent_2", "UI") + "\n";
        EXPECT_EQ(popup->_textTitle->text(), title);
        EXPECT_EQ(popup->_rewardElements.size(), items.size());
        // The button is pressed once the opening has finished.
        ASSERT_TRUE(TestSupport::StepUntil([&] { return popup->IsWindowCompletelyOpen(); }));
        popup->OnButtonClick_GoToShop();
        // Runs 1.1 s, enough for the popup to hand over to the journal.
        TestSupport::Step(0.1f, 11);
        EXPECT_TRUE(continued);
        EXPECT_EQ(Journal().CurrentTabTypeActive(), JournalTabsTypes::Shop);
        EXPECT_EQ(Tab().CurrentPackType(), c.subtab);
        // In the mixed row ship_2 belongs to the other subtab, leaving hut_1 alone in the list.
        EXPECT_EQ(Shown().size(), c.mixed ? 1u : items.size());
        // The flags go out when the subtab is left, and it is still open here.
        for (const ShopItem* item : items) EXPECT_TRUE(item->Get_IsAvailable());
        EXPECT_EQ(log->Contains("[ERROR] Not all shopItems belongs to one type !"), c.mixed);
        Close();
        // Without this, hut_3 from the first row would still be unlocked in the mixed row, and the
        // list would show two items instead of one.
        progress->ShopItems_Data.clear();
    }
}

}  // namespace

using ShopSaveTest = JournalFixture;

// A skin bought from the shop for the raised tent, its skin option and a drakkar's new flag come back in a
// new run of the game on the same data folder.
TEST_F(ShopSaveTest, ABoughtSkinAndANewFlagComeBackAfterARestart) {
    Shop::ShopController* shop = core->ShopController();
    // Two fates for two items: the tent is bought below, while the drakkar stays unlocked and new
    // because its subtab is never opened.
    for (const char* id : {"shop_tent_2", "shop_drakkar_2"}) {
        shop->Unlock_ShopItem(*shop->GetShopItemById(id));
        shop->Set_IsAvailable(*shop->GetShopItemById(id), true);
    }
    Locations::Instance()->LC->ProgressBuilding("L1_Tent", 1);
    // The tent costs 250, so 50 coins must be left, both now and after the restart.
    SetBalance(0, 300);
    Open();
    Journal().SwitchTab(Journal().ShopTab());
    TestSupport::Step(1.0f / 60, 5);
    Journal().shopJournal->GetShopItemElementById("shop_tent_2")->OnButtonClick_Buy();
    ASSERT_EQ(shop->GetShopItemById("shop_tent_2")->Get_Status(), Status::Bought);
    ASSERT_TRUE(TestSupport::StepUntil([] { return !CameraController::Instance()->IsFreezed(); }, 600));
    core->StorageController()->SaveAll();

    // Ends the first run. Pointers into the old game, shop among them, must not be used from here
    // on.
    Engine::Application::Reset();
    // The new run has to be given the server address, the scenes and the player again before it
    // can reach the island.
    TestSupport::UseServerBaseUrl(server->BaseUrl());
    Game::RegisterScenes();
    TestSupport::TutorialPlayer::Join();
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    // Fetched afresh, since this controller belongs to the new game.
    shop = core->ShopController();
    EXPECT_EQ(shop->GetShopItemById("shop_tent_2")->Get_Status(), Status::Bought);
    EXPECT_EQ(shop->GetShopItemById("shop_drakkar_2")->Get_Status(), Status::Unlocked);
    EXPECT_TRUE(shop->GetShopItemById("shop_drakkar_2")->Get_IsAvailable());
    EXPECT_EQ(Balance(SoftCurrencyType::Coins), 50);
    BuildingGameObject* tent = Locations::FindBuildingByName("L1_Tent");
    ASSERT_NE(tent, nullptr);
    // Skin 3 is the one shop_tent_2 sells; its option is stored with the building, apart from the
    // shop's record.
    EXPECT_TRUE(tent->_skinsList[3].data.GetSkinOption()->Purchased);
}
