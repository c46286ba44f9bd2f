#pragma once

#include <string>
#include <vector>

#include "core/model/BoosterType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/UIPopupWindow.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

// The island popup after the won level that unlocks a booster: it gives three of it as it opens, and its get
// button flies three icons to the island's play button.
class UIBoosterUnlockedPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIBoosterUnlockedPopup";
    static constexpr int kGranted = 3;

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    // The booster's text and picture and the grant with its reports; a type outside the three is logged and
    // grants nothing.
    void OpenWindow() override;
    // The first press starts the flight, then the close; for a type outside the three it only closes.
    void ClickOnGetButton();
    void CloseWindow() override;
    void DestroyWindow();
    void CurrencyAccuralNative_DevToDev(int amount, const std::string& currencyType);
    void ProductMovementAnalytics(BoosterType booster, int amount);

    BoosterType type = BoosterType::NorvanesPower;
    Engine::Ref<Engine::UI::Text> desc;
    Engine::Ref<Engine::UI::Image> boosterImage;
    // By index: NorvanesBolt, DragonsBreath, WindFlow.
    std::vector<std::string> _boosterSprites;
    Engine::Ref<Engine::GameObject> _parentForRewardTarget;
    // The flying icons' templates, in the order of the sprites.
    std::vector<std::string> _boostersPrefabs;
    bool _alreadyClick = false;
    std::vector<Engine::Tween> _startedTweens;

private:
    // The index of the three, or -1.
    int Index() const;
    std::string AnalyticsName() const;
    Engine::Routine Flight();
    Engine::Routine Pulse(Engine::Ref<Engine::GameObject> target, float flyTime);
    void SendTutorialStep(const std::string& postfix) const;
};
