#include "bubble/level/UIAdvancedTaskForLevelWindow.h"

#include "core/localization/Language.h"
#include "engine/Text.h"

void UIAdvancedTaskForLevelWindow::SetData_Market(int pack, int market, int currentLevel, int toPlay,
                                                  int count, AdvancedType type) {
    packId = pack;
    marketLevel = market;
    levelType = type;
    levelToPlay = toPlay;
    levelCount = count;
    if (title)
        title->SetText(
            Engine::Text::Format(Language::Get("AnvancedGoalsPopup.Title", "UI"), currentLevel + 1, count));
}
