#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "online/FacebookActions.h"

// The island HUD's elements of the online services.

// The social login button: shown until the first login once the more-friends popup was seen.
class UILocationFacebookButton : public Engine::Component {
public:
    static constexpr const char* kIconFolder = "UI";

    void CheckActive();
    void ClickOnFBButton();

    Engine::Ref<Engine::UI::Image> icon;
    std::string iconName;
};

// The login reminder's button: hidden until the reminder is raised, then shown for its lifetime or until a
// login succeeds.
class FbLoginButton : public Engine::Component {
public:
    void Awake() override;
    void ActivateButton();
    void ClickButtonAction();
    void FbLoginCallBack(bool success);
    void OnDestroy() override;

    FacebookActions::FbLoginRewardedType _rewardedType = FacebookActions::FbLoginRewardedType::None;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _image;
    bool _isSubscridedToFbCb = false;

private:
    Engine::Subscription _reminderSubscription = 0;
    Engine::Subscription _loginSubscription = 0;
};

// A plain login button, hidden while logged in.
class FacebookLoginButton : public Engine::Component {
public:
    void Start() override;
    void ClickOnFBButton();
    void DisableButton(bool success);
    void OnDestroy() override;

private:
    Engine::Subscription _loginSubscription = 0;
};

// The HUD's panel of pending lives requests.
class UINotificationsPanel : public Engine::Component {
public:
    // Subscribes to the request counters.
    void Init() { subscribed = true; }
    void Unsubscribe() { subscribed = false; }

    bool subscribed = false;
    // The sale badge of an offer (filled by the offers).
    Engine::Ref<Engine::Component> saleNotificationContainer;
};
