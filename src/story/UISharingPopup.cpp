/*
 * Runs the two steps of sharing a picture of the island. UIShareScreenArea is a low bar that
 * leaves the view free for framing; its share button closes it and opens UISharingPopup. That
 * popup captures the main camera to a file as it opens, shows the file, and passes the same path
 * on when the player shares. Each window's CloseWindow undoes what its OpenWindow switched: the
 * HUD for the first, the picture camera for the second.
 */
#include "story/UISharingPopup.h"

#include <system_error>
#include <utility>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/backoffice/Share_Event.h"
#include "core/Core.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/render/View.h"
#include "island/CameraController.h"
#include "story/UIAreaRewardPopup.h"
#include "ui/PopupTemplates.h"
#include "ui/UISettingsWindow.h"

void UIShareScreenArea::BuildTemplate(Engine::GameObject& root, UIShareScreenArea& popup) {
    using PopupTemplates::Place;
    // A bar at the bottom: the island stays free to frame.
    Place(root.transform(), {0, 0}, {1, 0}, {0, 0}, {0, 220});
    PopupTemplates::AddPanel(root, kWindowName);
    Engine::UI::Button* share = PopupTemplates::AddLabelledButton(
        root, popup, "Share", "AreaRewardPopup.Share",
        [](UIBaseWindow& window) { static_cast<UIShareScreenArea&>(window).ClickOnShareButton(); }, "Common");
    PopupTemplates::DressRow(share->gameObject());
    Place(share->transform(), {0.5f, 0}, {0.5f, 0}, {-190, 40}, {190, 170});
    Engine::UI::Button* close =
        PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) { window.CloseWindow(); });
    Place(close->transform(), {1, 0}, {1, 0}, {-150, 60}, {-40, 170});
}

// A visible settings window is closed first so it doesn't cover the view. The camera is unfrozen
// after the base call, so it ends up movable whatever opening a window does to it.
void UIShareScreenArea::OpenWindow() {
    UIGameController* hud = UIGameController::Instance();
    if (hud)
        if (auto* settings = hud->GetWindow<UISettingsWindow>(); settings && settings->IsWindowVisible())
            settings->CloseWindow();
    UIBaseWindow::OpenWindow();
    if (CameraController* camera = CameraController::Instance()) camera->SetIsFreezed(false);
    if (hud) hud->HideHUD();
}

void UIShareScreenArea::ClickOnShareButton() {
    // The closed window gets destroyed, so nothing after this call touches a member; the popup is
    // reached through the controller instead.
    CloseWindow();
    if (UIGameController* hud = UIGameController::Instance())
        if (auto* sharing = hud->GetWindow<UISharingPopup>()) sharing->OpenWindow();
}

void UIShareScreenArea::CloseWindow(std::function<void()> onComplete) {
    if (UIGameController* hud = UIGameController::Instance()) hud->ShowHUD();
    UIButtonOpenedPopup::CloseWindow(std::move(onComplete));
}

void UISharingPopup::BuildTemplate(Engine::GameObject& root, UISharingPopup& popup) {
    using PopupTemplates::Place;
    // The popup is 900 by 1560 units around the centre. At a factor of 0.7 the picture takes 728
    // by 980 and sits 60 units above the centre, leaving room for the buttons below.
    Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-450, -780}, {450, 780});
    PopupTemplates::AddPanel(root, kWindowName);
    Engine::GameObject* picture = Engine::GameObject::Create("Picture", &root.transform());
    // The picture keeps the capture's 1040 x 1400 shape.
    Place(picture->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-520 * 0.7f, -700 * 0.7f + 60},
          {520 * 0.7f, 700 * 0.7f + 60});
    popup.shareImage = picture->AddComponent<Engine::UI::Image>();
    Engine::UI::Button* share = PopupTemplates::AddLabelledButton(
        root, popup, "Share", "AreaRewardPopup.Share",
        [](UIBaseWindow& window) { static_cast<UISharingPopup&>(window).Share(); }, "Common");
    PopupTemplates::DressRow(share->gameObject());
    Place(share->transform(), {0.5f, 0}, {0.5f, 0}, {-220, 50}, {220, 180});
    Engine::UI::Button* close =
        PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) { window.CloseWindow(); });
    Place(close->transform(), {1, 0}, {1, 0}, {-150, 60}, {-40, 170});
}

// Capture, display and sharing each build the path anew, so imageName must stay the same from
// OpenWindow to Share.
std::filesystem::path UISharingPopup::PicturePath() const {
    return Engine::Application::PersistentDataPath() / (imageName + ".png");
}

void UISharingPopup::OpenWindow() {
    // Searched for by name once and then kept. The search includes inactive objects, since
    // CloseWindow leaves this camera switched off.
    if (!areaScreenShotCam)
        for (Engine::Camera* found : Engine::FindObjectsOfType<Engine::Camera>(true))
            if (found->gameObject().name() == kCameraName) areaScreenShotCam = found;
    if (areaScreenShotCam) areaScreenShotCam->gameObject().SetActive(true);
    const CameraController* controller = CameraController::Instance();
    // The picture is taken from the main camera; areaScreenShotCam is only switched on and off
    // around it.
    const Engine::Camera* camera = controller ? controller->MainCamera() : nullptr;
    std::string error;
    bool captured = false;
    if (!camera)
        Engine::Debug::LogError("UISharingPopup: no main camera to capture");
    else if (!(captured =
                   Engine::Render::View::SaveCameraPng(*camera, kWidth, kHeight, PicturePath(), &error)))
        Engine::Debug::LogError("UISharingPopup: " + PicturePath().string() + ": " + error);
    // After a failed capture the picture is hidden, so an earlier file isn't shown as the new one.
    // The popup still opens, and the cause is in the log.
    if (shareImage) {
        shareImage->SetSprite(captured ? PicturePath().string() : std::string());
        shareImage->gameObject().SetActive(captured);
    }
    UIBaseWindow::OpenWindow();
}

// Reporting is optional: without Core, its analytics or the back office, the picture is still
// handed over and the popup closes.
void UISharingPopup::Share() {
    UIAreaRewardPopup::SharePicture(PicturePath());
    if (Core::HasInstance() && Core::Instance()->AnalyticsController())
        if (auto* backOffice = Core::Instance()->AnalyticsController()->BackOffice())
            backOffice->Share()->Send({"AppOptions", std::nullopt, "user"});
    CloseWindow();
}

void UISharingPopup::CloseWindow(std::function<void()> onComplete) {
    // Switched off before the base call, while this popup and its reference still exist.
    if (areaScreenShotCam) areaScreenShotCam->gameObject().SetActive(false);
    UIButtonOpenedPopup::CloseWindow(std::move(onComplete));
}
