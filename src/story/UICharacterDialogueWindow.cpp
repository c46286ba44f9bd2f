/*
 * Shows a dialogue scene: character portraits, a sliding panel with a name plate, a line revealed
 * bit by bit, and accept and skip buttons. BuildTemplate lays out the objects, and the first
 * OpenWindow collects the portraits by name into dialogueObjects, which the portrait methods
 * search; before that they find nobody. The scene's driver then shows the panel, picks a speaker's
 * sprite, sets the line and hands over callbacks for the buttons. lastCharacter remembers the
 * speaker between lines, so that a change of speaker can turn the former one passive.
 */
#include "story/UICharacterDialogueWindow.h"

#include <utility>

#include "core/localization/Language.h"
#include "core/text/TextUtils.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "island/UIDialogueBubble.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

constexpr const char* kSheet = "Dialogues";

// What tells one portrait from another; the initials become part of the names of its face objects.
struct PortraitLook {
    const char* initials;
    Engine::Color color;
    // Where it speaks and where it waits out of view (anchored positions over the panel).
    Engine::Vector2 place;
    Engine::Vector2 hidden;
};

// Zodev speaks on the left, Pig in the middle, the others on the right.
PortraitLook LookOf(std::string_view name) {
    // Everyone speaks at the same height. Pig waits below at -400 and so comes up from the bottom,
    // while the others wait at the same height, 900 to their own side, and come in sideways.
    constexpr float kHeight = 900;
    if (name == "Zodev") return {"ZO", {0.95f, 0.75f, 0.3f, 1}, {-350, kHeight}, {-900, kHeight}};
    if (name == "Pig") return {"PI", {0.95f, 0.6f, 0.7f, 1}, {0, kHeight}, {0, -400}};
    if (name == "Granddad") return {"GR", {0.55f, 0.7f, 0.9f, 1}, {350, kHeight}, {900, kHeight}};
    if (name == "Fisherman") return {"FI", {0.35f, 0.65f, 0.6f, 1}, {350, kHeight}, {900, kHeight}};
    // A name not listed above also gets this look, so a new portrait needs its own line here to
    // differ.
    return {"ME", {0.75f, 0.5f, 0.85f, 1}, {350, kHeight}, {900, kHeight}};
}

// A portrait: its emotions under its first child, each an image of the set's sprite with the emotion's
// name under it.
void AddPortrait(Engine::Transform& parent, const std::string& name) {
    using PopupTemplates::Place;
    const PortraitLook look = LookOf(name);
    Engine::GameObject* portrait = Engine::GameObject::Create(name, &parent);
    Place(portrait->transform(), {0.5f, 0}, {0.5f, 0}, {-170, -170}, {170, 170});
    auto* tween = portrait->AddComponent<TweenDialogueGameObject>();
    tween->group = portrait->AddComponent<Engine::UI::CanvasGroup>();
    // A portrait stays transparent until PlayDialogueAnimation or ChangeDialogueSprite sets its
    // alpha to 1.
    tween->group->SetAlpha(0);
    tween->hiddenPosition = look.hidden;
    // The default and the speaking place are the same, so turning active or passive doesn't call
    // for another position.
    tween->defaultPosition = tween->activeDialoguePosition = look.place;
    portrait->transform().SetAnchoredPosition(tween->hiddenPosition);

    Engine::GameObject* emotions = Engine::GameObject::Create("Emotions", &portrait->transform());
    PopupTemplates::Fill(emotions->transform());
    // One variant for each emotion, named after the portrait, so Pig's names start with "Pig_".
    // Each has its own group at alpha 0, which lets one emotion show without the others.
    for (const char* emotion : UICharacterDialogueWindow::kEmotions) {
        Engine::GameObject* variant =
            Engine::GameObject::Create(name + "_" + emotion, &emotions->transform());
        PopupTemplates::Fill(variant->transform());
        auto* pathes = variant->AddComponent<DialoguePathes>();
        pathes->group = variant->AddComponent<Engine::UI::CanvasGroup>();
        pathes->group->SetAlpha(0);
        pathes->Name = UICharacterDialogueWindow::kSpriteSet;
        Engine::GameObject* images = Engine::GameObject::Create("Images", &variant->transform());
        PopupTemplates::Fill(images->transform());
        // The name is built from the initials and the emotion; Pig's faces start with
        // "Character/PI/dialogue_".
        Engine::GameObject* face = Engine::GameObject::Create(
            std::string("Character/") + look.initials + "/dialogue_" + emotion, &images->transform());
        // The face leaves the lowest 16% free; the plate takes 14% of it, which keeps a narrow gap
        // between them.
        Place(face->transform(), {0, 0.16f}, {1, 1});
        face->AddComponent<Engine::UI::Image>()->SetColor(look.color);
        // The emotion's name on a plate under the face.
        Engine::GameObject* plate = Engine::GameObject::Create("EmotionPlate", &variant->transform());
        Place(plate->transform(), {0.1f, 0}, {0.9f, 0.14f});
        PopupTemplates::AddPanel(*plate, "DialogueEmotionPlate");
        Engine::UI::Text* label =
            PopupTemplates::AddLocalizedLabel(*plate, "Emotion", std::string("Emotion.") + emotion, kSheet);
        PopupTemplates::Fill(label->transform());
        PopupTemplates::Style(*label, 32);
    }
}

