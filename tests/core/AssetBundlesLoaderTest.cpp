/*
 * Follows asset bundles from the server's list to loaded assets, with the decisions the loader
 * takes on the way. Tests publish bundles on the fixture's server or point the loader at servers
 * that stall or trickle, then step frames until a callback, a log line or the connection popup
 * shows the outcome. Real time comes from the fixture's clock and is separate from the frame time
 * given to Step, which the timeout tests rely on. A failed necessary load leads to the popup,
 * whose accept button requests it again, unless a cached copy can stand in; a failed optional load
 * is just logged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/BuyBooster_Balance_SO.h"
#include "core/settings/FailDealsBalance_SO.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "platform/Platform.h"
#include "support/EntryCore.h"
#include "support/ShellFixture.h"
#include "support/SilentServer.h"

using Variant = AssetBundlesLoader::AssetBundlesVariant;

namespace {

// These belong to the initial set of either graphics variant; the location bundles come on top.
const std::vector<std::string> kFixedBundles = {"commonresources", "settings", "uibundle", "characters",
                                                "audio"};

// Counts log entries, not occurrences: an entry that contains the text twice adds 1.
size_t CountContaining(const Engine::LogCapture& log, const std::string& part) {
    size_t n = 0;
    for (const auto& entry : log.Entries()) n += entry.message.find(part) != std::string::npos ? 1 : 0;
    return n;
}

// Counts the language broadcasts that reach the root object it sits on.
class LanguageListener : public Engine::Component {
public:
    int switches = 0;

protected:
    void Awake() override {
        // Registered in Awake, so the listener already counts when AddComponent returns.
        RegisterMessage(Language::kChangedLanguageMessage, [this](const Engine::MessageArg&) { ++switches; });
    }
};

}  // namespace

class AssetBundlesLoaderTest : public ShellFixture {};

// An entry in the list is either a plain version number, which leaves the size at 0, or an object
// with the version in "v" and the size in "fs". The cache version is the major number times 100000
// plus the bundle's own version: 14 and 12 give 1400012.
TEST_F(AssetBundlesLoaderTest, BundleListGivesAddressesAndCacheVersions) {
    struct Run {
        const char* list;
        std::vector<BundleParams> expected;
    };
    const std::string base = "https://content.example/";
    // Major number 14: Production (4) plus bundle version 1 times 10.
    const Run runs[] = {
        {R"({"data":{"uibundle":12,"audio":{"v":7,"fs":321}}})",
         {{"uibundle", base + "v2-bundles/android/gv14/v12/uibundle.bundle", 12, 0, "", 1400012},
          {"audio", base + "v2-bundles/android/gv14/v7/audio.bundle", 7, 321, "", 1400007}}},
        // A later list with a new version changes both the address and the cache version.
        {R"({"data":{"uibundle":13}})",
         {{"uibundle", base + "v2-bundles/android/gv14/v13/uibundle.bundle", 13, 0, "", 1400013}}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.list);
        // Starts from a clean application for each list, because a name that is already registered
        // would keep its first version. The scenes have to be registered again after the reset.
        Engine::Application::Reset();
        Game::RegisterScenes();
        GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
        // Set before the core starts, since the major number goes into the bundle addresses, the
        // cache versions and the name of the list file.
        settings.majorBundleVersion = GeneralSettings::MajorBundleVersion::Production;
        settings.bundleVersion = 1;
        TestSupport::UseServerBaseUrl(base);
        Core* started = TestSupport::StartEntryCore();
        // The file name carries the same major number 14. The stream is a temporary, so the file
        // is written out and closed at the end of this statement, before the list is read.
        std::ofstream(dataFolder->Path() / "bundles_14.json") << run.list;

        ASSERT_TRUE(started->StorageController()->ReadBundlesJson());
        AssetBundlesLoader* listed = started->AssetBundlesLoader();
        for (const BundleParams& want : run.expected) {
            SCOPED_TRACE(want.name);
            const BundleParams& got = listed->GetServerBundleParams(want.name);
            EXPECT_EQ(got.fileName, want.fileName);
            EXPECT_EQ(listed->GetBundleURL(want.name), want.fileName);
            EXPECT_EQ(got.version, want.version);
            EXPECT_EQ(listed->GetBundleSize(want.name), want.filesize);
            EXPECT_EQ(listed->GetBundleFullVersion(want.name), want.fullVersion);
        }
        // The first registration of a name wins.
        listed->AddBundleParams({"uibundle", "elsewhere", 99, 1, "", 99});
        // The first expected entry is "uibundle" in both runs, the name that was just registered a
        // second time.
        EXPECT_EQ(listed->GetBundleVersion("uibundle"), run.expected[0].version);
        EXPECT_FALSE(listed->IsServerContainsBundle("characters"));
        // Asking for an unlisted name throws instead of giving an empty address, so a caller that
        // is not sure has to ask IsServerContainsBundle first.
        EXPECT_THROW(listed->GetBundleURL("characters"), std::out_of_range);
    }
}

TEST_F(AssetBundlesLoaderTest, GraphicsVariantFollowsScreenAndMemory) {
    struct Case {
        int width, height, memory;
        Variant variant;
    };
    // HD needs a shorter side above 900 and memory above 1024, whichever way the screen is turned.
    // The rows sit on both edges: 1600 by 900 is SD despite 4096 of memory, 1080 by 1920 is SD at
    // exactly 1024, and 901 by 901 with 1025 is HD.
    const Case cases[] = {
        {1600, 900, 4096, Variant::GraphicsSD},  {900, 1600, 4096, Variant::GraphicsSD},
        {1080, 1920, 1024, Variant::GraphicsSD}, {901, 901, 1025, Variant::GraphicsHD},
        {1600, 901, 1025, Variant::GraphicsHD},
    };
    auto device = std::make_shared<Platform::DesktopSystemInfo>();
    // The platform shares this object, so changing its memory size in the loop is enough for the
    // next loader to see it.
    Platform::SetSystemInfo(device);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " +
                     std::to_string(c.memory));
        Engine::Screen::SetResolution(c.width, c.height);
        device->systemMemorySize = c.memory;
        log->Clear();
        // Made after the screen, the memory and the log are prepared, so that both the choice and
        // its log line belong to this row.
        const AssetBundlesLoader chooser;
        EXPECT_EQ(chooser.GetAssetBundleVariant(), c.variant);
        // The line gives the height before the width: a screen 1600 wide and 900 high reads
        // 900x1600.
        EXPECT_TRUE(log->Contains("Resolution: " + std::to_string(c.height) + "x" + std::to_string(c.width) +
                                  " | Memory: " + std::to_string(c.memory)));
    }
}

TEST_F(AssetBundlesLoaderTest, InitialSetIsTheFixedBundlesAndTheLocationBundlesOfTheVariant) {
    struct Case {
        Variant variant;
        std::vector<std::string> locations;
    };
    for (const Case& c :
         {Case{Variant::GraphicsHD, {"loc1def", "loc2rep"}}, Case{Variant::GraphicsSD, {"loc1defsd"}}}) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        // The core from the fixture serves the row whose variant it already has; the other row
        // needs a new core, as the variant follows the screen size.
        if (c.variant != loader->GetAssetBundleVariant()) {
            // A fresh Core on a small screen chooses SD.
            Engine::Application::Reset();
            Game::RegisterScenes();
            Engine::Screen::SetResolution(720, 1280);
            core = TestSupport::StartEntryCore();
            loader = core->AssetBundlesLoader();
            ASSERT_EQ(loader->GetAssetBundleVariant(), c.variant);
        }
        // The same bundles are on offer in both rows, including the location bundles of the other
        // variant and "extra", which belongs to neither set. What gets loaded is therefore the
        // loader's choice and not a matter of what the server has.
        for (const char* name : {"extra", "loc1def", "loc1defsd", "loc2rep"}) PublishAndList(name);
        for (const auto& name : kFixedBundles) PublishAndList(name);
        // Created after the possible reset above, so that it lives in the application that does
        // the loading.
        auto* listener = Engine::GameObject::Create("Listener")->AddComponent<LanguageListener>();
        int completions = 0;
        // Starts at -1, which cannot be mistaken for a count of broadcasts.
        int switchesAtCompletion = -1;
        loader->LoadInitialBundles(
            [&](bool loaded) {
                EXPECT_TRUE(loaded);
                ++completions;
                // Records how many broadcasts had arrived at the moment of completion, which is
                // what proves the order.
                switchesAtCompletion = listener->switches;
            },
            [] { ADD_FAILURE() << "the initial set never reports an error"; });

        ASSERT_TRUE(WaitFor([&] { return completions > 0; }));
        // A few more frames give a second completion or a late broadcast the chance to show up.
        TestSupport::Step(1.0f / 60, 5);
        EXPECT_EQ(completions, 1);
        // The language reload comes first.
        EXPECT_GE(switchesAtCompletion, 1);
        EXPECT_EQ(listener->switches, switchesAtCompletion);
        std::vector<std::string> loaded;
        // Checked in the order in which the expected locations are written, so the two vectors can
        // be compared directly.
        for (const char* name : {"extra", "loc1def", "loc1defsd", "loc2rep"})
            if (loader->IsAssetBundleLoaded(name)) loaded.push_back(name);
        EXPECT_EQ(loaded, c.locations);
        for (const auto& name : kFixedBundles) EXPECT_TRUE(loader->IsAssetBundleLoaded(name)) << name;
    }
}

TEST_F(AssetBundlesLoaderTest, LoadedBundleCallsBackAtOnceAndADownloadingOneDropsTheNewCallback) {
    PublishAndList("a");
    std::vector<std::string> calls;
    loader->LoadAssetBundle("a", false, [&](const std::string& name) { calls.push_back("first " + name); });
    // The first request is still running, so this one neither starts another download nor has its
    // callback kept.
    loader->LoadAssetBundle("a", false, [&](const std::string& name) { calls.push_back("second " + name); });
    ASSERT_TRUE(WaitFor([&] { return loader->IsAssetBundleLoaded("a"); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"first a"}));
    EXPECT_EQ(loader->GetBundleLoadingProgress("a"), 1.0f);

    loader->LoadAssetBundle("a", true, [&](const std::string& name) { calls.push_back("third " + name); });
    // Checked without a step in between: for a loaded bundle the callback runs before
    // LoadAssetBundle returns.
    EXPECT_EQ(calls, (std::vector<std::string>{"first a", "third a"}));
}

TEST_F(AssetBundlesLoaderTest, DownloadWithoutProgressFor30SecondsOverSixFramesTimesOut) {
    const TestSupport::SilentServer silent;
    loader->AddBundleParams({"settings", silent.BaseUrl() + "settings.bundle", 1, 0, "", FullVersion()});
    loader->AddBundleParams({"audio", silent.BaseUrl() + "audio.bundle", 1, 0, "", FullVersion()});
    bool loaded = false;
    // The second argument marks the load as necessary. This one is and the audio load below is
    // not, which is why a single popup is expected from two failures.
    loader->LoadAssetBundle("settings", true, [&](const std::string&) { loaded = true; });
    loader->LoadAssetBundle("audio", false);

    // One long frame (the application in the background) closes a window of a frame or two.
    clock->AdvanceSeconds(30);
    TestSupport::Step();
    // Frames that run ahead of real time do not move the next window.
    TestSupport::Step(30.0f, 20);
    EXPECT_FALSE(log->ContainsSubstring(AssetBundlesLoader::TIMEOUT_ERROR));
    EXPECT_FALSE(Popup()->IsWindowVisible());

    // 30 s of real time over more than five frames without any progress ends the download.
    for (int frame = 0; frame < 5; ++frame) {
        clock->AdvanceSeconds(5);
        TestSupport::Step();
    }
    EXPECT_FALSE(log->ContainsSubstring(AssetBundlesLoader::TIMEOUT_ERROR));
    clock->AdvanceSeconds(5);
    TestSupport::Step();
    TestSupport::Step();
    EXPECT_TRUE(log->Contains("WWW download settings had an error: Timeout error"));
    EXPECT_TRUE(log->Contains("WWW download audio had an error: Timeout error"));
    // One exception is logged for each of the two downloads, necessary or not.
    EXPECT_EQ(log->Count(Engine::LogType::Exception), 2u);
    EXPECT_TRUE(log->Contains("<<<<<<< OpenPopupCheckConnection"));
    EXPECT_EQ(CountContaining(*log, "<<<<<<< OpenPopupCheckConnection"), 1u);  // only the necessary load
    EXPECT_TRUE(Popup()->IsWindowVisible());
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(loader->IsAssetBundleLoaded("settings"));
    // The failed download leaves no partial progress behind.
    EXPECT_EQ(loader->GetBundleLoadingProgress("settings"), 0.0f);
}

TEST_F(AssetBundlesLoaderTest, FailedNecessaryLoadIsRetriedFromThePopup) {
    PublishAndList("a");
    PublishAndList("b");
    // Bundles now arrive cut short, so both downloads fail even though they are listed correctly.
    server->server().SetTruncateBundles(true);
    std::vector<std::string> loaded;
    const auto onLoaded = [&](const std::string& name) { loaded.push_back(name); };
    loader->LoadAssetBundle("a", true, onLoaded);
    loader->LoadAssetBundle("b", true, onLoaded);
    // Waits for both failures before the popup is accepted, so that one confirmation has two
    // bundles to request again.
    ASSERT_TRUE(WaitFor([&] { return CountContaining(*log, "had an error") == 2; }));
    EXPECT_TRUE(log->ContainsSubstring("WWW download a had an error: "));
    ASSERT_TRUE(WaitFor([&] { return Popup()->IsWindowVisible(); }));
    EXPECT_TRUE(loaded.empty());

    // The player confirms: both failed bundles are requested again, with their callbacks.
    server->server().SetTruncateBundles(false);
    Popup()->OnAcceptButtonClick();
    ASSERT_TRUE(WaitFor([&] { return loaded.size() == 2; }));
    EXPECT_TRUE(loader->IsAssetBundleLoaded("a"));
    EXPECT_TRUE(loader->IsAssetBundleLoaded("b"));
    // A second of further frames would reveal a callback that fires twice or a popup that comes
    // back.
    TestSupport::Step(1.0f / 60, 60);
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_FALSE(Popup()->IsWindowVisible());
}

TEST_F(AssetBundlesLoaderTest, BundleMissingFromTheListFailsAndCanBeRequestedAgain) {
    bool loaded = false;
    loader->LoadAssetBundle("ghost", true, [&](const std::string&) { loaded = true; });
    // No frame has been stepped yet: a name missing from the list fails within the call, while the
    // popup is waited for below.
    EXPECT_TRUE(log->Contains("WWW download ghost had an error: the bundle is not in the bundle list"));
    ASSERT_TRUE(WaitFor([&] { return Popup()->IsWindowVisible(); }));

    // A retry that fails at once opens the popup again.
    Popup()->OnAcceptButtonClick();
    TestSupport::Step(1.0f / 60, 60);
    // The second entry comes from the retry, which ran into the same missing name.
    EXPECT_EQ(CountContaining(*log, "WWW download ghost had an error"), 2u);
    EXPECT_TRUE(Popup()->IsWindowVisible());

    // Once it is listed the retry downloads it.
    PublishAndList("ghost");
    Popup()->OnAcceptButtonClick();
    ASSERT_TRUE(WaitFor([&] { return loaded; }));
    EXPECT_TRUE(loader->IsAssetBundleLoaded("ghost"));
}

// A newer version that does not arrive whole leaves the bundle at the version the cache holds; without a
// cached copy the necessary load goes to the connection popup.
TEST_F(AssetBundlesLoaderTest, AFailedNewerDownloadFallsBackToTheCachedCopy) {
    // Publish gives the size of the bundle, and the list has to carry that same number for the
    // download to be accepted.
    const int size = Publish("a", {{"Assets/a.txt", "first"}});
    List("a", size);
    loader->LoadAssetBundle("a", true);
    ASSERT_TRUE(WaitFor([&] { return loader->IsAssetBundleLoaded("a"); }));
    EXPECT_TRUE(loader->IsLoadedAtListedVersion("a"));
    // This unloads the bundle but leaves the copy in the cache, which the rest of the test falls
    // back on.
    loader->UnloadAssetBundle("a", false);

    // A later list announces a new cache version whose download arrives at another size than listed.
    AssetBundlesLoader later;
    // Listing one byte more than the server sends makes a complete download count as a failed one.
    later.AddBundleParams({"a", BundleUrl("a"), 2, size + 1, "", FullVersion(2)});
    later.LoadAssetBundle("a", true);
    ASSERT_TRUE(WaitFor([&] { return later.IsAssetBundleLoaded("a"); }));
    EXPECT_TRUE(log->ContainsSubstring("WWW download a had an error: Downloaded "));
    EXPECT_TRUE(log->ContainsSubstring("; the cached version " + std::to_string(FullVersion()) + " is used"));
    // The bundle is usable but not at the version that was asked for. IsBundleCached is false for
    // the same reason: the cache holds the old version, not the listed one.
    EXPECT_FALSE(later.IsLoadedAtListedVersion("a"));
    EXPECT_FALSE(later.IsBundleCached("a"));
    EXPECT_EQ(later.GetBundleAsset<Engine::TextAsset>("a", "Assets/a.txt", false)->Text(), "first");
    // The necessary load was satisfied from the cache, so these frames must not bring up the
    // popup.
    TestSupport::Step(1.0f / 60, 10);
    EXPECT_FALSE(Popup()->IsWindowVisible());

    // The good copy serves its version with no server to reach (the cache knows it by file name), and a
    // bundle the cache never held goes to the popup.
    later.UnloadAssetBundle("a", false);
    AssetBundlesLoader offline;
    // The host differs from the one the copy came from, but the file name "a.bundle" and the
    // version match, and that is enough to find it.
    offline.AddBundleParams({"a", TestSupport::UnusedLoopbackUrl() + "a.bundle", 1, size, "", FullVersion()});
    offline.AddBundleParams({"b", TestSupport::UnusedLoopbackUrl() + "b.bundle", 1, size, "", FullVersion()});
    offline.LoadAssetBundle("a", true);
    // Checked right after the request, with no frame stepped: a cached copy is loaded within the
    // call.
    EXPECT_TRUE(offline.IsAssetBundleLoaded("a"));
    offline.LoadAssetBundle("b", true);
    ASSERT_TRUE(WaitFor([&] { return Popup()->IsWindowVisible(); }));
    EXPECT_FALSE(offline.IsAssetBundleLoaded("b"));
}

// A download is held to its listed size (with a small margin): a server that streams bytes without a
// length is cut off once past it, with a logged line.
TEST_F(AssetBundlesLoaderTest, AStreamedDownloadIsAbortedPastItsListedSize) {
    // With 0 the server announces no length, so the loader can find out that the reply is too
    // large only by counting what arrives.
    TestSupport::FeedServer stream(0);
    constexpr int kListed = 2000;
    loader->AddBundleParams({"a", stream.BaseUrl() + "a.bundle", 1, kListed, "", FullVersion()});
    loader->LoadAssetBundle("a", true);
    constexpr std::size_t kChunk = 16 * 1024;
    std::size_t fed = 0;
    // The condition does the feeding too: each time it is tested it sends another 16 KB, until the
    // error is in the log.
    ASSERT_TRUE(WaitFor([&] {
        if (log->ContainsSubstring("WWW download a had an error")) return true;
        stream.Feed(kChunk);
        fed += kChunk;
        return false;
    }));
    const auto limit = kListed + Engine::AssetBundle::kDownloadSizeMargin;
    EXPECT_TRUE(
        log->Contains("WWW download a had an error: Reply larger than " + std::to_string(limit) + " bytes"));
    // Some data is sent before the abort shows up in the log, so up to eight chunks, 131072 bytes,
    // are allowed beyond the limit.
    EXPECT_LE(fed, static_cast<std::size_t>(limit) + 8 * kChunk);
    EXPECT_FALSE(loader->IsAssetBundleLoaded("a"));
    EXPECT_TRUE(WaitFor([&] { return Popup()->IsWindowVisible(); }));
}

// Progress alone does not keep a download going: one that brings less than the minimum rate over a window
// of real time fails, and so does one still running at the overall deadline.
TEST_F(AssetBundlesLoaderTest, ATrickleOrAnEndlessDownloadFails) {
    struct Case {
        const char* name;
        std::size_t bytesPerFrame;  // a frame every 2 s of real time
        const char* line;
    };
    // One byte every 2 s makes about 15 bytes in a 30 s window, where 512 a second would need
    // 15360. 2048 bytes every 2 s are 1024 a second, fast enough to pass each window, so that
    // download runs on to the 600 s deadline.
    const Case cases[] = {
        {"a byte every two seconds", 1, "bytes in the last 30 s, below 512 a second"},
        {"1 KB a second", 2048, "it has run 600 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        // The announced 64 MB cannot be reached in either case: about 300 frames of 2048 bytes
        // come to some 600 KB.
        TestSupport::FeedServer trickle(64u << 20);
        // Each row has a name of its own because both use the same loader, where the first
        // registration of a name stays.
        const std::string name = std::string("t") + std::to_string(c.bytesPerFrame);
        loader->AddBundleParams({name, trickle.BaseUrl() + name + ".bundle", 1, 64 << 20, "", FullVersion()});
        loader->LoadAssetBundle(name, false);
        const double started = clock->SteadySeconds();
        ASSERT_TRUE(TestSupport::StepUntilNetwork(
            [&] {
                if (log->ContainsSubstring("WWW download " + name + " had an error")) return true;
                trickle.Feed(c.bytesPerFrame);
                // Two seconds a frame bring the 600 s deadline after about 300 frames, within the
                // 400 that are allowed.
                clock->AdvanceSeconds(2);
                return false;
            },
            400));
        EXPECT_TRUE(log->ContainsSubstring("The download of " + name + " is aborted: "));
        EXPECT_TRUE(log->ContainsSubstring(c.line));
        // Both aborts end in the same general error; the reason is found in the separate line
        // checked above.
        EXPECT_TRUE(log->Contains("WWW download " + name + " had an error: Timeout error"));
        EXPECT_GT(clock->SteadySeconds() - started, 30.0);
        EXPECT_FALSE(loader->IsAssetBundleLoaded(name));
    }
}

TEST_F(AssetBundlesLoaderTest, SettingsGettersReadTheirPathsInBundleSettings) {
    // Publish runs first, as its result is the size that List needs.
    List("settings", Publish("settings", {{"Assets/SettingsBundles/BalanceSettings/BuyBooster_Balance.asset",
                                           R"({"$type":"BuyBooster_Balance_SO"})"},
                                          {"Assets/SettingsBundles/BalanceSettings/FailDeals_Balance.asset",
                                           R"({"$type":"FailDealsBalance_SO"})"},
                                          {"Assets/SettingsBundles/quests.xml", "<quests/>"}}));
    // Before the bundle is loaded the getters throw; afterwards a path that does not exist gives
    // null, as checked further down.
    EXPECT_THROW(loader->Get_BuyBoosterBalance("BalanceSettings", "BuyBooster_Balance"), std::out_of_range);
    loader->LoadAssetBundle("settings", true);
    ASSERT_TRUE(WaitFor([&] { return loader->IsAssetBundleLoaded("settings"); }));

    const auto balance = loader->Get_BuyBoosterBalance("BalanceSettings", "BuyBooster_Balance");
    ASSERT_NE(balance, nullptr);
    // Asking twice gives the same object, so a change made through one pointer is seen through the
    // other.
    EXPECT_EQ(loader->Get_BuyBoosterBalance("BalanceSettings", "BuyBooster_Balance"), balance);
    EXPECT_NE(loader->Get_FailDealsBalance("BalanceSettings", "FailDeals_Balance"), nullptr);
    // Of another type, or missing.
    EXPECT_EQ(loader->Get_FailDealsBalance("BalanceSettings", "BuyBooster_Balance"), nullptr);
    EXPECT_EQ(loader->Get_BuyBoosterBalance("BalanceSettings", "Missing_Balance"), nullptr);
    // An empty folder means the root of the settings, where this asset does not lie.
    EXPECT_EQ(loader->Get_BuyBoosterBalance("", "BuyBooster_Balance"), nullptr);
    // No folder: the root, a slash, the name, a dot and the extension.
    const auto quests = loader->GetSettingsXMLAsset("", "quests");
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(quests->Text(), "<quests/>");
    EXPECT_EQ(loader->GetSettingsXMLAsset("Quests", "quests"), nullptr);
    // Found by its bare name here, without folder or extension, and it is the same object as the
    // one found by path.
    EXPECT_EQ(loader->GetBundleAssetByName<Engine::TextAsset>("settings", "quests", true), quests);
    // A bundle that is not loaded is an exception, unlike a missing asset in a loaded one.
    EXPECT_THROW(loader->GetBundleAssetByName<Engine::TextAsset>("audio", "quests", true), std::out_of_range);
}

TEST_F(AssetBundlesLoaderTest, MapperNameDropsTheVariantEnding) {
    // The name is cut at its first tilde, so "loc1~a~b" becomes "loc1". A tilde with nothing after
    // it does not count as a variant ending and stays in the name.
    const std::pair<const char*, const char*> cases[] = {
        {"loc1def", "loc1def_map"},
        {"loc1def~hd", "loc1def_map"},
        {"loc1def~", "loc1def~_map"},
        {"loc1~a~b", "loc1_map"},
    };
    for (const auto& [name, mapper] : cases)
        EXPECT_EQ(AssetBundlesLoader::GetMapperName(name), mapper) << name;
}
