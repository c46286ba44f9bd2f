#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"

// Build configuration asset (built-in resource "GeneralSettings"): environment, server base addresses, bundle
// versions and debug switches. Only serverDebugMode and serverTestMode change at run time.
struct GeneralSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "GeneralSettings";

    enum class MajorBundleVersion { Test = 1, Dev = 2, Staging = 3, Production = 4 };
    enum class Environment { Development = 0, Production = 1, Office = 2 };

    bool DontEncryptLocalSaves = false;
    bool serverDebugMode = false;  // set from the game server's save reply
    bool serverTestMode = false;   // set from the game server's save reply
    bool _debugMode = false;       // honoured outside Production
    bool bankDebugMode = true;
    bool dontLoadServerSave = false;
    bool disableServerInEditMode = false;
    bool disableAssetBundlesInEditMode = true;
    int cacheExpirationDelay = 0;
    MajorBundleVersion majorBundleVersion{};  // a new asset holds 0
    int bundleVersion = 0;
    std::string androidVersionCode;
    std::string iosBuildNumber;
    std::string webglBuildNumber;
    std::string version;
    std::vector<std::string> serverBaseUrls;  // indexed by the environment's number
    Environment environment = Environment::Development;
    std::string newUserName;
    int BUNDLE_VERSION_ITERATION = 10;

    ENGINE_JSON_FIELDS(DontEncryptLocalSaves, serverDebugMode, serverTestMode, _debugMode, bankDebugMode,
                       dontLoadServerSave, disableServerInEditMode, disableAssetBundlesInEditMode,
                       cacheExpirationDelay, majorBundleVersion, bundleVersion, androidVersionCode,
                       iosBuildNumber, webglBuildNumber, version, serverBaseUrls, environment, newUserName,
                       BUNDLE_VERSION_ITERATION)

    // serverDebugMode, or _debugMode outside Production.
    bool DebugMode() const;
    bool IsProductionBuild() const;
    // majorBundleVersion + bundleVersion * BUNDLE_VERSION_ITERATION.
    int MajorBundleVersionInt() const;
    // The entry of serverBaseUrls at the environment's number; empty (logged) when there is none.
    std::string GetBaseURL() const;
    // androidVersionCode as an integer; 0 (logged) when it is not a decimal number.
    int GetBuildNumber() const;
};
