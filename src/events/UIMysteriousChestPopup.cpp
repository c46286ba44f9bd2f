/*
 * Shows how far the magic chest has filled, as a count and a slider, and offers a way on to play.
 * The template is built with an empty count, and each opening fills the count and the slider from
 * the saved progress. Continue closes the window first and then presses the HUD's play button from
 * the close's completion.
 */
#include "events/UIMysteriousChestPopup.h"

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/PopupTemplates.h"
#include "ui/WindowFrame.h"

namespace {

constexpr float kHeight = 1000;

}  // namespace

void UIMysteriousChestPopup::BuildTemplate(Engine::GameObject& root, UIMysteriousChestPopup& popup) {
    using WindowFrame::kSide;
    WindowFrame::Frame(root, kWindowName, kHeight);
    WindowFrame::Title(root, "MysteriousChestPopup.Title");
    WindowFrame::Band(root, "Description", "MysteriousChestPopup.Description", WindowFrame::kUnderTitle, 420);
    // The count beside its word, the slider under them.
    WindowFrame::Band(root, "Word", "MysteriousChestPopup.Progress", 450, 540, 0, 0.6f)
        ->SetAlignment(Engine::UI::TextAnchor::MiddleRight);
    // No text key is given here, because OpenWindow writes the count.
    popup.progressText = WindowFrame::Band(root, "Count", {}, 450, 540, 0.6f, 1);
    popup.progressText->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    Engine::GameObject* slider = Engine::GameObject::Create("Slider", &root.transform());
    PopupTemplates::Place(slider->transform(), {0, 1}, {1, 1}, {2 * kSide, -620}, {-2 * kSide, -570});
    popup.progress = slider->AddComponent<Engine::UI::Slider>();
    // The slider only displays progress, so the player must not be able to drag it.
    popup.progress->SetInteractable(false);
    WindowFrame::Buttons(
        root, popup, "MysteriousChestPopup.Continue",
        [](UIBaseWindow& window) { static_cast<UIMysteriousChestPopup&>(window).Continue(); },
        [](UIBaseWindow& window) { window.CloseWindow(); });
}

void UIMysteriousChestPopup::OpenWindow() {
    UIButtonOpenedPopup::OpenWindow();
    const ProgressData* saved = Core::Instance()->StorageController()->Progress();
    // With 3 levels won of 5 needed, the text reads "3/5" and the slider runs from 0 to 5 with its
    // value at 3.
    const int levels = saved->currentLevelInChest, needed = saved->levelsToOpenChest;
    const std::string shown = Engine::Text::Format("{0}/{1}", levels, needed);
    if (progressText) progressText->SetText(shown);
    // A chest needing no levels shows an empty slider.
    if (progress) {
        progress->SetMinValue(0);
        progress->SetMaxValue(static_cast<float>(needed));
        progress->SetValue(static_cast<float>(levels));
    }
    Engine::Debug::Log("[x] UIMysteriousChestPopup >> opened: " + shown);
}

void UIMysteriousChestPopup::Continue() {
    // The completion captures nothing from the popup, so it does not depend on the window still
    // existing when it runs.
    CloseWindow([] {
        if (UIGameController* hud = UIGameController::Instance()) hud->OnStartBubblesButtonClick();
    });
}
