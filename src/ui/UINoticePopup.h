#pragma once

#include "core/localization/Language.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"

// A small island popup: a title, a line and "Close", which closes and destroys it.
template <class Self>
class UINoticePopup : public UIButtonOpenedPopup<Self> {
public:
    // The island window Self::kWindowName with the texts of those keys of the sheet "UI".
    static void AddTemplate(PopupsDatabase& database, const char* titleKey, const char* lineKey) {
        database.AddIslandWindow<Self>([titleKey, lineKey](Engine::GameObject& root, Self& popup) {
            PopupTemplates::AddLocalizedLabel(root, "Title", titleKey);
            PopupTemplates::AddLocalizedLabel(root, "Description", lineKey);
            PopupTemplates::AddCloseButton(
                root, popup, [](UIBaseWindow& window) { static_cast<Self&>(window).CloseByButton(); });
        });
    }
};
