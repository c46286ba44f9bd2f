/*
 * Lays out a framed poster window and fills in its picture when it opens. The template records
 * only the sprite's name; `OpenWindow` applies it to the image.
 */
#include "online/UIUpdatePosterPopup.h"

#include "engine/GameObject.h"
#include "ui/PopupTemplates.h"
#include "ui/WindowFrame.h"

namespace {

// Canvas units: the frame's height and the picture's bottom below the frame's top.
constexpr float kHeight = 1200;
constexpr float kPosterBottom = 660;

}  // namespace

void UIUpdatePosterPopup::AddTemplate(PopupsDatabase& database) {
    database.AddIslandWindow<UIUpdatePosterPopup>([](Engine::GameObject& root, UIUpdatePosterPopup& popup) {
        WindowFrame::Frame(root, kWindowName, kHeight);
        WindowFrame::Title(root, "UpdatePosterPopup.Title");
        Engine::GameObject* picture = Engine::GameObject::Create("Poster", &root.transform());
        // Anchored to the top edge and stretched across the width, so the vertical offsets are
        // negative: the picture runs from `kTitleBottom` down to 660 below the top.
        PopupTemplates::Place(picture->transform(), {0, 1}, {1, 1}, {WindowFrame::kSide, -kPosterBottom},
                              {-WindowFrame::kSide, -WindowFrame::kTitleBottom});
        popup.icon = PopupTemplates::AddPanel(*picture, "");
        popup.icon->SetPreserveAspect(true);
        popup.icon->SetRaycastTarget(false);
        popup.iconName = kPosterSprite;
        // The band spans 680 to 920, leaving 20 units under the picture.
        WindowFrame::Band(root, "Description", "UpdatePosterPopup.Description", kPosterBottom + 20,
                          kPosterBottom + 260);
        Engine::UI::Button* close = PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) {
            static_cast<UIUpdatePosterPopup&>(window).CloseByButton();
        });
        // Anchored to the bottom centre: 400 wide and 110 high, starting 50 above the frame's
        // lower edge.
        PopupTemplates::Place(close->transform(), {0.5f, 0}, {0.5f, 0}, {-200, 50}, {200, 160});
        PopupTemplates::DressRow(close->gameObject());
    });
}

void UIUpdatePosterPopup::OpenWindow() {
    // The sprite is set before the base opens the window; a missing image or an empty name skips
    // this step.
    if (icon && !iconName.empty()) icon->SetSprite(iconName);
    UIButtonOpenedPopup::OpenWindow();
}
