/*
 * Runs the bubbles and tap marks that follow a character on the island screen. Showing a bubble
 * goes through a shared pop that cancels its running tweens, attaches it to the character and
 * plays the sound; the subclass then fills in the text or icon. Hiding goes through a shared fade.
 * Both register their tweens under the bubble, so one shown again while it fades is not switched
 * off by the old fade. The tap marks use neither and simply switch on and off.
 */
#include "island/UIDialogueBubble.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioManager.h"
#include "engine/Camera.h"
#include "engine/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransformUtility.h"
#include "island/BaseCharacter.h"
#include "island/CameraController.h"

namespace {

// A rough width of a line of that many units at the font size, for a label sized to its text.
float TextWidth(int units, int fontSize) {
    return static_cast<float>(units) * static_cast<float>(fontSize) * 0.52f;
}

}  // namespace

void UICharacterBubble::Pop(BaseCharacter& character, float popSeconds) {
    Engine::Tweens::Kill(*this);
    if (group) group->SetAlpha(1);
    _characterTransform = &character.gameObject();
    transform().SetLocalScale({0, 0, 1});
    Engine::Tweens::Scale(transform(), {1, 1, 1}, popSeconds).SetEase(Engine::Ease::OutBack).SetTarget(this);
    SetTarget(&character.transform(), character.dialogueOffset);
    gameObject().SetActive(true);
    AudioManager::PlayUISoundOf(AudioClipType::MotivationCloud, {}, {});
}

void UICharacterBubble::FadeOut() {
    _characterTransform = nullptr;
    // Without a canvas group there is no alpha to fade, so the bubble goes inactive at once.
    if (!group) {
        gameObject().SetActive(false);
        return;
    }
    Engine::Tweens::Fade(*group, 0, 0.25f)
        .SetTarget(this)
        .OnComplete([self = Engine::Ref<UICharacterBubble>(this)] {
            if (self) self->gameObject().SetActive(false);
        });
}

void UICharacterBubble::UpdateState() {
    UIMapAttachedElement::UpdateState();
    const CameraController* controller = CameraController::Instance();
    const Engine::Camera* camera = controller ? controller->MainCamera() : nullptr;
    if (!camera) return;
    const Engine::Vector3 target = camera->WorldToScreenPoint(GetMapPosition());
    // The bubble's point: the middle of its lower edge, where it is pinned.
    const Engine::UI::Rect rect = Engine::UI::RectTransformUtility::ScreenRect(transform());
    const Engine::Vector3 own{rect.center().x, rect.y, 0};
    Engine::Vector3 toOwn{own.x - target.x, own.y - target.y, own.z - target.z};
    const float length = std::sqrt(toOwn.x * toOwn.x + toOwn.y * toOwn.y + toOwn.z * toOwn.z);
    // As own.z is 0, this is the depth's share of the whole distance, target.z / length, from -1
    // to 1. A target 30 pixels aside and 40 deep gives 40 / 50 = 0.8, under the default
    // distToSpots of 1, so the tail is hidden.
    dist = length > 0 ? -toOwn.z / length : 0;
    if (_triangleGO) _triangleGO->SetActive(dist >= distToSpots);
}

void UIDialogueBubble::Show(BaseCharacter& character, const std::string& text) {
    Pop(character, 0.35f);
    if (!dialogueTextElement) return;
    dialogueTextElement->SetText(text);
    preferredWidth = Engine::Text::Utf16Length(text) > kFreeUnits ? kWideWidth : -1;
    Layout();
}

void UIDialogueBubble::TestBubble() {
    if (!dialogueTextElement) return;
    // Layout takes only a positive width as fixed, so 0 sizes the label to its text just as -1
    // does.
    preferredWidth = Engine::Text::Utf16Length(dialogueTextElement->text()) <= 20 ? 0 : 300;
    Layout();
}

// Needs dialogueTextElement to be set; both callers check it first.
void UIDialogueBubble::Layout() {
    const int fontSize = dialogueTextElement->fontSize();
    const int units = Engine::Text::Utf16Length(dialogueTextElement->text());
    const float natural = TextWidth(units, fontSize);
    // At least one font size wide, so an empty text does not divide 0 by 0 below. Thirty units at
    // size 40 are 624 wide by nature; at a fixed 400 that makes ceil(1.56) = 2 lines and a box of
    // 448 by 152.
    const float width = preferredWidth > 0 ? preferredWidth : std::max(natural, static_cast<float>(fontSize));
    const float lines = std::max(1.0f, std::ceil(natural / width));
    transform().SetSizeDelta(
        {width + 2 * kPadding, lines * static_cast<float>(fontSize) * 1.3f + 2 * kPadding});
}

void UIQuestIconBubble::Show(BaseCharacter& character, const std::string& iconName) {
    Pop(character, 0.5f);
    if (_questIcon) _questIcon->SetSprite("UI/QuestIcons/" + iconName);
}

void UIDialogueBubbleCharacterPoints::Show(BaseCharacter& character) {
    _character = &character.gameObject();
    SetTarget(&character.transform(), character.dialogueOffset);
    gameObject().SetActive(true);
}

void UIDialogueBubbleCharacterPoints::Hide() {
    _character = nullptr;
    gameObject().SetActive(false);
}

void UIDialogueBubbleCharacterPoints::EnableSpots(bool value) {
    if (Spots && Spots->activeSelf() != value) Spots->SetActive(value);
}
