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
#include "engine/ui/Text.h"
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

// The hearts badge: how many lives requests and gifts wait in the lives inbox; a press opens it.
class UIHeartsNotificationElement : public Engine::Component {
public:
    // The inbox sits in a layer above this one: it is found by its template's name.
    static constexpr const char* kInboxWindow = "UILivesInboxPopup";

    // Hidden at 0 or less; else shown with the count, its pictures set at the first positive count.
    void UpdateElement(int count);
    // Opens the inbox unless another HUD window is opening.
    void OnButtonClick();

    Engine::Ref<Engine::UI::Text> heartsMessagesTextElement;
    Engine::Ref<Engine::UI::Image> first;
    Engine::Ref<Engine::UI::Image> second;
    std::string firstName;
    std::string secondName;
};

// The challenge badge; it has nothing to show yet.
class UIChallengeNotificationElement : public Engine::Component {
public:
    void UpdateElement() {}
    void ShowElement() {}
    void HideElement() {}
    void OnButtonClick() {}
};

// A challenge's progress: the completed view or the default one.
class UIChallengesProgressElement : public Engine::Component {
public:
    void Awake() override;
    void UpdateElement(bool complete);

    Engine::Ref<Engine::GameObject> completedView;
    Engine::Ref<Engine::GameObject> defaultView;
};

// The HUD's column of badges; it keeps the hearts badge in step with the waiting lives messages.
class UINotificationsPanel : public Engine::Component {
public:
    // Listens to the messages count; while logged out also to the in-game list, shown at once.
    void Init();
    // Stops listening to both counts.
    void Unsubscribe();
    void OnGotRequestsList(int count);
    void UpdateHeartsNotifications(int count);
    void SetEnableChallengeElement(bool enable);
    void OnDestroy() override { Unsubscribe(); }

    bool subscribed = false;
    // The sale badge of an offer (filled by the offers).
    Engine::Ref<Engine::Component> saleNotificationContainer;
    Engine::Ref<UIHeartsNotificationElement> heartsNotificationElement;
    Engine::Ref<UIChallengeNotificationElement> challengesNotificationElement;

private:
    // The panel the counts reach; a panel going away leaves a newer one's listening alone.
    static inline UINotificationsPanel* _listening = nullptr;
};
