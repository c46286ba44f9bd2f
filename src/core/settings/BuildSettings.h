#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Values that each build supplies in its built-in resource "BuildSettings" rather than in the code: the pass
// phrase and vector of the local save cipher, the request signing key, the links, the leaderboard id and the
// attribution service's developer key, app ids and callback object.
// The committed file holds development values; a release build or run takes a file from outside the
// repository instead (SetFile, or the environment variable NORVANES_BUILD_SETTINGS naming it).
// Read on first use and kept until the engine resets. A missing or broken file, or a secret of the wrong
// form, is logged (never with a value) and leaves the secrets unavailable: the save cannot be enciphered or
// read and requests cannot be signed, rather than working with a key of the code's own.
class BuildSettings {
public:
    static constexpr const char* kFileVariable = "NORVANES_BUILD_SETTINGS";

    static const BuildSettings& Get();
    // Reads the settings from this file rather than the built-in resource, from the next Get on; an empty
    // path goes back to the environment variable, then to the built-in resource. A file that cannot be read
    // leaves the secrets unavailable: it never falls back to the development values.
    static void SetFile(std::filesystem::path file);

    // Every secret is present and well-formed.
    bool SecretsAvailable() const { return secretsAvailable_; }
    // 16 characters each.
    std::optional<std::string_view> PP() const;
    std::optional<std::string_view> initVector() const;
    // 128 letters and digits.
    std::optional<std::string_view> SKEY() const;
    // UTF-8 bytes of SKEY; null when the secrets are unavailable.
    const std::vector<std::uint8_t>* SKeyBytes() const;
    // UTF-8 bytes of IKEY (128 letters and digits), the key the platform stand-ins sign their players'
    // identity tokens with; empty when the file has none of that form (logged), so no identity is proven.
    const std::vector<std::uint8_t>& IKeyBytes() const { return iKeyBytes_; }
    // UTF-8 bytes of STORE_KEY (128 letters and digits), the key the store stand-in signs its development
    // receipts with; empty when the file has none of that form (logged), so no receipt is accepted.
    const std::vector<std::uint8_t>& StoreKeyBytes() const { return storeKeyBytes_; }

    // Empty when absent.
    std::string LINK_RATE_US_GOOGLE_PLAY;
    std::string LINK_RATE_US_APP_STORE;
    std::string LINK_RATE_US_FACEBOOK;
    std::string LINK_FACEBOOK;
    std::string LINK_YOUTUBE;
    std::string LINK_INSTAGRAM;
    std::string LINK_TWITTER;
    std::string LINK_PELLOMAR;
    std::string FACEBOOK_GROUP_ID;
    std::string FACEBOOK_APP_LINKS_URL;
    std::string MAIL_ISSUE_REPORT;
    std::string LEADERBOARD_LEVELS_ID_ANDROID;
    // 21 letters and digits; empty (logged) when the file has none of that form, and the attribution
    // service is then not started.
    std::string APPSFLYER_DEV_KEY;
    std::string IOS_APP_ID;
    std::string ANDROID_PACKAGE_NAME;
    // The scene object that receives the attribution SDK's callbacks.
    std::string APPSFLYER_CALLBACK;
    // The app's id at the cross-promotion and video SDK.
    std::string CROSSVANE_APP_ID;

private:
    static BuildSettings Load();

    bool secretsAvailable_ = false;
    std::string pp_;
    std::string initVector_;
    std::string sKey_;
    std::vector<std::uint8_t> sKeyBytes_;
    std::vector<std::uint8_t> iKeyBytes_;
    std::vector<std::uint8_t> storeKeyBytes_;
};
