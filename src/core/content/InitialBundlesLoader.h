#pragma once

#include <functional>
#include <string>
#include <vector>

class AssetBundlesLoader;

// Chooses the initial bundles (the fixed set and the location bundles of the graphics variant), requests
// them and reports once all of them have arrived.
class InitialBundlesLoader {
public:
    explicit InitialBundlesLoader(AssetBundlesLoader* abLoader);

    // The bundles every start loads besides the location bundles; a bundle list must name them all.
    static const std::vector<std::string>& FixedBundles();

    void LoadInitialBundles(std::function<void(bool)> callback);
    // One initial bundle has arrived.
    void CheckAllBundlesLoaded(const std::string& bundleName);
    // Every bundle of the last initial set is loaded at the version its list names, none from an older
    // cached copy.
    bool AllAtListedVersions() const;

private:
    std::function<void(bool)> _assetsLoadCallback;
    std::vector<std::string> _bundlesNames;
    AssetBundlesLoader* _abLoader;
    std::vector<std::string> _locBundlesNames;
    std::vector<std::string> _initialSet;
};
