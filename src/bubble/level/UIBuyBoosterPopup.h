#pragma once

#include <string>
#include <vector>

#include "core/model/BoosterType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/UIPopupWindow.h"
#include "ui/UITweenMoveAnimation.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

// The level popup that offers three boosters of a kind for coins, with the booster's picture and a
// demonstration of it; its opener buys them on Accepted.
class UIBuyBoosterPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIBuyBoosterPopup";
    // The demonstration of a booster is the template of this prefix and the booster's name.
    static constexpr const char* kDemonstrationPrefix = "tutorial_";

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    // Without Core nothing; otherwise the player's coins as they are now, the level paused, the content slid
    // in, the offer shown and a coin pack bought from here counted for this level kind.
    void OpenWindow() override;
    // The name, the description, the price (9999 for a kind the balance does not list), the picture named
    // like the kind and its demonstration.
    void UpdateBoostersInfo(BoosterType type);
    // The buy button: Accepted to the opener, then the close.
    void BuyBooster();
    // The close button: the demonstration goes, the level goes on, the content slides out; the opener hears
    // nothing.
    void CloseWindowByButton() override;
    void CloseWindow() override;
    void DestroyWindow();

    BoosterType selectedBoosterType = BoosterType::NorvanesBolt;
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Text> description;
    Engine::Ref<Engine::UI::Text> coast;
    Engine::Ref<Engine::UI::Text> coins;
    Engine::Ref<Engine::UI::Image> boosterImage;
    // The boosters' pictures, each named like its kind.
    std::vector<std::string> boosterSprites;
    Engine::Ref<UITweenMoveAnimation> moveAnimation;
    Engine::Ref<Engine::GameObject> _boosterAnimParent;
    // The demonstrations' templates, found by name.
    std::vector<std::string> _boosterAnimations;

private:
    void ClearDemonstration();
};
