/*
 * Picks the bundles needed at start, requests each as necessary from the AssetBundlesLoader and
 * strikes names off two pending lists as they arrive. Once both lists are empty it switches the
 * language again and calls the stored callback. A separate copy of the set stays for the later
 * version check.
 */
#include "core/content/InitialBundlesLoader.h"

#include <algorithm>
#include <utility>

#include "core/content/AssetBundlesLoader.h"
#include "core/localization/Language.h"

InitialBundlesLoader::InitialBundlesLoader(AssetBundlesLoader* abLoader)
    : _bundlesNames(FixedBundles()), _abLoader(abLoader) {}

const std::vector<std::string>& InitialBundlesLoader::FixedBundles() {
    static const std::vector<std::string> names{"commonresources", "settings", "uibundle", "characters",
                                                "audio"};
    return names;
}

void InitialBundlesLoader::LoadInitialBundles(std::function<void(bool)> callback) {
    _assetsLoadCallback = std::move(callback);
    _locBundlesNames.clear();
    const bool sd = _abLoader->GetAssetBundleVariant() == AssetBundlesLoader::AssetBundlesVariant::GraphicsSD;
    for (const auto& params : _abLoader->serverBundles) {
        const std::string& name = params.name;
        // Keeps the location bundles of one variant: for HD `sd` is false, so "loc1_sd" gives true
        // == false and is skipped, while "loc1" passes.
        if (name.find("loc") != std::string::npos && (name.find("sd") != std::string::npos) == sd)
            _locBundlesNames.push_back(name);
    }
    // Copied before the requests, because arrivals empty both pending lists.
    _initialSet = _locBundlesNames;
    _initialSet.insert(_initialSet.end(), _bundlesNames.begin(), _bundlesNames.end());
    const auto loaded = [this](const std::string& name) { CheckAllBundlesLoaded(name); };
    // Over copies: a bundle already loaded reports at once.
    for (const auto& name : std::vector<std::string>(_locBundlesNames))
        _abLoader->LoadAssetBundle(name, true, loaded);
    for (const auto& name : std::vector<std::string>(_bundlesNames))
        _abLoader->LoadAssetBundle(name, true, loaded);
}

void InitialBundlesLoader::CheckAllBundlesLoaded(const std::string& bundleName) {
    std::erase(_locBundlesNames, bundleName);
    std::erase(_bundlesNames, bundleName);
    if (!_locBundlesNames.empty() || !_bundlesNames.empty() || !_assetsLoadCallback) return;
    // The language files now come from bundle "settings".
    Language::SwitchLanguage(Language::CurrentLanguage());
    // The member is emptied before the call, so a repeated arrival returns above and the callback
    // may store a new one.
    std::exchange(_assetsLoadCallback, {})(true);
}

bool InitialBundlesLoader::AllAtListedVersions() const {
    // An empty set, as before the first load, gives true.
    return std::all_of(_initialSet.begin(), _initialSet.end(),
                       [this](const std::string& name) { return _abLoader->IsLoadedAtListedVersion(name); });
}
