/*
 * Gathers device, account and version details as text and opens links and mails through the
 * platform. Most methods are thin readers of platform or engine values, and GetReportIssueMail
 * joins many of them into one mail body. The user id and device id come through Core, so a Core
 * instance must exist before those two, or the report, are requested.
 */
#include "core/utils/AppUtils.h"

#include "core/Core.h"
#include "core/interfaces/IOnlineServices.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "core/utils/AndroidUtils.h"
#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "platform/Platform.h"

void AppUtils::OpenLinkInNewTab(const std::string& address, bool isSocialPage) {
    // The installed packages are searched only for social pages, because && stops at a false first
    // operand. When the app is present, the fixed app link from Constants is opened and `address`
    // is not used.
    const bool useApp = isSocialPage && CheckPackageAppIsPresent(kSocialNetworkPackage);
    Platform::UrlOpener().OpenURL(useApp ? Constants::FACEBOOK_APP_LINKS_URL() : address);
}

bool AppUtils::CheckPackageAppIsPresent(const std::string& packageName) {
    for (const std::string& installed : Platform::PackageManager().GetInstalledPackages())
        if (installed == packageName) return true;
    return false;
}

void AppUtils::SendEmail(const std::string& address, const std::string& subject, const std::string& body) {
    // Subject and body are escaped because a raw "&" would end the field early: "A & B" travels as
    // "A%20%26%20B". The address is inserted as given.
    Platform::UrlOpener().OpenURL("mailto:" + address + "?subject=" + EscapeURL(subject) +
                                  "&body=" + EscapeURL(body));
}

std::string AppUtils::EscapeURL(const std::string& text) {
    // The engine's escaping already writes a space as "%20", never as "+".
    return Engine::Text::EscapeURL(text);
}

std::string AppUtils::GetReportIssueMail(int coins, int level) {
    // Only the opening and closing paragraphs are localized. The labels between them are fixed
    // English, so a report has the same layout in every language.
    return Language::Get("SettingsWindow.ReportIssue.Description1", Constants::LOCALIZATION_SHEET_UI) + "\n" +
           "User ID: " + GetActualUserId(false) + "\nOperation System: " + GetOperatingSystem() +
           "\nDevice Model: " + GetDeviceModel() + "\nGame Version: " + GetGameVersion() +
           "\nRAM: " + GetRam() + "\nDevice ID: " + GetDeviceId() + "\nCoins: " + std::to_string(coins) +
           "\nLevel: " + std::to_string(level) + "\n\n" +
           Language::Get("SettingsWindow.ReportIssue.Description2", Constants::LOCALIZATION_SHEET_UI);
}

std::string AppUtils::GetActualUserId(bool) {
    // The service may be absent, which gives an empty id, but Core itself is used without a null
    // check.
    const IOnlineServices* online = Core::Instance()->Service<IOnlineServices>();
    return online ? online->ActualUserId() : std::string();
}

std::string AppUtils::GetDeviceId() {
    // A stored fake id takes priority, and the platform is asked for its identifier only when that
    // id is empty.
    const std::string fakeId = Core::Instance()->StorageController()->FakeDeviceID();
    return fakeId.empty() ? Platform::SystemInfo().DeviceUniqueIdentifier() : fakeId;
}

std::string AppUtils::GetGameVersion() {
    const GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    // Version "1.2.3", version code "45" and major bundle number 124 give "1.2.3 (45) bv=124". The
    // version code is used as raw text, so it appears even when it is not a number.
    return Engine::Application::Version() + " (" + settings.androidVersionCode +
           ") bv=" + std::to_string(settings.MajorBundleVersionInt());
}

std::string AppUtils::GetRam() {
    return std::to_string(Platform::SystemInfo().SystemMemorySize()) + "MB";
}

std::string AppUtils::GetMobileOSVersion() {
    // At least two dotted numbers are needed: "Android OS 8.1.0 / API-27" gives "8.1.0", while
    // "Android OS 13 / API-33" has no match and is returned whole. The pattern is compiled once.
    static const Engine::Regex osVersion(R"([0-9]+\.[0-9]+(\.[0-9]+)?)");
    const std::string description = GetOperatingSystem();
    const auto match = osVersion.Match(description);
    return match ? (*match)[0] : description;
}

std::string AppUtils::GetScreenResolutionString() {
    // A width of 1080 and a height of 1920 give "1080 x 1920".
    return std::to_string(Engine::Screen::width()) + " x " + std::to_string(Engine::Screen::height());
}

std::string AppUtils::GetOperatingSystem() {
    return Platform::SystemInfo().OperatingSystem();
}

std::string AppUtils::GetDeviceModel() {
    return Platform::SystemInfo().DeviceModel();
}

std::string AppUtils::GetAdvertisingId() {
    return AndroidUtils::GetAdvertisingId();
}

std::string AppUtils::GetInstallReferrer() {
    return AndroidUtils::GetInstallReferrer();
}
