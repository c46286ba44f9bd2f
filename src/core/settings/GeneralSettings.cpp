/*
 * Derives usable values from the raw configuration fields: the effective debug state, a combined
 * bundle number, the server address and the numeric build number. The methods only read the asset,
 * and bad configuration ends in a log entry and an empty or zero result.
 */
#include "core/settings/GeneralSettings.h"

#include <charconv>

#include "engine/Log.h"

bool GeneralSettings::DebugMode() const {
    // The server's flag wins even in Production, while the local flag is masked there.
    return serverDebugMode || (environment != Environment::Production && _debugMode);
}

bool GeneralSettings::IsProductionBuild() const {
    return environment == Environment::Production;
}

int GeneralSettings::MajorBundleVersionInt() const {
    // Production (4) with bundleVersion 12 and an iteration of 10 gives 4 + 12 * 10 = 124.
    return static_cast<int>(majorBundleVersion) + bundleVersion * BUNDLE_VERSION_ITERATION;
}

std::string GeneralSettings::GetBaseURL() const {
    const auto index = static_cast<int>(environment);
    // The index is checked while still signed, because a negative one would turn into a huge
    // std::size_t below.
    if (index < 0 || index >= static_cast<int>(serverBaseUrls.size())) {
        Engine::Debug::LogError("GeneralSettings has no server base address for environment " +
                                std::to_string(index));
        return {};
    }
    return serverBaseUrls[static_cast<std::size_t>(index)];
}

int GeneralSettings::GetBuildNumber() const {
    int number = 0;
    const char* first = androidVersionCode.data();
    const char* last = first + androidVersionCode.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // from_chars skips no blanks and stops at the first non-digit, so comparing end with last
    // rejects text such as "12a". A number too large for int sets error and also yields 0.
    if (androidVersionCode.empty() || error != std::errc() || end != last) {
        Engine::Debug::LogError("GeneralSettings.androidVersionCode is not a number: \"" +
                                androidVersionCode + "\"");
        return 0;
    }
    return number;
}
