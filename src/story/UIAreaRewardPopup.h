#pragma once

#include <filesystem>
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "ui/UIPopupWindow.h"

// A renovated area's reward: its photograph "<locName>.png" from the data folder (none when missing) and a
// continue button; OnComplete is raised when it closes.
class UIAreaRewardPopup : public UIPopupWindow {
public:
    using UIBaseWindow::OpenWindow;
    using UIPopupWindow::CloseWindow;

    static constexpr const char* kWindowName = "UIAreaRewardPopup";

    static void BuildTemplate(Engine::GameObject& root, UIAreaRewardPopup& popup);

    // The area's picture file in the data folder.
    static std::filesystem::path PicturePath(const std::string& locName);

    void OpenWindow() override;
    // Raises OnComplete, then closes.
    void CloseWindow() override;

    Engine::Ref<Engine::UI::Image> shareImage;
    std::string locName;
    std::string questName;
    Engine::Event<> OnComplete;

private:
    void LoadSprite(const std::filesystem::path& path);
};
