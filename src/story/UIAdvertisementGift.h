#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupWindow.h"

// A gift chest inside a popup: a click opens it and, once the opening has played, runs `onSend`. One chest
// opens at a time, until the popup holding the opened one closes.
class UIAdvertisementGift : public Engine::Component {
public:
    static constexpr float DURATION_PART_1 = 0.4f;
    static constexpr float DURATION_PART_2 = 0.4f;
    static constexpr float DURATION_DELAY = 0.1f;
    static constexpr const char* OPEN_ANIMATION = "Open";
    static constexpr const char* CLOSE_ANIMATION = "Close";

    // Set from a click until the popup holding the opened chest has closed.
    static inline bool wasUsed = false;

    void OnGiftClick();
    // Plays "Close" after 1 s.
    void OnCloseGift();
    // Frees the chests and closes the popup after 0.8 s.
    void OnCloseWindow();
    // Shows the gift's icon at its own aspect.
    void SetGiftIcon();
    // A copy of the icon flies from this view over the gift object towards the HUD target of `rewardType`,
    // shrinking and fading, and is destroyed at the end.
    void PlayAnimation();
    // Where the reward flies, in view units: the HUD's coins for reward type 0, else the HUD's hearts
    // element; this view's own point without them.
    Engine::Vector3 GetEndPoint(int rewardType) const;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> gift;
    Engine::Ref<Engine::UI::Image> giftIcon;
    Engine::Ref<Engine::UI::Text> giftLabel;
    std::function<void()> onSend;
    Engine::Ref<UIPopupWindow> popup;
    int rewardType = 0;

protected:
    // A chest destroyed before its popup closed frees the others.
    void OnDestroy() override;

private:
    Engine::Routine Open();
    Engine::Routine CloseGiftLater();
    Engine::Routine CloseWindowLater();

    bool _opened = false;
};
