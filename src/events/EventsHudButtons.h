#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "events/ChestUI.h"
#include "events/UIAllLevelCompleteButton.h"

// The island HUD's buttons of the special events: the magic chest, the tower of levels, the siege and
// find-the-pig.

// The find-the-pig button: shown, and taking touches, while a search runs.
class FindThePigUI : public Engine::Component {
public:
    static void Build(Engine::GameObject& object, FindThePigUI& button);

    void CheckEnabled();
    void ClickOnButton();

    Engine::Ref<Engine::UI::CanvasGroup> group;
    Engine::Ref<Engine::UI::Image> icon;
    std::string iconName = "FindThePigIcon";
};

// The siege's element of the island HUD: it opens the siege's map once the siege is unlocked.
class SiegeUI : public Engine::Component {
public:
    static void Build(Engine::GameObject& object, SiegeUI& element);

    // Shown, and taking touches, while the siege is unlocked.
    void CheckEnabled();
    void ClickOnButton();

    Engine::Ref<Engine::UI::CanvasGroup> group;
};
