/*
 * Fills the pig popup with its localized labels and a close button; opening and closing come from
 * its base class.
 */
#include "events/UIFindThePigPopup.h"

#include "core/settings/Constants.h"
#include "ui/PopupTemplates.h"

void UIFindThePigPopup::BuildTemplate(Engine::GameObject& root, UIFindThePigPopup& popup) {
    PopupTemplates::AddLocalizedLabel(root, "Title", "FindThePigPopup.Title",
                                      Constants::LOCALIZATION_SHEET_COMMON);
    PopupTemplates::AddLocalizedLabel(root, "Text", "FindThePigPopup.Text",
                                      Constants::LOCALIZATION_SHEET_COMMON);
    // Of the three labels, this is the one kept in a field, so its text stays reachable after the
    // build.
    popup._rewardCountText = PopupTemplates::AddLocalizedLabel(root, "RewardCount", "FindThePigPopup.Reward",
                                                               Constants::LOCALIZATION_SHEET_COMMON);
    PopupTemplates::AddCloseButton(
        root, popup, [](UIBaseWindow& window) { static_cast<UIFindThePigPopup&>(window).CloseWindow(); });
}