// A name plate above the panel's edge with its label.
Engine::GameObject* AddPlate(Engine::GameObject& panel, const char* name, float anchorX, float left) {
    Engine::GameObject* plate = Engine::GameObject::Create(name, &panel.transform());
    // The plate is 420 wide and overlaps the panel's top edge, from 30 below it to 70 above.
    // `left` counts from the anchored side: 40 on the left gives 40 to 460, and -460 on the right
    // gives -460 to -40, so both plates keep 40 from their edge.
    PopupTemplates::Place(plate->transform(), {anchorX, 1}, {anchorX, 1}, {left, -30}, {left + 420, 70});
    PopupTemplates::AddPanel(*plate, "DialogueNamePlate");
    Engine::UI::Text* label = PopupTemplates::AddLabel(*plate, "Name");
    PopupTemplates::Fill(label->transform());
    PopupTemplates::Style(*label, 48);
    // Both plates start hidden; SetNameText switches on the speaker's one.
    plate->SetActive(false);
    return plate;
}

}  // namespace

void UICharacterDialogueWindow::BuildTemplate(Engine::GameObject& object, UICharacterDialogueWindow& window) {
    using PopupTemplates::Place;
    PopupTemplates::Fill(object.transform());

    // The window is the backdrop: it dims the island and takes taps, and a tap anywhere presses the accept
    // button while it shows.
    window.backImage = object.AddComponent<Engine::UI::Image>();
    window.backImage->SetSprite(kWindowName);
    window.backImage->SetColor({0.02f, 0.05f, 0.1f, 0.45f});
    // A tap counts only while the accept button is active, so tapping before ShowAcceptButton does
    // nothing. The handler keeps a Ref and tests it, because it can't rely on the window being
    // there.
    object.AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [target = Engine::Ref<UICharacterDialogueWindow>(&window)] {
            if (target && target->goAcceptButton && target->goAcceptButton->activeSelf())
                target->OnAcceptedButtonClick();
        });

    Engine::GameObject* portraits = Engine::GameObject::Create("Portraits", &object.transform());
    PopupTemplates::Fill(portraits->transform());
    // The outer object is the one SetRootDirty switches; `root` below is the direct parent of the
    // portraits, and OpenWindow takes each of its children for a portrait.
    window.dialogueObjectsRoot = portraits;
    Engine::GameObject* characters = Engine::GameObject::Create("Characters", &portraits->transform());
    PopupTemplates::Fill(characters->transform());
    window.root = characters;
    for (const char* name : kPortraits) AddPortrait(characters->transform(), name);

    Engine::GameObject* panel = Engine::GameObject::Create("Panel", &object.transform());
    Place(panel->transform(), {0, 0}, {1, 0}, {0, 0}, {0, 620});
    PopupTemplates::AddPanel(*panel, "DialoguePanel");
    auto* slide = panel->AddComponent<UITweenMoveAnimation>();
    slide->TargetElement = panel;
    slide->duration = 0.3f;
    // 310 is half the panel's height of 620, its place when it stands on the bottom edge; -360
    // moves it 670 down, out of view.
    slide->fromPosition = {0, 310};
    slide->toPosition = {0, -360};
    window._animations.emplace_back(slide);

    window._leftLabel = AddPlate(*panel, "LeftPlate", 0, 40);
    window._rightLabel = AddPlate(*panel, "RightPlate", 1, -460);
    window.dialogueTextElement = PopupTemplates::AddLabel(*panel, "Line");
    Place(window.dialogueTextElement->transform(), {0, 0}, {1, 1}, {70, 150}, {-70, -90});
    PopupTemplates::Style(*window.dialogueTextElement, 50, Engine::UI::TextAnchor::UpperLeft);

    Engine::UI::Button* accept = PopupTemplates::AddLabelledButton(
        *panel, window, "Accept", "Dialogue.Next",
        [](UIBaseWindow& w) { static_cast<UICharacterDialogueWindow&>(w).OnAcceptedButtonClick(); }, kSheet);
    Place(accept->transform(), {1, 0}, {1, 0}, {-360, 30}, {-40, 130});
    window.goAcceptButton = &accept->gameObject();
    // Accept and skip start hidden and appear through ShowAcceptButton and ShowSkipBtn.
    accept->gameObject().SetActive(false);
    Engine::UI::Button* skip = PopupTemplates::AddLabelledButton(
        *panel, window, "Skip", "Dialogue.Skip",
        [](UIBaseWindow& w) { static_cast<UICharacterDialogueWindow&>(w).OnSkipButtonClick(); }, kSheet);
    Place(skip->transform(), {0, 0}, {0, 0}, {40, 30}, {320, 130});
    window.skipBtn = &skip->gameObject();
    skip->gameObject().SetActive(false);
}

