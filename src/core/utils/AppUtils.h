#pragma once

#include <string>

// Device and application helpers for links, mail, ids and version texts.
class AppUtils {
public:
    AppUtils() = delete;

    // The social network's Android application.
    static constexpr const char* kSocialNetworkPackage = "com.facebook.katana";

    // Opens the address; a social-page address opens in the social network's app when it is installed.
    static void OpenLinkInNewTab(const std::string& address, bool isSocialPage);
    static bool CheckPackageAppIsPresent(const std::string& packageName);
    // Starts a mail to the address with that subject and body.
    static void SendEmail(const std::string& address, const std::string& subject, const std::string& body);
    // URL escaping with spaces as "%20".
    static std::string EscapeURL(const std::string& text);
    // The body of the report-issue mail.
    static std::string GetReportIssueMail(int coins, int level);
    // The game server's user id; empty without the online services.
    static std::string GetActualUserId(bool unused);
    // The stored fake device id when there is one, else the platform's.
    static std::string GetDeviceId();
    // "version (build) bv=major bundle version".
    static std::string GetGameVersion();
    static std::string GetRam();
    // The version number in the operating-system description, or the whole description.
    static std::string GetMobileOSVersion();
    static std::string GetScreenResolutionString();
    static std::string GetOperatingSystem();
    static std::string GetDeviceModel();
    static std::string GetAdvertisingId();
    static std::string GetInstallReferrer();
};
