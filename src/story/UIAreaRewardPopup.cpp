/*
 * Shows the photograph of a renovated area and offers to share it or go on. The opener sets
 * locName and questName first; OpenWindow then checks the name, loads the picture and only
 * afterwards opens the base window. Both buttons end in CloseWindow, which tells the OnComplete
 * listeners. Opening and closing each report a step to the back office when there is one.
 */
#include "story/UIAreaRewardPopup.h"

#include <system_error>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/backoffice/Share_Event.h"
#include "core/Core.h"
#include "core/settings/Constants.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "ui/PopupTemplates.h"

namespace {

constexpr const char* kShareStep = "share_window";

// Without a Core, analytics or a back office the step is dropped silently, so the popup works the
// same without them.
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
    // At 0.85 scale the picture is 708.9 x 938.4 and sits 30 above the centre, which leaves room
    // for the buttons below.
    Place(picture->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-417 * 0.85f, -552 * 0.85f + 30},
          {417 * 0.85f, 552 * 0.85f + 30});
    popup.shareImage = picture->AddComponent<Engine::UI::Image>();
    Engine::UI::Button* button = PopupTemplates::AddLabelledButton(
        root, popup, "Continue", "AreaRewardPopup.Continue",
        [](UIBaseWindow& window) { static_cast<UIAreaRewardPopup&>(window).CloseWindow(); },
        Constants::LOCALIZATION_SHEET_COMMON);
    PopupTemplates::DressRow(button->gameObject());
    // Continue spans 20 to 400 right of the centre and Share -400 to -20, so the two are 380 wide
    // with a gap of 40.
    Place(button->transform(), {0.5f, 0}, {0.5f, 0}, {20, 50}, {400, 180});
    Engine::UI::Button* share = PopupTemplates::AddLabelledButton(
        root, popup, "Share", "AreaRewardPopup.Share",
        [](UIBaseWindow& window) { static_cast<UIAreaRewardPopup&>(window).ShareToFB(); },
        Constants::LOCALIZATION_SHEET_COMMON);
    PopupTemplates::DressRow(share->gameObject());
    Place(share->transform(), {0.5f, 0}, {0.5f, 0}, {-400, 50}, {-20, 180});
}

bool UIAreaRewardPopup::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative, fall
    // below 0x20 and get a valid accented name refused.
    for (const char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

void UIAreaRewardPopup::SharePicture(const std::filesystem::path& path) {
    Platform::ShareSheet().Share({"ORBISLE", path.string(), true, "Select App To Share With"});
}

// Joins the name as it is, so callers run IsPlainFileName first; "Harbor" gives "Harbor.png" in
// the data folder.
std::filesystem::path UIAreaRewardPopup::PicturePath(const std::string& locName) {
    return Engine::Application::PersistentDataPath() / (locName + ".png");
}

void UIAreaRewardPopup::OpenWindow() {
    if (!IsPlainFileName(locName))
        Engine::Debug::LogError("UIAreaRewardPopup: \"" + locName +
                                "\" is not a plain file name; no picture is read");
    // A refused name becomes an empty path, which LoadSprite takes as no picture; the popup still
    // opens.
    LoadSprite(IsPlainFileName(locName) ? PicturePath(locName) : std::filesystem::path());
    UIPopupWindow::OpenWindow();
    SendStep("_start");
}

void UIAreaRewardPopup::ShareToFB() {
    // A refused name skips only the share sheet; the report and the close still follow.
    if (IsPlainFileName(locName)) SharePicture(PicturePath(locName));
    if (Core::HasInstance() && Core::Instance()->AnalyticsController())
        if (auto* backOffice = Core::Instance()->AnalyticsController()->BackOffice())
            backOffice->Share()->Send({"GameLocation", questName, "game"});
    CloseWindow();
}

void UIAreaRewardPopup::CloseWindow() {
    // Listeners run before the base window closes.
    OnComplete.Raise();
    UIPopupWindow::CloseWindow();
    SendStep("_finish");
}

void UIAreaRewardPopup::LoadSprite(const std::filesystem::path& path) {
    if (!shareImage) return;
    std::error_code error;
    // With the error code, a failing file query gives false instead of throwing.
    const bool found = !path.empty() && std::filesystem::is_regular_file(path, error);
    // Without a file the sprite is cleared and the image switched off, so a reopened popup doesn't
    // keep the former picture.
    shareImage->SetSprite(found ? path.string() : std::string());
    shareImage->gameObject().SetActive(found);
}
