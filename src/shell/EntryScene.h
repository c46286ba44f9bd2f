#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "ui/UIBaseWindow.h"

// The components of scene "Entry": the logo, the privacy consent that gates Core, and the loading labels.

// Signs in to the games services on start; they exist only on Android, so nothing starts here.
class Entry : public Engine::Component {};

namespace Pellomar::Loader {

// Times the logo animation: after startDelay raises OnStart, after duration more raises OnFinish.
class UIAnimationLogo : public Engine::Component {
public:
    // Starts the logo routine.
    void Do();

    bool autoStart = true;
    Engine::Event<> OnStart;
    Engine::Event<> OnFinish;
    float startDelay = 0.5f;
    float duration = 1.5f;

protected:
    void Start() override;

private:
    Engine::Routine Play();
};

}  // namespace Pellomar::Loader

class UIPrivacyPolicyPopup;

// Cancels old notifications on start, and at the end of the logo activates Core once the consent exists.
class LogoAnimObserver : public Engine::Component {
public:
    static constexpr const char* IS_PRIVACY_POLICY = "IsPrivacyPolicyPopupShowed";

    // The consent gate: Core starts only once the player has accepted the privacy policy.
    void CheckPrivacyPolicy();

    Engine::Ref<Engine::GameObject> core;
    Engine::Ref<UIPrivacyPolicyPopup> privacyPolicyPopup;

protected:
    void Start() override;
};

// Bridge to the maker's native privacy dialog, an Android library. There is no such dialog on this
// platform: presenting it throws.
class PrivacyPolicyNativePopUp : public Engine::Component {
public:
    static constexpr const char* kObjectName = "PrivacyPolicyNative";

    // Makes the object "PrivacyPolicyNative", adds the callback and presents the dialog; the dialog's
    // exception is passed on.
    static void Present(std::function<void()> onApplyCallback);
    void Present();
    // The native dialog's answer on accept.
    void OnApplyClickedCallback() { OnApplyEvent.Raise(); }

    Engine::Event<> OnApplyEvent;
};

// The built-in consent window, shown when the native dialog cannot be: its accept button records the same
// consent. It has no refusal: without consent the game does not start.
class UIPrivacyPolicyWindow : public UIBaseWindow {
public:
    static constexpr const char* kTemplateName = "PrivacyPolicyWindow";

    // Opens the window; onAccept runs when the player accepts.
    void OpenWindow(std::function<void()> onAccept);
    void OnAcceptButtonClick();

    Engine::Ref<Engine::UI::Text> titleTextElement;
    Engine::Ref<Engine::UI::Text> descriptionTextElement;
    Engine::Ref<Engine::UI::Text> acceptTextElement;

private:
    std::function<void()> _onAccept;
};

// Shows the native consent dialog, or the built-in window when the native one fails, and records the
// consent.
class UIPrivacyPolicyPopup : public Engine::Component {
public:
    void TryShowPrivacyPolicy();
    // Records the consent, saves the preferences and activates Core.
    void PrivacyPolicyShowed();

    Engine::Ref<Engine::GameObject> _core;
};

// Keeps its object alive across scene loads.
class CanvasLoading : public Engine::Component {
protected:
    void Awake() override;
};

// The bundle download percentage: "<n>%"; "StartLoading.Connecting" of sheet "UI" while `connecting`.
class UIContentLoading : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> _loadingProgressText;
    bool connecting = false;
    float count = 0;
    int countInt = 0;
    float countFloat = 0;

protected:
    void Update() override;
};
