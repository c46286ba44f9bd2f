#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "journal/JournalTabs.h"
#include "ui/UIPopupWindow.h"

// Holders of the dragon-training layouts; they have no behaviour of their own.

// A trick's card: its texts, progress and play button.
class UIDragonTrickElement : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "UIDragonTrickElement";
    static constexpr int MAX_LEVELS = 5;

    Engine::Ref<Engine::UI::Text> nameLabel, stage, description, buttonPlayText, lockText;
    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::UI::Image> dragonImage;
    Engine::Ref<Engine::GameObject> checkGO, lockGO;
    Engine::Ref<Engine::UI::Button> button;
    std::string cardName;
    int currentLevel = 0;
    int id = 0;
};

// The reminder of the dragon's training.
class UIReminderDragonTrainingPopup : public UIPopupWindow {};

// The journal's dragon-training tab.
class UIDragonTrainingTab : public JournalTabBase {};
