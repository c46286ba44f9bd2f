#pragma once

#include <filesystem>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "ui/IslandWindows.h"

namespace Engine {
class Camera;
}

// Frames a picture of the island: the HUD hides and the island camera pans and zooms freely until the share
// button takes the picture; destroyed once closed.
class UIShareScreenArea : public UIButtonOpenedPopup<UIShareScreenArea> {
public:
    static constexpr const char* kWindowName = "UIShareScreenArea";
    using UIBaseWindow::OpenWindow;
    using UIButtonOpenedPopup::CloseWindow;

    static void BuildTemplate(Engine::GameObject& root, UIShareScreenArea& popup);

    void OpenWindow() override;
    // Closes this window and opens the sharing popup.
    void ClickOnShareButton();
    // Shows the HUD again, then closes.
    void CloseWindow(std::function<void()> onComplete) override;
};

// Takes the main camera's picture into the data folder's "<imageName>.png" (1040 x 1400, replacing an
// earlier one), shows it and hands it to the share sheet; destroyed once closed.
class UISharingPopup : public UIButtonOpenedPopup<UISharingPopup> {
public:
    static constexpr const char* kWindowName = "UISharingPopup";
    static constexpr int kWidth = 1040;
    static constexpr int kHeight = 1400;
    static constexpr const char* kCameraName = "AreaScreenShotCam";
    using UIBaseWindow::OpenWindow;
    using UIButtonOpenedPopup::CloseWindow;

    static void BuildTemplate(Engine::GameObject& root, UISharingPopup& popup);

    std::filesystem::path PicturePath() const;
    void OpenWindow() override;
    // Opens the share sheet with the picture, reports the share, closes.
    void Share();
    // Switches the picture camera off, then closes.
    void CloseWindow(std::function<void()> onComplete) override;

    Engine::Ref<Engine::UI::Image> shareImage;
    std::string imageName = "screenShot";
    Engine::Ref<Engine::Camera> areaScreenShotCam;
};
