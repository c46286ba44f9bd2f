#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/settings/Constants.h"
#include "core/utils/AndroidUtils.h"
#include "core/utils/AppUtils.h"
#include "core/utils/IOSKeyChainStorage.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "platform/Platform.h"
#include "support/CoreFixture.h"

class PlatformUtilsTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        system = std::make_shared<Platform::DesktopSystemInfo>();
        system->operatingSystem = "Android OS 10.0.1 / API-29";
        system->deviceModel = "Pixel 4";
        system->systemMemorySize = 2048;
        system->deviceUniqueIdentifier = "device-42";
        Engine::Screen::SetResolution(1080, 2340);
        Platform::SetSystemInfo(system);
        urls = std::make_shared<Platform::DesktopUrlOpener>();
        Platform::SetUrlOpener(urls);
        packages = std::make_shared<Platform::DesktopPackageManager>();
        Platform::SetPackageManager(packages);
    }

    std::shared_ptr<Platform::DesktopSystemInfo> system;
    std::shared_ptr<Platform::DesktopUrlOpener> urls;
    std::shared_ptr<Platform::DesktopPackageManager> packages;
};

TEST_F(PlatformUtilsTest, MailEscapesSubjectAndBodyWithSpacesAsPercent20) {
    EXPECT_EQ(AppUtils::EscapeURL("Bug report: a+b & c"), "Bug%20report%3A%20a%2Bb%20%26%20c");
    AppUtils::SendEmail("support@norvanes.example", "Hi there", "Line 1\nLine 2");
    ASSERT_EQ(urls->opened.size(), 1u);
    EXPECT_EQ(urls->opened[0], "mailto:support@norvanes.example?subject=Hi%20there&body=Line%201%0ALine%202");
}

TEST_F(PlatformUtilsTest, SocialPageLinkOpensInTheSocialAppWhenItIsInstalled) {
    const std::string page = "https://www.facebook.com/page";
    AppUtils::OpenLinkInNewTab(page, true);
    AppUtils::OpenLinkInNewTab("https://norvanes.example/", false);
    packages->installedPackages = {"com.other.app", AppUtils::kSocialNetworkPackage};
    AppUtils::OpenLinkInNewTab(page, true);
    AppUtils::OpenLinkInNewTab("https://norvanes.example/", false);

    ASSERT_FALSE(Constants::FACEBOOK_APP_LINKS_URL().empty());
    EXPECT_EQ(urls->opened,
              (std::vector<std::string>{page, "https://norvanes.example/",
                                        Constants::FACEBOOK_APP_LINKS_URL(), "https://norvanes.example/"}));
    EXPECT_EQ(packages->queries, 2);  // only social-page links look at the installed packages
    EXPECT_FALSE(AppUtils::CheckPackageAppIsPresent("com.facebook"));
}

TEST_F(PlatformUtilsTest, DeviceTextsComeFromTheSystemInformation) {
    EXPECT_EQ(AppUtils::GetRam(), "2048MB");
    EXPECT_EQ(AppUtils::GetScreenResolutionString(), "1080 x 2340");
    EXPECT_EQ(AppUtils::GetOperatingSystem(), "Android OS 10.0.1 / API-29");
    EXPECT_EQ(AppUtils::GetDeviceModel(), "Pixel 4");
    EXPECT_EQ(AppUtils::GetGameVersion(), "1.0.0 (1) bv=2");

    struct Case {
        const char* description;
        const char* version;
    };
    for (const Case& c :
         {Case{"Android OS 10.0.1 / API-29", "10.0.1"},
          Case{"Android OS 9 / API-28", "Android OS 9 / API-28"}, Case{"iOS 16.4", "16.4"}, Case{"", ""}}) {
        system->operatingSystem = c.description;
        EXPECT_EQ(AppUtils::GetMobileOSVersion(), c.version) << c.description;
    }
}

TEST_F(PlatformUtilsTest, DeviceIdPrefersTheStoredFakeId) {
    StartEntry();
    EXPECT_EQ(AppUtils::GetDeviceId(), "device-42");
    Engine::PlayerPrefs::SetString(Constants::GetKeyGameFakeDeviceId(), "fake-7");
    EXPECT_EQ(AppUtils::GetDeviceId(), "fake-7");
}

