#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UICurrencyItem;
class UIGameController;

// Pieces the reward windows share: the HUD's targets of flying rewards, the flyers and the parts of their
// templates.

// The island HUD's hearts icon and its coins item; null when the HUD has none.
Engine::GameObject* HeartIcon(const UIGameController& hud);
UICurrencyItem* CoinsItem(const UIGameController& hud);
// A flyer's particle systems set to `share` of the first one's x scale; returns that scale (0 without any).
float ScaleParticles(Engine::GameObject& flyer, float share);

// Pieces of the reward windows' templates: a child placed in its parent's rect (PopupTemplates::Place), a
// picture that lets taps through, and a flyer template (the picture with a trail of sparkles) registered
// under that name unless one is.
Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name, Engine::Vector2 min,
                          Engine::Vector2 max, Engine::Vector2 offsetMin = {0, 0},
                          Engine::Vector2 offsetMax = {0, 0});
Engine::UI::Image* Picture(Engine::GameObject& object, const std::string& sprite);
void RegisterFlyer(const std::string& name, const std::string& sprite);
// A hidden face of a reward cell filling the cell: its picture (kept in `picture`) over its word and its
// amount (kept in `count`).
Engine::UI::CanvasGroup* RewardFace(Engine::GameObject& cell, const std::string& name,
                                    const std::string& sprite, const std::string& wordKey,
                                    Engine::Ref<Engine::UI::Image>& picture,
                                    Engine::Ref<Engine::UI::Text>& count);
