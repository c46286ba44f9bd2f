#include "ui/UILostConnectionPopup.h"

#include <utility>

#include "core/localization/Language.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIConstants.h"
#include "ui/UIMainController.h"
#include "ui/UITweenWindowAnimation.h"

namespace {

constexpr const char* kSheet = "UI";
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void UILostConnectionPopup::AddTemplate(PopupsDatabase& database) {
    database.Add<UILostConnectionPopup>(
        UIConstants::POPUP_LOST_CONNECTION, [](Engine::GameObject& root, UILostConnectionPopup& popup) {
            using Engine::GameObject;
            popup.nameID = UIConstants::POPUP_LOST_CONNECTION;
            popup.group = root.AddComponent<Engine::UI::CanvasGroup>();
            popup.titleTextElement =
                GameObject::Create("Title", &root.transform())->AddComponent<Engine::UI::Text>();
            GameObject* buttonObject = GameObject::Create("Button", &root.transform());
            popup.buttonTextElement =
                GameObject::Create("Text", &buttonObject->transform())->AddComponent<Engine::UI::Text>();
            // The first-load form closes through its play button; the other forms report a result.
            buttonObject->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
                [window = Engine::Ref<UILostConnectionPopup>(&popup)] {
                    if (UILostConnectionPopup* open = window.Get())
                        open->OnCloseComplete ? open->ClickOnPlayButton() : open->OnAcceptButtonClick();
                });
            for (const bool opening : {true, false}) {
                auto* fade = root.AddComponent<Engine::TweenAnimation>();
                fade->id = opening ? UITweenWindowAnimation::OPEN_ANIMATION_NAME
                                   : UITweenWindowAnimation::CLOSE_ANIMATION_NAME;
                fade->kind = Engine::TweenKind::Fade;
                fade->endFloat = opening ? 1.0f : 0.0f;
                fade->duration = kFadeSeconds;
                fade->autoplay = false;
            }
            auto* animation = root.AddComponent<UITweenWindowAnimation>();
            animation->goTargets.emplace_back(&root);
            popup.windowAnimation = animation;
        });
}

void UILostConnectionPopup::OpenPopupCheckConnection(std::function<void(PopupCallbackParameters)> callback) {
    Engine::Debug::Log("<<<<<<< OpenPopupCheckConnection");
    OnCloseComplete = nullptr;
    OpenPopup(std::move(callback), Language::Get("LostConnection.TryOffline.Desc", kSheet),
              Language::Get("FirstLaunchWithoutInternetPopup.Btn.Play", kSheet));
}

void UILostConnectionPopup::OpenPopupFirstLoad(std::function<void()> onCloseComplete) {
    Engine::Debug::Log("<<<<<<< OpenPopupFirstLoad");
    OnCloseComplete = std::move(onCloseComplete);
    _callback = nullptr;
    OpenWindow();
    ShowTexts(Language::Get("FirstLaunchWithoutInternetPopup.Description", kSheet),
              Language::Get("FirstLaunchWithoutInternetPopup.Btn.Play", kSheet));
}

void UILostConnectionPopup::ClickOnPlayButton() {
    UIBaseWindow::CloseWindow(OnCloseComplete);
}

void UILostConnectionPopup::CloseWindow() {
    _callback = nullptr;
    UIBaseWindow::CloseWindow([] {
        if (UIMainController* windows = UIMainController::Instance())
            windows->DestroyWindow<UILostConnectionPopup>();
    });
}
