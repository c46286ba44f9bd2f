#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/content/LevelTaskObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBaseWindow.h"

// What the windows before a level share: the goal's text and picture, the difficulty banner and the
// decoration, from the level's task asset.
class UITaskWindowBase : public UIBaseWindow {
public:
    Engine::Ref<Engine::UI::Text> taskDescription;
    Engine::Ref<Engine::UI::Text> _hardText;
    Engine::Ref<Engine::UI::Image> _targetImage;
    Engine::Ref<Engine::UI::Image> _confettiTargetImage;
    // The goal picture's sprite by goal type.
    std::array<std::string, 4> _targetSpritesNames;
    std::string _confettiSpriteName;
    // The shown level's task asset; none when the level has none.
    std::shared_ptr<LevelTaskObject> taskObject;

protected:
    // The task asset `name` of the folder; a missing one is logged and shows no goal.
    void LoadTask(const std::string& folder, const std::string& name);
    void SetConfetti();
    // The banner of the task's difficulty (1 hard, 2 very hard, 0 hidden; other values leave it as it is) and
    // its goal's text and picture (a bandit's picture only with `banditPicture`). A type outside 0..3 is
    // logged and changes nothing. True when the type is a goal.
    bool ShowTask(bool banditPicture);
};