void UICharacterDialogueWindow::Init() {
    UIBaseWindow::Init();
    // The portraits aren't collected yet at a first Init, so this only sets the flags and hides
    // the panel if it is active.
    HideDialoguePanel(false);
}

void UICharacterDialogueWindow::OpenWindow() {
    // Runs once, as long as the map is empty. A child without the portrait component is still
    // entered, with a null value, so users of the map test the value as well as the key. Of two
    // children with the same name the first is kept.
    if (dialogueObjects.empty() && root) {
        Engine::Transform& parent = root->transform();
        for (int i = 0; i < parent.childCount(); ++i) {
            Engine::GameObject& child = parent.GetChild(i)->gameObject();
            dialogueObjects.try_emplace(child.name(), child.GetComponent<BaseDialogueGameObject>());
        }
        for (auto& [name, portrait] : dialogueObjects)
            if (portrait) portrait->Init();
    }
    UIBaseWindow::OpenWindow();
}

void UICharacterDialogueWindow::CloseWindow() {
    isDialogueStart = false;
    UIBaseWindow::CloseWindow();
    // Repeats the hiding after the base close, so the portraits and flags are reset however the
    // window was closed.
    HideDialoguePanel(false);
    for (auto& [name, portrait] : dialogueObjects)
        if (portrait && portrait->group) portrait->group->SetAlpha(0);
    // Drops the callback and whatever it captured, so a later press can't continue a finished
    // dialogue.
    acceptCallback = nullptr;
}

void UICharacterDialogueWindow::HideCutScene() {
    // Called before the close as well, so that the panel's hide animation is asked for while the
    // window is still open; it is skipped for objects inactive in the hierarchy.
    HideDialoguePanel(false);
    CloseWindow();
}

void UICharacterDialogueWindow::ShowDialoguePanel() {
    // Calls the base version, not this class's OpenWindow, so no portraits are collected here;
    // OpenWindow must have run before. The base opens first because the animations below are
    // skipped while their objects are inactive.
    UIBaseWindow::OpenWindow();
    for (const auto& animation : _animations)
        if (animation && animation->gameObject().activeInHierarchy())
            animation->ShowElement(UIAnimationMode::Default);
    isPlaing = true;
    IsDialoguePanelShown = true;
}

void UICharacterDialogueWindow::HideDialoguePanel(bool) {
    for (const auto& animation : _animations)
        if (animation && animation->gameObject().activeInHierarchy())
            animation->HideElement(UIAnimationMode::Default);
    isPlaing = false;
    // Each portrait is sent to hide and then switched off; lastCharacter is left as it was.
    for (auto& [name, portrait] : dialogueObjects) {
        if (!portrait) continue;
        portrait->DoAction(DialogueObjectActionType::Hide, "");
        portrait->OFF();
    }
    IsDialoguePanelShown = false;
}

