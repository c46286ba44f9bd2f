/*
 * Checks the journal's souvenirs from their settings to their place on the island. The fixture
 * replaces the settings with three items, registers a building to hold them, and counts both local
 * saves and uploads. Tests write save records first and open the tab afterwards, because the tab
 * builds its elements from the records when it is shown. Installing then runs in two stages:
 * status and character change at once, the building's skin when the camera arrives. TearDown
 * returns the shipped settings and detaches the counters, which the storage controller reaches
 * through pointers into the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "JournalFixture.h"
#include "core/content/CommonSprites.h"
#include "core/localization/Language.h"
#include "core/player_data/IGameServerSaves.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/SaveUserData.h"
#include "core/settings/Constants.h"
#include "engine/Json.h"
#include "island/BaseCharacter.h"
#include "island/BuildingGameObject.h"
#include "island/CameraController.h"
#include "island/CharacterData.h"
#include "island/IslandLayout.h"
#include "island/PathfinderManager.h"
#include "journal/SouvinirsController.h"
#include "journal/UIJournal_SouvenirsTab.h"

namespace {

using Norvanes::Journal::Souvenirs::UISouvenirElement;
using Souvenirs::SouvenirItem;
using Souvenirs::Status;

// Counts the uploads of the save.
class UploadsRecorder : public IGameServerSaves {
public:
    void UploadSave(const SaveUserData&) override { ++uploads; }
    void SaveSession() override {}

    int uploads = 0;
};

// Three souvenirs, each placed on its own skin of one fixture building; the second is the panda's.
class SouvenirsTest : public JournalFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JournalFixture::SetUp());
        souvenirs = core->SouvinirsController();
        // Copied before SetItems replaces the list, both for TearDown and for the test of the
        // shipped souvenirs.
        shipped = souvenirs->Items();
        souvenirs->SetItems({Item("souvenir_1_L3", 1), Item("souvenir_2_L2", 2), Item("souvenir_3_L5", 3)});
        progress->SouvenirsItems_Data.clear();
        nook = IslandLayout::AddBuilding(&Locations::Instance()->transform(), "FixtureNook", 4);
        Locations::Instance()->bgoDict["FixtureNook"] = nook;
        nook->GetBuildingSkinById(0);
        // The storage controller gets a bare pointer to a member of this fixture, so TearDown has
        // to take it back before the member is gone.
        core->StorageController()->SetGameServer(&server);
        saved = core->StorageController()->OnSaveAll.Subscribe([this] { ++writes; });
    }
    void TearDown() override {
        if (core) {
            core->StorageController()->OnSaveAll.Unsubscribe(saved);
            core->StorageController()->SetGameServer(nullptr);
            souvenirs->SetItems(shipped);
        }
        JournalFixture::TearDown();
    }
    // Texts and icon are derived from the id, so an id from the shipped set finds real ones:
    // souvenir_1_L3 gives the icon souvenir_1_L3_icon. The zoom of 1.5 is what the camera test
    // measures.
    static SouvenirItem Item(const std::string& id, int skin) {
        SouvenirItem item;
        item._id = id;
        item._title = "Souvenir." + id + ".Title";
        item._description = "Souvenir." + id + ".Description";
        item._iconName = id + "_icon";
        item._installSouvenirContainer = {"FixtureNook", skin, {3, 4}, 1.5f};
        return item;
    }
    // Statuses are the saved numbers: 0 locked, 1 ready to install, 2 installed. Records are kept
    // in the order of the calls, which need not be the order of the settings.
    void Record(const std::string& id, int status, bool isNew) {
        progress->SouvenirsItems_Data.push_back({id, status, isNew});
    }
    UIJournal_SouvenirsTab& Tab() { return *Journal().souvenirsJournal; }
    void OpenSouvenirs() {
        Open();
        Journal().SwitchTab(Journal().SouvenirsTab());
        TestSupport::Step(1.0f / 60, 5);
    }
    // Elements are named after their item's position in the settings, counted from 0, so
    // souvenir_2_L2 is "Souvenir_1" even when it is the sole one shown.
    UISouvenirElement& Element(const std::string& name) {
        UISouvenirElement* found = nullptr;
        for (const auto& element : Tab().Elements())
            if (element && element->gameObject().name() == name) found = element.Get();
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    UINotificationSpawner* Badge() const {
        return badges->GetSpawnerByName(NotificationsNames::SouvenirsTab);
    }
    int CurrentSkin() { return nook->GetCurrentBuildingSkin()->id; }

    Souvenirs::SouvinirsController* souvenirs = nullptr;
    std::vector<SouvenirItem> shipped;
    BuildingGameObject* nook = nullptr;
    UploadsRecorder server;
    Engine::Subscription saved = 0;
    // Local saves, counted apart from the uploads in server.
    int writes = 0;
};

}  // namespace

// The shipped souvenirs: the seven the voyages bring, each with its picture, its texts in every language and
// its place on the island, a building whose first skin is empty and whose souvenir skin shows it.
TEST_F(SouvenirsTest, TheShippedSouvenirsHaveTheirPicturesTextsAndPlaces) {
    std::vector<std::string> ids;
    for (const SouvenirItem& item : shipped) {
        SCOPED_TRACE(item.Id());
        ids.push_back(item.Id());
        for (const char* language : {"EN", "DE", "ES", "FR", "RU"}) {
            Language::SwitchLanguage(language);
            // A text equal to its own key is taken as missing from that language.
            for (const std::string& key : {item.Title(), item.Description()})
                EXPECT_NE(Language::Get(key, "UI"), key) << language;
        }
        EXPECT_TRUE(HasCommonSprite(Constants::PATH_TO_SOUVENIRS_ICONS, item.Icon()));
        BuildingGameObject* place =
            Locations::FindBuildingByName(item.InstallSouvenirContainer().BuildingName);
        ASSERT_NE(place, nullptr);
        ASSERT_NE(place->GetBuildingSkinById(item.InstallSouvenirContainer().SkinId), nullptr);
        // Skin 0 has no sprites, so the place looks bare until a souvenir's skin is chosen.
        EXPECT_TRUE(place->GetBuildingSkinById(0)->data.spriteRenderersList.empty()) << "an empty place";
        EXPECT_FALSE(place->GetBuildingSkinById(item.InstallSouvenirContainer().SkinId)
                         ->data.spriteRenderersList.empty());
    }
    // The language is shared by the whole program, and a later test expects an English title.
    Language::SwitchLanguage("EN");
    EXPECT_EQ(ids,
              (std::vector<std::string>{"souvenir_1_L3", "souvenir_2_L2", "souvenir_3_L5", "souvenir_4_L6",
                                        "souvenir_5_L7", "souvenir_6_L8", "souvenir_7_L9"}));
    // The panda is put at this waypoint when its souvenir is installed, so the island has to
    // provide it.
    EXPECT_TRUE(PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Quests, "Panda_0"));
}

// With every souvenir locked, or with records only of locked ones, the tab shows its cover and makes no
// element; reading a status makes no record.
TEST_F(SouvenirsTest, AllLockedShowsOnlyTheCover) {
    // A record with status 0 has to behave like having no record at all.
    Record("souvenir_3_L5", 0, false);
    OpenSouvenirs();
    EXPECT_TRUE(Tab()._objectLocked->activeSelf());
    EXPECT_FALSE(Tab()._objectContent->activeSelf());
    EXPECT_TRUE(Tab().Elements().empty());
    EXPECT_EQ(Tab()._parentForSouvenirsElements->transform().childCount(), 0);
    EXPECT_EQ(progress->SouvenirsItems_Data.size(), 1u);
}

// Opening the journal with two new souvenirs shows "2" on the tab's badge; showing the tab and leaving it
// clears both flags, each saved and uploaded, and puts the badge out. The list shows them by their place
// in the settings, with the install button or the installed mark.
TEST_F(SouvenirsTest, TheBadgeCountsTheNewOnesAndLeavingTheTabClearsThem) {
    // Recorded in reverse to prove that the list follows the settings. An installed souvenir can
    // be new as well, so it counts towards the badge.
    Record("souvenir_3_L5", 2, true);
    Record("souvenir_1_L3", 1, true);
    Open();
    EXPECT_EQ(Shows(Badge()), "2");
    Journal().SwitchTab(Journal().SouvenirsTab());
    TestSupport::Step(1.0f / 60, 5);
    EXPECT_FALSE(Tab()._objectLocked->activeSelf());
    EXPECT_TRUE(Tab()._objectContent->activeSelf());
    std::vector<std::string> names;
    for (const auto& element : Tab().Elements()) names.push_back(element->gameObject().name());
    // The gap in the numbers is souvenir_2_L2, which has no record and is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"Souvenir_0", "Souvenir_2"}));
    UISouvenirElement& first = Element("Souvenir_0");
    EXPECT_EQ(first._textTitle->text(), "Runestone");
    EXPECT_EQ(first._textDescription->text(), Language::Get("Souvenir.souvenir_1_L3.Description", "UI"));
    EXPECT_EQ(first._imageIcon->sprite(), "souvenir_1_L3_icon");
    EXPECT_TRUE(first._objectButtonInstall->activeSelf());
    EXPECT_FALSE(first._objectButtonInstallLocked->activeSelf());
    EXPECT_FALSE(Element("Souvenir_2")._objectButtonInstall->activeSelf());
    EXPECT_TRUE(Element("Souvenir_2")._objectButtonInstallLocked->activeSelf());
    EXPECT_EQ(server.uploads, 0) << "the flags wait for the tab's leaving";

    // Opening may have saved something, so counting starts at the moment of leaving.
    writes = 0;
    Journal().SwitchTab(Journal().TaskstTab());
    for (const SouvenirItem& item : souvenirs->Items()) EXPECT_FALSE(item.Get_IsAvailable()) << item.Id();
    // Two flags, two uploads: the flags are cleared one after the other, and each clearing saves
    // by itself.
    EXPECT_EQ(server.uploads, 2);
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(Lit(Badge()));
    EXPECT_TRUE(Tab().Elements().empty());
    // The tab's list empties at once, but the objects under the parent are gone one frame later.
    TestSupport::Step(1.0f / 60, 1);
    EXPECT_EQ(Tab()._parentForSouvenirsElements->transform().childCount(), 0);
}

// A status the game does not know is logged; the element keeps its template's buttons.
TEST_F(SouvenirsTest, AnUnknownStatusIsLoggedAndLeavesTheButtons) {
    Record("souvenir_2_L2", 3, false);
    OpenSouvenirs();
    // Status 3 is not locked, so the souvenir is still listed, and the number appears in the log.
    EXPECT_TRUE(log->Contains("[ERROR] Unknown Status: <3> !"));
    UISouvenirElement& element = Element("Souvenir_1");
    EXPECT_TRUE(element._objectButtonInstall->activeSelf());
    EXPECT_FALSE(element._objectButtonInstallLocked->activeSelf());
}

// Installing the panda's souvenir: the status and the panda at "Panda_0" reach the file in one write at
// once, the back office hears of it and the journal closes, while the building keeps its skin until the
// camera arrives; another arrival callback stays. On arrival the skin changes (saved), and 1.5 s later the
// camera zooms back out. A second press meanwhile does nothing.
TEST_F(SouvenirsTest, InstallingMakesThePandaAtOnceAndTheSkinOnTheCamerasArrival) {
    Record("souvenir_2_L2", 1, false);
    OpenSouvenirs();
    CameraController* camera = CameraController::Instance();
    ASSERT_NE(camera, nullptr);
    int otherArrivals = 0;
    // A second listener on the same event shows that the installing step removes its own callback
    // and no other.
    const Engine::Subscription other = camera->OnMovingToTargetComplete.Subscribe([&] { ++otherArrivals; });
    // Starts the camera far from the target at (3, 4), so there is a flight to wait for.
    camera->MoveCameraToPosition(Engine::Vector2{-20, -20});
    bool pandaInTheWrite = false;
    // Looks at the game at the very moment of saving: the status must be set and the panda present
    // by then, or a file written now would hold half the change. The flag is overwritten by every
    // save, hence the unsubscribing before the second one.
    const Engine::Subscription write = core->StorageController()->OnSaveAll.Subscribe([&] {
        pandaInTheWrite = progress->SouvenirsItems_Data.front().Status == 2 &&
                          Locations::Instance()->LC->GetCharacterByName("Panda") != nullptr;
    });
    writes = 0;
    analytics.Clear();

    UISouvenirElement& element = Element("Souvenir_1");
    element.OnButtonClick_InstallSouvenir();
    // Pressed again in the same frame, before the closing journal could take the button away. The
    // single log line and the single save below show that it had no effect.
    element.OnButtonClick_InstallSouvenir();
    const auto& lines = log->Messages();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[x] UISouvenirElement >> souvenir_2_L2 installed"), 1);
    EXPECT_EQ(souvenirs->GetItemById("souvenir_2_L2")->Get_Status(), Status::Installed);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(pandaInTheWrite);
    core->StorageController()->OnSaveAll.Unsubscribe(write);
    BaseCharacter* panda = Locations::Instance()->LC->GetCharacterByName("Panda");
    ASSERT_NE(panda, nullptr);
    EXPECT_EQ(panda->transform().position(),
              *PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Quests, "Panda_0"));
    EXPECT_EQ(analytics.Find("BackOffice", "JournalSouvenirs").size(), 1u);
    EXPECT_FALSE(Journal().IsWindowVisible());
    // The press has already closed the journal, yet the skin is still the empty one and the camera
    // is still free.
    EXPECT_EQ(CurrentSkin(), 0);
    EXPECT_FALSE(camera->IsFreezed());

    // The skin change serves as the signal of arrival.
    ASSERT_TRUE(TestSupport::StepUntil([&] { return CurrentSkin() == 2; }));
    EXPECT_EQ(writes, 2) << "the skin is saved";
    EXPECT_GT(otherArrivals, 0);
    // Two callbacks were waiting during the flight; the one left is the test's own.
    EXPECT_EQ(camera->OnMovingToTargetComplete.Count(), 1u) << "the step went, the other stays";
    const float zoomed = camera->MainCamera()->orthographicSize();
    // A smaller orthographic size means a closer view.
    EXPECT_LT(zoomed, camera->defaultOrthographicSize);
    // Fourteen steps of 0.1 s make 1.4 s since the arrival, just inside the wait. The size should
    // still be the default divided by the item's zoom of 1.5, which is a different number from the
    // 1.5 s delay.
    TestSupport::Step(0.1f, 14);
    EXPECT_NEAR(camera->MainCamera()->orthographicSize(), camera->defaultOrthographicSize / 1.5f, 0.05f)
        << "the zoom back waits 1.5 s";
    // Three more seconds cover the end of the wait and the whole way back.
    TestSupport::Step(0.1f, 30);
    EXPECT_NEAR(camera->MainCamera()->orthographicSize(), camera->defaultOrthographicSize, 0.05f);
    // The callback refers to a local counter, so it must go before the test returns.
    camera->OnMovingToTargetComplete.Unsubscribe(other);
}

// The records travel in the save under "SouvenirsItems_Data" and read back the same.
TEST_F(SouvenirsTest, TheRecordsRoundTripThroughTheSave) {
    Record("souvenir_3_L5", 2, false);
    Record("souvenir_1_L3", 1, true);
    const std::string text = core->StorageController()->LocalSaves()->ToString();
    const auto json = Engine::ParseJson(text);
    ASSERT_TRUE(json);
    // Compared as parsed JSON, so spacing and key order do not matter, while the order of the
    // records does.
    EXPECT_EQ((*json)["progressData"]["SouvenirsItems_Data"],
              Engine::Json::parse(
                  R"([{"Id": "souvenir_3_L5", "Status": 2, "IsAvailable": false},
                      {"Id": "souvenir_1_L3", "Status": 1, "IsAvailable": true}])"));
    const auto read = SaveUserData::Read(*json);
    ASSERT_TRUE(read);
    // A reference into the save just read, so read has to stay alive while the records are used.
    const auto& records = read->Block<ProgressData>().SouvenirsItems_Data;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Id, "souvenir_1_L3");
    EXPECT_EQ(records[1].Status, 1);
    EXPECT_TRUE(records[1].IsAvailable);
}

// The souvenirs' settings are read whole or refused.
TEST_F(SouvenirsTest, UnsoundSettingsAreRefused) {
    // The loader finds the class by the "$type" text, so the type is registered before the first
    // document is made.
    Engine::AssetTypes::Register<Souvenirs::SouvenirsSettings>();
    const auto make = [](const std::string& items) {
        return std::dynamic_pointer_cast<Souvenirs::SouvenirsSettings>(Engine::AssetTypes::Make(
            "SouvenirsSettings.asset", R"({"$type":"SouvenirsSettings","_items":[)" + items + "]}", "test"));
    };
    // CameraZoom is left out, and the loaded item must have 1.
    const std::string good =
        R"({"_id":"a","_title":"t","_description":"d","_iconName":"i",)"
        R"("_installSouvenirContainer":{"BuildingName":"B","SkinId":1,"CameraPosition":{"x":1,"y":2}}})";
    const auto read = make(good);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Items().at(0).InstallSouvenirContainer().CameraZoom, 1);
    EXPECT_EQ(read->Items().at(0).InstallSouvenirContainer().CameraPosition.y, 2);
    // Replaces one fragment of the good text; the fragment must be present, since replace throws
    // on npos.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string item = good;
        item.replace(item.find(from), from.size(), to);
        return item;
    };
    // In order: a repeated id, an empty id, an empty title, a number for the icon, skin -1, an
    // empty building name, a zoom of 0 and a text cut off early. The camera's size is divided by
    // the zoom, so 0 could not be used.
    for (const std::string& bad :
         {good + "," + good, with(R"("_id":"a")", R"("_id":"")"), with(R"("_title":"t")", R"("_title":"")"),
          with(R"("_iconName":"i")", R"("_iconName":7)"), with(R"("SkinId":1)", R"("SkinId":-1)"),
          with(R"("BuildingName":"B")", R"("BuildingName":"")"),
          with(R"("y":2})", R"("y":2},"CameraZoom":0)"), std::string(R"({"_id":"a")")}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(make(bad), nullptr);
    }
}
