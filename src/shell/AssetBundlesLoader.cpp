/*
 * Both getters ignore the path and name and return a null pointer, so callers must check the
 * result before using it.
 */
#include "shell/AssetBundlesLoader.h"

std::shared_ptr<BuyBooster_Balance_SO> AssetBundlesLoader::Get_BuyBoosterBalance(const std::string&,
                                                                                 const std::string&) {
    return nullptr;
}

std::shared_ptr<FailDealsBalance_SO> AssetBundlesLoader::Get_FailDealsBalance(const std::string&,
                                                                              const std::string&) {
    return nullptr;
}
