// The content server's bundle list, as downloaded or stored: the whole list is checked, then every bundle it
// names gets a cache version that fits, and a list is usable only when nothing is missing from it.

#include <cstdint>

#include "FuzzSupport.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    const std::string_view text = Fuzz::AsText(data, size);
    std::string error;
    const auto list = StorageController::ParseBundleList(text, error);
    if (!list) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(text.size() <= StorageController::kMaxBundleListBytes);
    const std::int64_t major = BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt();
    const auto bundles = StorageController::ListedBundles(*list);
    std::string reason;
    FUZZ_CHECK(StorageController::UsableBundleList(*list, reason) == reason.empty());
    FUZZ_CHECK(bundles.size() <= Engine::JsonNode(*list)["data"].Count());
    for (const BundleParams& bundle : bundles) {
        FUZZ_CHECK(bundle.fullVersion == bundle.version + major * 100000);
        FUZZ_CHECK(
            bundle.fileName.ends_with("/v" + std::to_string(bundle.version) + "/" + bundle.name + ".bundle"));
    }
    return 0;
}
