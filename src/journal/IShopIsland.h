#pragma once

#include <functional>
#include <string>

namespace Shop {

// What a shop purchase asks of the island and of the services beside the journal; the island module lends
// it.
class IShopIsland {
public:
    virtual ~IShopIsland() = default;

    // The coin bank as a popup whose result does nothing, its purchases counted from the shop.
    virtual void OpenCoinBank() = 0;
    // The platform achievement of that id.
    virtual void ReportAchievement(int achievementId) = 0;
    // The building's skin option is marked purchased; false without the building, the skin or its option.
    virtual bool MarkSkinPurchased(const std::string& building, int skinId) = 0;
    // Moves the island camera to the world point (x, 0, z) at its default speed, zooms it and holds it
    // against touches; on arrival the camera's arrival callback is cleared, the camera let go and `arrived`
    // run. Nothing without the camera.
    virtual void FlyCamera(float x, float z, float zoom, std::function<void()> arrived) = 0;
    // The building's customisation window, opened for a shop purchase, on the skin at that list index.
    virtual void CustomizeBoughtSkin(const std::string& building, int skinIndex) = 0;
};

}  // namespace Shop
