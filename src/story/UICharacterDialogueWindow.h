#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/DialogueObjects.h"
#include "ui/UIBaseWindow.h"
#include "ui/UITweenMoveAnimation.h"

// The island's cut-scene dialogue window: portraits that slide in and grow while their character speaks, a
// name plate on either side, the line shown letter by letter, an accept and a skip button. The dialogue
// nodes drive it; it keeps its portraits and the last speaker for as long as the island lasts.
class UIDialogueBubble;

class UICharacterDialogueWindow : public UIBaseWindow {
public:
    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;

    static constexpr const char* kWindowName = "UICharacterDialogueWindow";
    // Seconds per UTF-16 unit of the letter-by-letter reveal.
    static constexpr float kRevealPerUnit = 0.02f;
    // The characters with portraits, each with its default emotion ("<name>_default") and these.
    static constexpr const char* kPortraits[] = {"Zodev", "Granddad", "Pig", "Fisherman", "Merchant"};
    static constexpr const char* kEmotions[] = {"default", "happy", "surprised"};
    // The built-in sprite set of the portraits, kept in the island root.
    static constexpr const char* kSpriteSet = "Dialogues";

    // The template: backdrop, portraits and the panel with plates, line and buttons.
    static void BuildTemplate(Engine::GameObject& root, UICharacterDialogueWindow& window);

    void Init() override;
    // Collects the portraits once, then opens as every window.
    void OpenWindow() override;
    void CloseWindow() override;
    void OpenCutScene() { OpenWindow(); }
    void HideCutScene();
    void ShowDialoguePanel();
    void HideDialoguePanel(bool immediately);
    // Name plate, then the line of the sheet "Dialogues" with the player's texts put in, revealed letter by
    // letter.
    void ShowDialogText(const std::string& characterName, const std::string& textKey,
                        DialogueNamePosition namePosition);
    void SetNameText(const std::string& characterName, DialogueNamePosition namePosition);
    static std::string GetLocalizedCharacterName(const std::string& character);
    void ShowAcceptButton(std::function<void()> acceptButtonClick);
    void HideAcceptButton();
    // Hides the accept button, then runs the accept callback (which stays stored).
    void OnAcceptedButtonClick();
    void ShowSkipBtn(bool showSkipBtn, std::function<void()> skipButtonClick);
    void OnSkipButtonClick();
    void PlayDialogueAnimation(const std::string& dialogueObjectName, DialogueObjectActionType type,
                               const std::string& actionValue);
    // The portrait's emotion; the previous speaker listens, this one speaks.
    void ChangeDialogueSprite(const std::string& dialogueObjectName, DialogueGameObjectSpriteType spriteType,
                              const std::string& spriteName);
    bool IsAnimationPlaying(const std::string& dialogueObjectName) const;
    void PauseCutScene(bool isPause);
    void SetRootDirty();
    // The island HUD's speech bubble of the cut-scenes.
    UIDialogueBubble* DialogueBubble() const;
    // Hides that bubble when it shows.
    void HideDialogueBubble() const;
    // The line is shown whole.
    bool IsLineRevealed() const;

    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::GameObject> dialogueObjectsRoot;
    Engine::Ref<Engine::GameObject> _leftLabel;
    Engine::Ref<Engine::GameObject> _rightLabel;
    Engine::Ref<Engine::UI::Text> dialogueTextElement;
    Engine::Ref<Engine::GameObject> goAcceptButton;
    Engine::Ref<Engine::GameObject> skipBtn;
    Engine::Ref<Engine::UI::Image> backImage;
    std::vector<Engine::Ref<UITweenMoveAnimation>> _animations;

    std::map<std::string, Engine::Ref<BaseDialogueGameObject>> dialogueObjects;
    bool IsDialoguePanelShown = false;
    bool isPlaing = false;
    bool isDialogueStart = false;
    std::string lastCharacter;
    std::function<void()> acceptCallback;
    std::function<void()> skipCallback;

private:
    // The portrait of that name, logged when there is none.
    BaseDialogueGameObject* Portrait(const std::string& name) const;

    Engine::Tween _reveal;
};