void UICharacterDialogueWindow::ShowDialogText(const std::string& characterName, const std::string& textKey,
                                               DialogueNamePosition namePosition) {
    isDialogueStart = true;
    SetNameText(characterName, namePosition);
    // The player's input is put in before the length is taken, so the reveal covers the text as
    // shown.
    const std::string line = TextUtils::ReplaceDialogueTextByUserInput(Language::Get(textKey, kSheet));
    Engine::Debug::Log("[x] UICharacterDialogueWindow >> " + GetLocalizedCharacterName(characterName) + ": " +
                       line);
    if (!dialogueTextElement) return;
    // The reveal of the previous line must end first, or it would go on setting the visible count
    // on the new line.
    _reveal.Kill();
    dialogueTextElement->SetText({});
    dialogueTextElement->SetText(line);
    dialogueTextElement->SetMaxVisibleCharacters(0);
    // Counted in UTF-16 units, the same measure IsLineRevealed uses: "Hello" is 5, and an emoji
    // outside the basic plane is 2. The duration grows with the count, so long and short lines
    // appear at the same speed.
    const int units = Engine::Text::Utf16Length(line);
    _reveal = Engine::Tweens::Count(0, units, static_cast<float>(units) * kRevealPerUnit,
                                    [label = dialogueTextElement](int visible) {
                                        // The label is held by Ref and tested at each step, as the
                                        // tween may outlast it.
                                        if (label) label->SetMaxVisibleCharacters(visible);
                                    })
                  .SetTarget(this);
}

bool UICharacterDialogueWindow::IsLineRevealed() const {
    // Compares the visible limit with the length of the text: a line of 40 units counts as
    // revealed once the limit reaches 40, and an empty line at once. Without a text element the
    // answer is false.
    return dialogueTextElement && dialogueTextElement->maxVisibleCharacters() >=
                                      Engine::Text::Utf16Length(dialogueTextElement->text());
}

void UICharacterDialogueWindow::SetNameText(const std::string& characterName,
                                            DialogueNamePosition namePosition) {
    Engine::GameObject* shown = nullptr;
    Engine::GameObject* hidden = nullptr;
    if (namePosition == DialogueNamePosition::Right) {
        shown = _rightLabel.Get();
        hidden = _leftLabel.Get();
    } else if (namePosition == DialogueNamePosition::Left) {
        shown = _leftLabel.Get();
        hidden = _rightLabel.Get();
    } else {
        // Any other position leaves both plates as they are, including the name shown before.
        return;
    }
    // The name is written before the plate is switched on, so the plate doesn't appear with the
    // former speaker. The search starts from a plate that may still be inactive.
    if (shown)
        if (auto* label = shown->GetComponentInChildren<Engine::UI::Text>(true))
            label->SetText(GetLocalizedCharacterName(characterName));
    if (hidden) hidden->SetActive(false);
    if (shown) shown->SetActive(true);
}

std::string UICharacterDialogueWindow::GetLocalizedCharacterName(const std::string& character) {
    // "Pig" is looked up as "CharacterName.Pig".
    return Language::Get(Engine::Text::Format("CharacterName.{0}", character), kSheet);
}

void UICharacterDialogueWindow::ShowAcceptButton(std::function<void()> acceptButtonClick) {
    if (goAcceptButton) goAcceptButton->SetActive(true);
    // Replaces the callback of the line before; with an empty one the button just hides itself
    // when pressed.
    acceptCallback = std::move(acceptButtonClick);
}

void UICharacterDialogueWindow::HideAcceptButton() {
    if (goAcceptButton) goAcceptButton->SetActive(false);
}

void UICharacterDialogueWindow::OnAcceptedButtonClick() {
    // Hidden before the callback runs, because the callback may show the button again for the next
    // line and hiding it afterwards would undo that.
    HideAcceptButton();
    if (acceptCallback) {
        // The callback may store the next one.
        const auto callback = acceptCallback;
        callback();
    }
}

void UICharacterDialogueWindow::ShowSkipBtn(bool showSkipBtn, std::function<void()> skipButtonClick) {
    if (skipBtn) skipBtn->SetActive(showSkipBtn);
    // Stored whether the button is shown or hidden, so hiding it with an empty callback also
    // clears the old one.
    skipCallback = std::move(skipButtonClick);
}

