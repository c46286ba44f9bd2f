/*
 * Runs the logo timing, the consent gate and the loading label of the entry scene. A stored
 * consent activates the core object at once; otherwise the popup tries the native dialog and falls
 * back to the built-in window. Both are given the same callback, which stores the consent and then
 * activates the core.
 */
#include "shell/EntryScene.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/localization/Language.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "island/DirectStarter.h"
#include "ui/UIMainController.h"

namespace Pellomar::Loader {

void UIAnimationLogo::Start() {
    if (autoStart) Do();
}

void UIAnimationLogo::Do() {
    StartRoutine(Play());
}

// With the default values OnStart comes 0.5 seconds after the routine starts and OnFinish at 2
// seconds.
Engine::Routine UIAnimationLogo::Play() {
    co_await Engine::WaitForSeconds(startDelay);
    Engine::Debug::Log("[x] UIAnimationLogo >> logo shown");
    OnStart.Raise();
    co_await Engine::WaitForSeconds(duration);
    Engine::Debug::Log("[x] UIAnimationLogo >> logo finished");
    OnFinish.Raise();
}

}  // namespace Pellomar::Loader

namespace {

// A preference that was never written reads as 0, which means no consent.
bool HasConsent() {
    return Engine::PlayerPrefs::GetInt(LogoAnimObserver::IS_PRIVACY_POLICY, 0) != 0;
}

void ActivateCore(const Engine::Ref<Engine::GameObject>& core) {
    Engine::Debug::Log("[x] LogoAnimObserver >> privacy consent given; Core starts");
    if (core) core->SetActive(true);
}

}  // namespace

void LogoAnimObserver::Start() {
    if (DirectStarter::isDirectStart) return;
    Engine::Debug::Log("All Android notifications are cancelled and cleared");
}

// With neither consent nor a popup nothing happens, and the core stays inactive.
void LogoAnimObserver::CheckPrivacyPolicy() {
    if (HasConsent())
        ActivateCore(core);
    else if (privacyPolicyPopup)
        privacyPolicyPopup->TryShowPrivacyPolicy();
}

void PrivacyPolicyNativePopUp::Present(std::function<void()> onApplyCallback) {
    Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
    auto* popup = object->AddComponent<PrivacyPolicyNativePopUp>();
    // Subscribed before presenting, so an answer cannot arrive unheard. When Present() throws, the
    // new object stays behind and the caller has to remove it.
    popup->OnApplyEvent.Subscribe(std::move(onApplyCallback));
    popup->Present();
}

void PrivacyPolicyNativePopUp::Present() {
    // The Android call "presentPrivacyPolicyDialog" of "com.pellomar.privacypolicy.PrivacyPolicyActivity"
    // with the arguments "" and "Accept".
    throw std::runtime_error("no native privacy policy dialog on this platform");
}

void UIPrivacyPolicyWindow::OpenWindow(std::function<void()> onAccept) {
    _onAccept = std::move(onAccept);
    if (titleTextElement) titleTextElement->SetText(Language::Get("PrivacyPolicy.Title", "UI"));
    if (descriptionTextElement)
        descriptionTextElement->SetText(Language::Get("PrivacyPolicy.Description", "UI"));
    if (acceptTextElement) acceptTextElement->SetText(Language::Get("PrivacyPolicy.Btn.Accept", "UI"));
    UIBaseWindow::OpenWindow();
}

void UIPrivacyPolicyWindow::OnAcceptButtonClick() {
    // Emptying the member first makes the callback run at most once per opening, even on a double
    // click. The local copy also means that no member is touched after CloseWindow().
    auto accept = std::exchange(_onAccept, nullptr);
    CloseWindow();
    if (accept) accept();
}

void UIPrivacyPolicyPopup::TryShowPrivacyPolicy() {
    if (HasConsent()) {
        ActivateCore(_core);
        return;
    }
    // The answer can come after this popup is gone, so the callback holds a Ref and checks it
    // instead of using this.
    const Engine::Ref<UIPrivacyPolicyPopup> self(this);
    const auto accepted = [self] {
        if (UIPrivacyPolicyPopup* popup = self.Get()) popup->PrivacyPolicyShowed();
    };
    try {
        PrivacyPolicyNativePopUp::Present(accepted);
    } catch (const std::exception& e) {
        // Expected where the platform has no native dialog: the built-in window takes over.
        Engine::Debug::LogWarning(
            std::string(
                "UIPrivacyPolicyPopup >> TryShowPrivacyPolicy(): the native consent dialog failed (") +
            e.what() + "); showing the built-in consent window");
        // Removes the object that the failed Present() left under this name.
        if (Engine::GameObject* native = Engine::GameObject::Find(PrivacyPolicyNativePopUp::kObjectName))
            Engine::Destroy(native);
        if (auto* window = UIMainController::Instance()->GetWindow<UIPrivacyPolicyWindow>())
            window->OpenWindow(accepted);
    }
}

void UIPrivacyPolicyPopup::PrivacyPolicyShowed() {
    // The consent is saved before the core is activated, so a failure during its start does not
    // lose the answer.
    Engine::PlayerPrefs::SetInt(LogoAnimObserver::IS_PRIVACY_POLICY, 1);
    Engine::PlayerPrefs::Save();
    Engine::Debug::Log("[x] UIPrivacyPolicyPopup >> privacy policy accepted");
    ActivateCore(_core);
}

void CanvasLoading::Awake() {
    Engine::DontDestroyOnLoad(&gameObject());
}

void UIContentLoading::Update() {
    if (connecting) {
        if (_loadingProgressText)
            _loadingProgressText->SetText(Language::Get("StartLoading.Connecting", "UI"));
        return;
    }
    // Until the core and its bundle loader exist, the label keeps its last text.
    if (!Core::HasInstance() || !Core::Instance()->AssetBundlesLoader()) return;
    count = Core::Instance()->AssetBundlesLoader()->BundleLoadingProgress;
    // The factor makes the label reach 100% early: progress 0.5 gives 57.475, shown as 57%, and
    // 0.87 already passes 100 and is capped.
    countFloat = count * 100.0f * 1.1495f;
    countInt = countFloat > 100.0f ? 100 : static_cast<int>(countFloat);
    if (_loadingProgressText) _loadingProgressText->SetText(std::to_string(countInt) + "%");
}
