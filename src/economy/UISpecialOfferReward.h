#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class BaseReward;
class RewardsList;
class UIUpdater;
class SpecialOfferSO;
class UIBaseSpecialOfferPopup;

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class Text;
}  // namespace UI
}  // namespace Engine

// One reward cell of an offer pack: its amount as "x{0}".
class UISpecialOfferReward : public Engine::Component {
public:
    virtual void SetAmount(int amount);

    Engine::Ref<Engine::UI::Text> _rewardTextElement;
};

// The cell of endless hearts: the time as a minutes text.
class UISpecialOfferLivesReward : public UISpecialOfferReward {
public:
    void SetAmount(int amount) override;
};

// The reward cells of the pack kinds and the mini-pack cell.
namespace SpecialOfferCells {

// The cell template of the settings for a reward's template name, or "plus" for the separator.
std::string CellName(const SpecialOfferSO& settings, const std::string& name);
// A cell of that template under `parent`, filling it, with the amount; none for a reward without a
// template name or a template that is missing, each logged once for the pack.
UISpecialOfferReward* Make(UIBaseSpecialOfferPopup& pack, const std::string& cell, Engine::Transform& parent,
                           int amount);
// The reward's cell (under the settings' name), as Make.
UISpecialOfferReward* Make(UIBaseSpecialOfferPopup& pack, const SpecialOfferSO& settings,
                           const BaseReward& reward, Engine::Transform& parent);
// Destroys the cell's object at once out of its parent.
void Destroy(Engine::Component* cell);
// Lays the active children of the row out side by side, each as wide as the row is high.
void LayOutRow(Engine::Transform& row);
// The amount of the coins reward as a decimal integer; empty without one.
std::string CoinsText(const RewardsList& rewards);
// For a timed offer the timer element shows and the updater runs the countdown's step every `period` seconds
// (0: every frame); for another the updater stops and the element hides. Nothing without the element.
void SetUpCountdown(UIBaseSpecialOfferPopup& pack, Engine::GameObject* element, UIUpdater* updater,
                    const Engine::Ref<Engine::UI::Text>& text, float period);
// The countdown's step: the pack's close for an offer marked expired, else the time left unless it is past.
void CountdownStep(UIBaseSpecialOfferPopup& pack, Engine::UI::Text* text);
// "{0:00}:{1:00}:{2:00}" of whole hours (past 24 too), minutes and seconds.
std::string Countdown(int seconds);

}  // namespace SpecialOfferCells
