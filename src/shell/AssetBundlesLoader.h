#pragma once

#include <memory>
#include <string>

class BuyBooster_Balance_SO;
class FailDealsBalance_SO;

// Asset bundle download and cache with typed getters of settings assets. No bundle is loaded yet, so every
// getter finds nothing.
class AssetBundlesLoader {
public:
    std::shared_ptr<BuyBooster_Balance_SO> Get_BuyBoosterBalance(const std::string& path,
                                                                 const std::string& name);
    std::shared_ptr<FailDealsBalance_SO> Get_FailDealsBalance(const std::string& path,
                                                              const std::string& name);
};
