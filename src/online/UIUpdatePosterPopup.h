#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "ui/IslandWindows.h"
#include "ui/PopupsDatabase.h"

// The poster about the coming version that the journal's update card opens on the island; destroyed once
// closed.
class UIUpdatePosterPopup : public UIButtonOpenedPopup<UIUpdatePosterPopup> {
public:
    static constexpr const char* kWindowName = "UIUpdatePosterPopup";
    // The poster's picture, drawn by the game's own art.
    static constexpr const char* kPosterSprite = "UpdatePoster";

    using UIBaseWindow::OpenWindow;

    // Adds the popup's template: title, picture, description and "Close".
    static void AddTemplate(PopupsDatabase& database);

    // Shows the sprite `iconName` on `icon`, then opens.
    void OpenWindow() override;

    Engine::Ref<Engine::UI::Image> icon;
    std::string iconName;
};
