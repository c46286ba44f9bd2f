#include "story/UIAreaRewardPopup.h"

#include <system_error>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/Core.h"
#include "core/settings/Constants.h"
#include "engine/Application.h"
#include "ui/PopupTemplates.h"

namespace {

constexpr const char* kShareStep = "share_window";

void SendStep(const char* suffix) {
    if (!Core::HasInstance() || !Core::Instance()->AnalyticsController()) return;
    if (auto* backOffice = Core::Instance()->AnalyticsController()->BackOffice())
        backOffice->Tutorial_V2()->SendEvent(kShareStep, "", suffix);
}

}  // namespace

void UIAreaRewardPopup::BuildTemplate(Engine::GameObject& root, UIAreaRewardPopup& popup) {
    using PopupTemplates::Place;
    // The picture keeps the photograph's 834 x 1104 shape.
    Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-450, -780}, {450, 780});
    PopupTemplates::AddPanel(root, kWindowName);
    Engine::UI::Text* title = PopupTemplates::AddLocalizedLabel(root, "Title", "AreaRewardPopup.Title",
                                                                Constants::LOCALIZATION_SHEET_COMMON);
    Place(title->transform(), {0, 1}, {1, 1}, {40, -170}, {-40, -40});
    PopupTemplates::Style(*title, 64);
    Engine::GameObject* picture = Engine::GameObject::Create("Picture", &root.transform());
    Place(picture->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-417 * 0.85f, -552 * 0.85f + 30},
          {417 * 0.85f, 552 * 0.85f + 30});
    popup.shareImage = picture->AddComponent<Engine::UI::Image>();
    Engine::UI::Button* button = PopupTemplates::AddLabelledButton(
        root, popup, "Continue", "AreaRewardPopup.Continue",
        [](UIBaseWindow& window) { static_cast<UIAreaRewardPopup&>(window).CloseWindow(); },
        Constants::LOCALIZATION_SHEET_COMMON);
    PopupTemplates::DressRow(button->gameObject());
    Place(button->transform(), {0.5f, 0}, {0.5f, 0}, {-220, 50}, {220, 180});
}

std::filesystem::path UIAreaRewardPopup::PicturePath(const std::string& locName) {
    return Engine::Application::PersistentDataPath() / (locName + ".png");
}

void UIAreaRewardPopup::OpenWindow() {
    LoadSprite(locName.empty() ? std::filesystem::path() : PicturePath(locName));
    UIPopupWindow::OpenWindow();
    SendStep("_start");
}

void UIAreaRewardPopup::CloseWindow() {
    OnComplete.Raise();
    UIPopupWindow::CloseWindow();
    SendStep("_finish");
}

void UIAreaRewardPopup::LoadSprite(const std::filesystem::path& path) {
    if (!shareImage) return;
    std::error_code error;
    const bool found = !path.empty() && std::filesystem::is_regular_file(path, error);
    shareImage->SetSprite(found ? path.string() : std::string());
    shareImage->gameObject().SetActive(found);
}
