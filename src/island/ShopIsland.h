#pragma once

#include <functional>
#include <string>

#include "journal/IShopIsland.h"

// The island's side of a shop purchase: the bank, achievements, the building's skin, the camera and the
// customisation window.
class ShopIsland : public Shop::IShopIsland {
public:
    void OpenCoinBank() override;
    void ReportAchievement(int achievementId) override;
    bool MarkSkinPurchased(const std::string& building, int skinId) override;
    void FlyCamera(float x, float z, float zoom, std::function<void()> arrived) override;
    void CustomizeBoughtSkin(const std::string& building, int skinIndex) override;
};
