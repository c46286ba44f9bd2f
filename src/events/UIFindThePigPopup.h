#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/IslandWindows.h"

// Tells the player that a pig hides on the island: a title, a line, the reward and "Close". Opened by the
// HUD's pig button and by the unlock; every close releases the HUD's opening guard.
class UIFindThePigPopup : public UIButtonOpenedPopup<UIFindThePigPopup> {
public:
    static constexpr const char* kWindowName = "UIFindThePigPopup";

    static void BuildTemplate(Engine::GameObject& root, UIFindThePigPopup& popup);

    Engine::Ref<Engine::UI::Text> _rewardCountText;
};