void UICharacterDialogueWindow::OnSkipButtonClick() {
    if (skipCallback) {
        // Copied for the same reason as in OnAcceptedButtonClick; here the button stays visible
        // after the press.
        const auto callback = skipCallback;
        callback();
    }
}

BaseDialogueGameObject* UICharacterDialogueWindow::Portrait(const std::string& name) const {
    const auto found = dialogueObjects.find(name);
    // An unknown name is logged, while a known child without the portrait component gives null
    // without a message; callers handle both as null.
    if (found == dialogueObjects.end()) {
        Engine::Debug::LogError("Create DialogueGO in canvas");
        return nullptr;
    }
    return found->second.Get();
}

void UICharacterDialogueWindow::PlayDialogueAnimation(const std::string& dialogueObjectName,
                                                      DialogueObjectActionType type,
                                                      const std::string& actionValue) {
    BaseDialogueGameObject* portrait = Portrait(dialogueObjectName);
    if (!portrait) return;
    // The alpha has to be raised first, since the template and CloseWindow leave the portrait at 0
    // and the action would run unseen.
    if (portrait->group) portrait->group->SetAlpha(1);
    portrait->DoAction(type, actionValue);
}

void UICharacterDialogueWindow::ChangeDialogueSprite(const std::string& dialogueObjectName,
                                                     DialogueGameObjectSpriteType spriteType,
                                                     const std::string& spriteName) {
    if (!dialogueObjects.contains(dialogueObjectName)) {
        Engine::Debug::LogError("Create DialogueGO in canvas");
        return;
    }
    BaseDialogueGameObject* portrait = dialogueObjects.at(dialogueObjectName).Get();
    if (!portrait) {
        Engine::Debug::LogError(dialogueObjectName + " NOT FOUND in CANVAS: " + spriteName +
                                " last Char name == : " + lastCharacter);
        return;
    }
    if (portrait->group) portrait->group->SetAlpha(1);
    portrait->ChangeCharacterImage(spriteType, spriteName);
    // The first speaker is just remembered. If Zodev spoke last and Pig speaks now, Zodev is made
    // passive and Pig takes his place in lastCharacter; a second line by Pig skips this step.
    if (lastCharacter.empty()) {
        lastCharacter = dialogueObjectName;
    } else if (lastCharacter != dialogueObjectName) {
        if (BaseDialogueGameObject* listener = Portrait(lastCharacter))
            listener->DoAction(DialogueObjectActionType::MakePassive, "");
        lastCharacter = dialogueObjectName;
    }
    // Comes after the former speaker has been turned passive, and also runs when the speaker
    // hasn't changed.
    portrait->DoAction(DialogueObjectActionType::MakeActive, "");
}

bool UICharacterDialogueWindow::IsAnimationPlaying(const std::string& dialogueObjectName) const {
    const auto found = dialogueObjects.find(dialogueObjectName);
    // An unknown or empty entry counts as not playing and logs nothing, so this can be polled, and
    // a wait on it won't hang on a missing portrait.
    return found != dialogueObjects.end() && found->second && found->second->IsActionPlaying();
}

UIDialogueBubble* UICharacterDialogueWindow::DialogueBubble() const {
    UIGameController* hud = UIGameController::Instance();
    return hud ? hud->dialogueBubble.Get() : nullptr;
}

void UICharacterDialogueWindow::HideDialogueBubble() const {
    // A bubble that is already inactive isn't asked to hide again.
    if (UIDialogueBubble* bubble = DialogueBubble(); bubble && bubble->gameObject().activeSelf())
        bubble->Hide();
}

void UICharacterDialogueWindow::PauseCutScene(bool isPause) {
    // Only the backdrop's image is switched; the panel, the portraits and a running reveal go on
    // as they are.
    if (backImage) backImage->SetEnabled(!isPause);
}

void UICharacterDialogueWindow::SetRootDirty() {
    if (!dialogueObjectsRoot) return;
    // Switches the portraits' root off and on again within one call; it ends up active even if it
    // was inactive before.
    dialogueObjectsRoot->SetActive(false);
    dialogueObjectsRoot->SetActive(true);
}
