#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "ui/UIPopupWindow.h"

// A renovated area's reward: its photograph "<locName>.png" from the data folder (none when missing or when
// the name is no plain file name), a share button handing the picture to the share sheet and a continue
// button; OnComplete is raised when it closes.
class UIAreaRewardPopup : public UIPopupWindow {
public:
    using UIBaseWindow::OpenWindow;
    using UIPopupWindow::CloseWindow;

    static constexpr const char* kWindowName = "UIAreaRewardPopup";

    static void BuildTemplate(Engine::GameObject& root, UIAreaRewardPopup& popup);

    // The area's picture file in the data folder.
    static std::filesystem::path PicturePath(const std::string& locName);
    // A name that stays one file in the data folder: not empty, no path separator, no "..", no control
    // character.
    static bool IsPlainFileName(std::string_view name);
    // Opens the share sheet with the picture at `path` under the game's text and chooser title.
    static void SharePicture(const std::filesystem::path& path);

    void OpenWindow() override;
    // Raises OnComplete, then closes.
    void CloseWindow() override;
    // Shares the area's picture, reports the share, then closes.
    void ShareToFB();

    Engine::Ref<Engine::UI::Image> shareImage;
    std::string locName;
    std::string questName;
    Engine::Event<> OnComplete;

private:
    void LoadSprite(const std::filesystem::path& path);
};
