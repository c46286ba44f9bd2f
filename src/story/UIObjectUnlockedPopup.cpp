#include "story/UIObjectUnlockedPopup.h"

#include <utility>

#include "core/settings/Constants.h"
#include "engine/Routine.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

// Runs on the HUD, which outlives the closed popup.
Engine::Routine OpenShopLater(std::function<void()> onClosed) {
    co_await Engine::WaitForSeconds(UIObjectUnlockedPopup::kShopDelay);
    if (UIGameController::HasInstance()) UIGameController::Instance()->OpenJournal();
    if (onClosed) onClosed();
}

}  // namespace

void UIObjectUnlockedPopup::BuildTemplate(Engine::GameObject& root, UIObjectUnlockedPopup& popup) {
    const std::string sheet = Constants::LOCALIZATION_SHEET_COMMON;
    PopupTemplates::AddLocalizedLabel(root, "Title", "ObjectUnlockedPopup.Title", sheet);
    PopupTemplates::AddLocalizedLabel(root, "Text", "ObjectUnlockedPopup.Text", sheet);
    popup.itemsCount = PopupTemplates::AddLabel(root, "Count");
    PopupTemplates::AddLabelledButton(
        root, popup, "GoToShop", "ObjectUnlockedPopup.GoToShop",
        [](UIBaseWindow& window) { static_cast<UIObjectUnlockedPopup&>(window).GoToShop(); }, sheet);
    PopupTemplates::AddCloseButton(
        root, popup, [](UIBaseWindow& window) { static_cast<UIObjectUnlockedPopup&>(window).CloseWindow(); });
}

void UIObjectUnlockedPopup::OpenWindow(const std::vector<std::string>& unlocked,
                                       std::function<void()> onClosed) {
    items = unlocked;
    _onClosed = std::move(onClosed);
    if (itemsCount) itemsCount->SetText("x" + std::to_string(items.size()));
    UIPopupWindow::OpenWindow();
}

void UIObjectUnlockedPopup::GoToShop() {
    auto onClosed = std::exchange(_onClosed, nullptr);
    UIPopupWindow::CloseWindow();
    if (UIGameController::HasInstance())
        UIGameController::Instance()->StartRoutine(OpenShopLater(std::move(onClosed)));
}

void UIObjectUnlockedPopup::CloseWindow() {
    auto onClosed = std::exchange(_onClosed, nullptr);
    UIPopupWindow::CloseWindow();
    if (onClosed) onClosed();
}
