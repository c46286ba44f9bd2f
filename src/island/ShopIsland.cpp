/*
 * Carries out the island's side of a shop purchase by passing each request on to the HUD, the
 * building or the camera. The two lookup helpers return null when the HUD or the building is
 * absent, and the methods that use them then do nothing or return false. FlyCamera is the one
 * request that ends later: it freezes the camera, and its completion handler lifts the freeze
 * before calling back.
 */
#include "island/ShopIsland.h"

#include <utility>

#include "core/Core.h"
#include "island/BuildingGameObject.h"
#include "island/CameraController.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/UICustomizeBuildingWindow.h"
#include "online/Achievements.h"
#include "store/IapController.h"
#include "store/UIPackBankPopup.h"
#include "ui/UIGameController.h"

namespace {

UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

BuildingGameObject* Building(const std::string& name) {
    Locations* island = Locations::Instance();
    return island && island->LC ? island->LC->GetBuildingObjectByName(name) : nullptr;
}

}  // namespace

void ShopIsland::OpenCoinBank() {
    UIGameController* hud = Hud();
    auto* bank = hud ? hud->GetWindow<UIPackBankPopup>() : nullptr;
    if (!bank) return;
    bank->OpenPopup([](PopupCallbackParameters) {});
    Core::Instance()->IapController()->CurrentSourceTypeID = "shop";
}

void ShopIsland::ReportAchievement(int achievementId) {
    if (::Achievements* achievements = Core::Instance()->Achievements())
        achievements->TryReportAchievement(static_cast<SocialServices::AchievementIds>(achievementId));
}

bool ShopIsland::MarkSkinPurchased(const std::string& building, int skinId) {
    BuildingGameObject* found = Building(building);
    SkinObject* skin = found ? found->GetBuildingSkinById(skinId) : nullptr;
    // A missing building, skin or option ends in false, with nothing marked.
    BuildingSkinOption* option = skin ? skin->data.GetSkinOption() : nullptr;
    if (!option) return false;
    option->Purchased = true;
    return true;
}

void ShopIsland::FlyCamera(float x, float z, float zoom, std::function<void()> arrived) {
    CameraController* camera = CameraController::Instance();
    if (!camera) return;
    camera->MoveCameraByTargetPosition({x, 0, z}, camera->defaultLerpValue);
    camera->ZoomCamera(zoom);
    camera->SetIsFreezed(true);
    // Drops every earlier subscriber, so the callback of an interrupted flight does not run on
    // this arrival.
    camera->OnMovingToTargetComplete.Clear();
    camera->OnMovingToTargetComplete.Subscribe([arrived = std::move(arrived)] {
        // Copied to a local first, because the Clear below removes the subscription that holds
        // this lambda and its captures.
        const std::function<void()> done = arrived;
        if (CameraController* at = CameraController::Instance()) {
            at->OnMovingToTargetComplete.Clear();
            at->SetIsFreezed(false);
        }
        // Runs last, with the event already emptied and the camera unfrozen, so that done may
        // start another flight without losing its subscription.
        if (done) done();
    });
}

void ShopIsland::CustomizeBoughtSkin(const std::string& building, int skinIndex) {
    UIGameController* hud = Hud();
    auto* window = hud ? hud->GetWindow<UICustomizeBuildingWindow>() : nullptr;
    BuildingGameObject* found = Building(building);
    if (!window || !found) return;
    window->OpenCustomizeBuildingWindow(found, nullptr, false, true);
    window->SelectBuildingSkin(skinIndex);
}
