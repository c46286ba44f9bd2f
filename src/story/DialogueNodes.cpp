/*
 * Stage nodes for cut scenes and conversations, built around one shared dialogue window, the HUD
 * and the island camera. Most start an action on the window and let Update poll it until it is
 * done; DialogueZoomNode and the key-waiting PauseNode are driven by button or camera callbacks
 * instead. Those callbacks go through LifeToken, so one that outlives its node does nothing. A
 * missing window usually counts as done, so the stage can go on. The cut-scene freeze raised by
 * ShowCutSceneNode is dropped by HideCutSceneNode.
 */
#include "story/DialogueNodes.h"

#include <any>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "island/BaseCharacter.h"
#include "island/CameraController.h"
#include "island/CharacterAnimatorController.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MovementController.h"
#include "story/IslandLookup.h"
#include "story/UICharacterDialogueWindow.h"
#include "ui/UIGameController.h"
#include "ui/UIUserInputWindow.h"

namespace Assets::Scripts::Cutscene {

namespace {

UICharacterDialogueWindow* DialogueWindow() {
    UIGameController* hud = UIGameController::Instance();
    return hud ? hud->GetWindow<UICharacterDialogueWindow>() : nullptr;
}

// Opens the window in its cut-scene form unless it is open or opening.
void OpenCutSceneWindow(UICharacterDialogueWindow& window) {
    // Lets several nodes in a row use the window without opening it again.
    if (window.IsWindowVisible()) return;
    if (UIGameController* hud = UIGameController::Instance()) hud->OpenCutScene();
}

}  // namespace

void ShowCutSceneNode::Start() {
    ActionNode::Start();
    if (LocationController* island = Island()) island->IsQuestRun = true;
    if (CameraController* camera = CameraController::Instance()) camera->isFreezedByCutscene = true;
    window = DialogueWindow();
    if (window) OpenCutSceneWindow(*window);
}

void ShowCutSceneNode::Update() {
    if (!window || window->IsWindowCompletelyOpen()) Finish();
}

void HideCutSceneNode::Hide() {
    if (UICharacterDialogueWindow* window = DialogueWindow()) {
        window->HideDialogueBubble();
        window->HideCutScene();
    }
    if (CameraController* camera = CameraController::Instance()) {
        camera->ResetTargetTransform();
        camera->SetIsFreezed(false);
    }
}

// Drops the cut-scene freeze flag, which is separate from the freeze that Hide lifts with
// SetIsFreezed.
void HideCutSceneNode::Release() {
    if (UIGameController* hud = UIGameController::Instance()) hud->ShowDefaultPanel();
    if (CameraController* camera = CameraController::Instance()) camera->isFreezedByCutscene = false;
}

void HideCutSceneNode::Start() {
    ActionNode::Start();
    Hide();
    Finish();
}

void HideCutSceneNode::Finish() {
    ActionNode::Finish();
    Release();
}

void HideCutSceneNode::ForceFinish() {
    ActionNode::ForceFinish();
    Hide();
    Release();
}

void ShowTextNode::Start() {
    ActionNode::Start();
    window = DialogueWindow();
    if (!window) {
        Finish();
        return;
    }
    // The node opens the window itself if needed, so it also works without a ShowCutSceneNode
    // before it.
    OpenCutSceneWindow(*window);
    if (!window->IsDialoguePanelShown) window->ShowDialoguePanel();
    window->ShowDialogText(CharacterName, Text, NamePosition);
}

void ShowTextNode::Update() {
    if (!window || !window->isPlaing) Finish();
}

void HideTextNode::Start() {
    ActionNode::Start();
    window = DialogueWindow();
    // No Finish here: the next Update sees the missing window and ends the node.
    if (!window) return;
    window->HideDialogueBubble();
    window->HideDialoguePanel(false);
}

void HideTextNode::Update() {
    if (!window || !window->isPlaing) Finish();
}

void HideTextNode::ForceFinish() {
    ActionNode::ForceFinish();
    // The window is set by Start, so a node skipped before it started closes nothing. Unlike a
    // normal run, a skip closes the whole window and not just the panel.
    if (!window || !window->IsWindowCompletelyOpen()) return;
    window->HideDialogueBubble();
    window->HideDialoguePanel(false);
    window->CloseWindow();
}

void ChangeDialogueSpriteNode::Start() {
    ActionNode::Start();
    if (UICharacterDialogueWindow* window = DialogueWindow())
        window->ChangeDialogueSprite(dialogueObjectName, spriteType, spriteName);
    Finish();
}

void DialogueAnimationNode::Start() {
    ActionNode::Start();
    if (UICharacterDialogueWindow* window = DialogueWindow())
        window->PlayDialogueAnimation(dialogueObjectName, type, actionValue);
}

void DialogueAnimationNode::Update() {
    UICharacterDialogueWindow* window = DialogueWindow();
    if (!window || !window->IsAnimationPlaying(dialogueObjectName)) Finish();
}

void DialogueZoomNode::Start() {
    ActionNode::Start();
    _camera = CameraController::Instance();
    if (_camera) _camera->SetIsFreezed(true);
    _lines.clear();
    // Holds indexes, not copies: three dialogues give 0, 1, 2, and ShowLine takes them off the
    // front.
    for (std::size_t i = 0; i < dialogues.size(); ++i) _lines.push_back(i);
    _window = DialogueWindow();
    if (UIGameController* hud = UIGameController::Instance()) hud->HideHUD();
    NextLine();
    // NextLine may already have finished the node, hence the check. The skip button appears only
    // if lines are left: without a camera wait, one dialogue is already used up and gets no
    // button, while three leave two and get it. A line still waiting for the camera counts as
    // left.
    if (_window && isRunning())
        _window->ShowSkipBtn(!_lines.empty(), _life.Guard([this] {
            if (isRunning()) Finish();
        }));
    else if (_window)
        _window->ShowSkipBtn(false, nullptr);
}

void DialogueZoomNode::NextLine() {
    if (_lines.empty()) {
        Finish();
        return;
    }
    const DialogueElement& line = dialogues[_lines.front()];
    if (!_character || _character->characterName != line.character) {
        // Must come before _character is replaced, since it stops the animation on the previous
        // speaker.
        StopSpeaking();
        _character = FindCharacter(line.character);
    } else if (_animKey != line.animKey) {
        // An empty key differs from the stored "talk", so the same speaker's talk animation is
        // stopped here and started again by PlaySpeaking.
        StopSpeaking();
    }
    if (!_character) {
        Engine::Debug::LogError("[x] DialogueZoomNode >> no character " + line.character + " on the island");
        // Ends the whole conversation, not just this line.
        ForceFinish();
        return;
    }
    if (_camera) {
        _camera->ZoomCamera(cameraZoom);
        // A cameraSpeed of 1 keeps the camera's default speed; 0.5 halves it.
        _camera->SetTargetTransform(_character->transform(), _camera->defaultLerpValue * cameraSpeed);
    }
    if (!waitCameraMove || !_camera) {
        ShowLine();
        return;
    }
    _camera->OnMovingToTargetComplete.Subscribe(_life.Guard([this, camera = _camera] {
        // Cleared before the line is shown, so a later camera move does not show another one.
        if (camera) camera->OnMovingToTargetComplete.Clear();
        ShowLine();
    }));
}

void DialogueZoomNode::ShowLine() {
    if (!_window || _lines.empty()) return;
    if (!_window->IsDialoguePanelShown) _window->ShowDialoguePanel();
    // Each press leads to NextLine; after the last line the list is empty, so that press finishes
    // the node.
    _window->ShowAcceptButton(_life.Guard([this] {
        if (isRunning()) NextLine();
    }));
    DialogueElement& line = dialogues[_lines.front()];
    if (line.textKey.empty()) {
        Engine::Debug::LogError("[x] DialogueZoomNode >> a line of " + line.character + " has no text key");
        ForceFinish();
        return;
    }
    // For the character "cook" this gives "cook_default", written into the dialogue itself.
    if (line.emotionName.empty()) line.emotionName = line.character + "_default";
    _window->ChangeDialogueSprite(line.character, line.spriteType, line.emotionName);
    _window->ShowDialogText(line.character, line.textKey, line.nameLabelPosition);
    PlaySpeaking(line);
    // Taken off only once shown, so the line stays first while the camera is still moving to the
    // speaker.
    _lines.erase(_lines.begin());
}

void DialogueZoomNode::PlaySpeaking(const DialogueElement& line) {
    if (!_character) return;
    // The key in use is kept so that StopSpeaking can later switch off the same flag.
    _animKey = line.animKey.empty() ? "talk" : line.animKey;
    if (_character->MovementController) _character->MovementController->SetDirection(line.dirToLook);
    CharacterAnimatorController* animator = _character->AnimController.Get();
    // A flag that is already on is left alone, so the animation runs on across lines that share a
    // key.
    if (animator && !(animator->Animator() && animator->Animator()->GetBool(_animKey)))
        animator->PlayBoolAnimation(_animKey, true);
}

void DialogueZoomNode::StopSpeaking() {
    if (_character && !_animKey.empty() && _character->AnimController)
        _character->AnimController->PlayBoolAnimation(_animKey, false);
}

void DialogueZoomNode::Finish() {
    ActionNode::Finish();
    // A skip can come before Start has set the camera, so the current instance is used then; the
    // window below is looked up for the same reason.
    CameraController* camera = _camera ? _camera.Get() : CameraController::Instance();
    if (camera) {
        camera->ZoomCamera(cameraZoomEnd);
        camera->ResetSpeed();
        camera->OnMovingToTargetComplete.Clear();
        camera->ResetTargetTransform();
    }
    if (!_window) _window = DialogueWindow();
    if (!_window || !_window->IsWindowCompletelyOpen()) {
        StopSpeaking();
        return;
    }
    _window->HideDialogueBubble();
    _window->HideDialoguePanel(false);
    _window->CloseWindow();
    // The camera is left frozen, as in Start; HideCutSceneNode lifts this freeze.
    if (camera) camera->SetIsFreezed(true);
    StopSpeaking();
}

void SetUserStringNode::Start() {
    ActionNode::Start();
    UIGameController* hud = UIGameController::Instance();
    inputWindow = hud ? hud->GetWindow<UIUserInputWindow>() : nullptr;
    if (!inputWindow) {
        Store(inputStringKey, defaultValue);
        Finish();
        return;
    }
    UserInputPopupParameters parameters;
    parameters.Text = Language::Get(localizationTextKey, "Dialogues");
    parameters.CharacterLimit = characterLimit;
    parameters.DefaultValue = defaultValue;
    // The answer comes while the popup closes; the node is still in its stage then.
    inputWindow->OpenPopup(
        [key = inputStringKey, fallback = defaultValue](PopupCallbackParameters answer) {
            // The pointer form of any_cast gives null for a missing value or another type instead
            // of throwing; then, and for an empty text, the default is stored. The callback holds
            // copies of the key and default, so it does not depend on the node.
            const auto* text = std::any_cast<std::string>(&answer.CustomData);
            Store(key, text && !text->empty() ? *text : fallback);
        },
        parameters);
}

void SetUserStringNode::Update() {
    // Waits for the popup to close fully, by which time the answer has been stored.
    if (!inputWindow || inputWindow->IsWindowCompletelyClosed()) Finish();
}

void SetUserStringNode::ForceFinish() {
    Store(inputStringKey, defaultValue);
    ActionNode::ForceFinish();
}

void SetUserStringNode::Store(const std::string& key, const std::string& text) {
    if (Core::HasInstance() && Core::Instance()->GameController())
        Core::Instance()->GameController()->SetUserInput(key, text);
}

void PauseNode::Start() {
    ActionNode::Start();
    if (!WaitForAnyKey) {
        // Started at time 10 with a Duration of 2.5, the pause ends at the first Update later than
        // 12.5.
        _endTime = Engine::Time::time() + Duration;
        return;
    }
    if (UICharacterDialogueWindow* window = DialogueWindow())
        window->ShowAcceptButton(_life.Guard([this] { Finish(); }));
    else
        Finish();
}

void PauseNode::Update() {
    // The flag check matters: when waiting for the button, _endTime is still 0 and would end the
    // pause at once.
    if (!WaitForAnyKey && _endTime < Engine::Time::time()) Finish();
}

}  // namespace Assets::Scripts::Cutscene
