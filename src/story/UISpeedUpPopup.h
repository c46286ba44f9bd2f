#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "story/Quest.h"
#include "ui/PopupCallbackParameters.h"
#include "ui/UIPopupWindow.h"
#include "ui/UIUpdater.h"

// What a quest being built is waiting for: its title, a description and a button, the quest's own texts
// where the sheet "Quests" has them. It charges nothing and leaves the quest as it is.
class UISpeedUpPopup : public UIPopupWindow {
public:
    using Callback = std::function<void(PopupCallbackParameters)>;
    using UIPopupWindow::CloseWindow;

    static constexpr const char* kWindowName = "UISpeedUpPopup";

    static void BuildTemplate(Engine::GameObject& root, UISpeedUpPopup& popup);

    // Opens with "<id>.SpeedUpPopup.Title" and "<id>.SpeedUpPopup.Text" of sheet "Quests" when it has them,
    // else the common "SpeedUpPopup.Title" and "SpeedUpPopup.Text".
    void OpenPopup(Callback callback, Assets::Scripts::Quests::Quest& quest);
    void OpenPopup(Callback callback, Assets::Scripts::Quests::Quest& quest, const std::string& title,
                   const std::string& description, const std::string& buttonText);
    // Shows the HUD again and closes without calling the opener back.
    void CloseWindow() override;

    Engine::Ref<Engine::UI::Text> titleTextElement;
    Engine::Ref<Engine::UI::Text> descriptionTextElement;
    Engine::Ref<Engine::UI::Text> buttonTextElement;
    Engine::Ref<UIUpdater> timerUpdater;
    Assets::Scripts::Quests::Quest* _targetQuest = nullptr;
};
