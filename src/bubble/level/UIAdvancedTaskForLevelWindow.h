#pragma once

#include "bubble/level/UITaskWindowBase.h"
#include "core/model/AdvancedType.h"

// The island's window before a drakkar or market level: the level of its pack, its goal and difficulty,
// and the play button. Filled by SetData_Drakkar or SetData_Market before it opens; destroyed when it has
// closed.
class UIAdvancedTaskForLevelWindow : public UITaskWindowBase {
public:
    static constexpr const char* kWindowName = "UIAdvancedTaskForLevelWindow";

    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;
    // Titles the window "level currLevel of bubblelevelsCount".
    void SetData_Drakkar(int levelPackId, int currLevel, int levelToPlay, int bubblelevelsCount,
                         AdvancedType type);
    // Titles the window "level currLevel + 1 of bubblelevelsCount".
    void SetData_Market(int levelPackId, int marketLevel, int currLevel, int levelToPlay,
                        int bubblelevelsCount, AdvancedType type);
    // Ends the winning streak, shows the level's task from its pack's folder and opens.
    void OpenWindow() override;
    // The play button: closes, hands the level to the game and starts it with a heart (endless hearts
    // count as one), else offers more lives.
    void Play();
    // The close button: closes and shows the island's bottom elements.
    void CloseWindowByButton() override;
    void CloseWindow() override;
    // Starts the handed-over level of that kind.
    static void Callback_CanStartBubbleLevel(AdvancedType type);
    void DestroyWindow();

    Engine::Ref<Engine::UI::Text> title;
    AdvancedType targetType = AdvancedType::Default;
    // 1-based, inside its pack.
    int levelToPlay = 0;
    // The drakkar pack id, or the market number + 1.
    int idOfTrick = 0;
    int _currentMarketLevel = 0;
    int _currentAdvancedLevelsCount = 0;

private:
    void SetData(int levelPackId, int levelToPlay, int bubblelevelsCount, AdvancedType type, int shownLevel);
};