TEST_F(PlatformUtilsTest, TheDesktopDeviceIdIsTheDataFoldersOwnAndAnUnreadableOneIsMadeAgain) {
    const Platform::DesktopSystemInfo folders;
    const auto file = Engine::Application::PersistentDataPath() / Platform::DesktopSystemInfo::kDeviceIdFile;
    const std::string id = folders.DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Engine::Files::ReadText(file), id);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(folders.DeviceUniqueIdentifier(), id) << "kept";
    EXPECT_EQ(system->DeviceUniqueIdentifier(), "device-42") << "a set id comes first";

    std::ofstream(file) << "not an id";
    const std::string fresh = folders.DeviceUniqueIdentifier();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(Engine::Files::ReadText(file), fresh);
    EXPECT_TRUE(log->ContainsSubstring("holds no device id; making a new one"));
    for (const auto& secret : {id, fresh}) EXPECT_FALSE(log->ContainsSubstring(secret));
}

TEST_F(PlatformUtilsTest, ReportIssueMailListsTheDeviceAndPlayer) {
    StartEntry();
    EXPECT_EQ(AppUtils::GetReportIssueMail(120, 7),
              "Please do not delete the information below: it helps us solve your problem.\nUser ID: \n"
              "Operation System: Android OS 10.0.1 / API-29\nDevice Model: Pixel 4\n"
              "Game Version: 1.0.0 (1) bv=2\nRAM: 2048MB\nDevice ID: device-42\nCoins: 120\nLevel: 7\n\n"
              "Describe your problem here:");
}

TEST_F(PlatformUtilsTest, AdvertisingIdArrivesOnALaterFrame) {
    auto ids = std::make_shared<Platform::DesktopAdvertisingId>();
    ids->id = "ad-123";
    ids->trackingEnabled = true;
    ids->error = "";
    Platform::SetAdvertisingId(ids);

    AndroidUtils::RequestAdvertisingIdAsync();
    EXPECT_EQ(AndroidUtils::GetAdvertisingId(), "");
    TestSupport::Step();
    EXPECT_EQ(AppUtils::GetAdvertisingId(), "ad-123");
    EXPECT_TRUE(log->Contains("ADVERTISING ID RECEIVED ad-123, True, "));

    Platform::SetAdvertisingId(nullptr);  // the stand-in without an id answers with its error
    AndroidUtils::RequestAdvertisingIdAsync();
    TestSupport::Step();
    EXPECT_TRUE(log->Contains("ADVERTISING ID RECEIVED , False, no advertising id on this platform"));
    EXPECT_EQ(AppUtils::GetInstallReferrer(), "");
}

TEST_F(PlatformUtilsTest, KeyChainStoreKeepsTextsInItsFile) {
    IOSKeyChainStorage store;
    EXPECT_EQ(store.GetData("token"), "");
    store.SetData("token", "abc");
    store.SetData("user", "u1");

    IOSKeyChainStorage reread;
    EXPECT_EQ(reread.GetData("token"), "abc");
    EXPECT_EQ(reread.GetAllData(), Engine::Json::parse(R"({"token":"abc","user":"u1"})"));

    reread.RemoveAllData();
    EXPECT_FALSE(Engine::Files::Exists(Platform::DesktopKeyChainBinding::StorePath()));
    EXPECT_EQ(reread.GetData("token"), "");
}

TEST_F(PlatformUtilsTest, KeyChainWritesOnlyChangesAndSurvivesABrokenEntry) {
    struct RecordingKeyChain : Platform::IKeyChainBinding {
        std::map<std::string, std::string> entries;
        int writes = 0;
        std::string GetString(const std::string& key) override { return entries[key]; }
        void SetString(const std::string& key, const std::string& value) override {
            entries[key] = value;
            ++writes;
        }
        void DeleteAll() override { entries.clear(); }
    };
    auto keyChain = std::make_shared<RecordingKeyChain>();
    Platform::SetKeyChain(keyChain);

    IOSKeyChainStorage store;
    store.SetData("k", "v");
    store.SetData("k", "v");
    EXPECT_EQ(keyChain->writes, 1);
    EXPECT_EQ(keyChain->entries[IOSKeyChainStorage::FY_APP_KEY], R"({"k":"v"})");

    for (const char* broken : {"{not json", "[1,2]"}) {
        keyChain->entries[IOSKeyChainStorage::FY_APP_KEY] = broken;
        log->Clear();
        EXPECT_EQ(IOSKeyChainStorage().GetAllData(), Engine::Json::object()) << broken;
        ASSERT_EQ(log->Count(Engine::LogType::Error), 1u) << broken;
        EXPECT_EQ(log->Entries()[0].message.rfind("Cant parse keychain json! ", 0), 0u) << broken;
    }
}
