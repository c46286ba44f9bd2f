/*
 * Builds a quest's card in code, fills it from the quest and its group, and plays the card's
 * animations. SetQuest copies the price into _currencys and makes one price item per currency
 * kind, which is reused for later quests; UpdateButtons then picks what to show from the quest's
 * state. Presses are handed to ParentWindow, which decides what they do. The flights and the
 * card's removal report their end through a component whose destruction runs the callback, so the
 * caller hears back even if the object is destroyed early. The group has to be set before the
 * quest, or the stages stay unfilled.
 */
#include "story/UIQuestElement.h"

#include "story/UIRuneEffects.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/audio/AudioManager.h"
#include "core/content/CommonSprites.h"
#include "core/helpers/GameObjectExtensions.h"
#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/PopupTemplates.h"
#include "ui/SlotIcon.h"
#include "ui/UIGameController.h"

using Assets::Scripts::Quests::Quest;

namespace {

// The card's layout (canvas units): the icon on the left, then the title, under it a row of buttons (each in
// a slot of its own, the prices beside the title) and the stages at the bottom.
constexpr float kIconWidth = 140;
constexpr float kTextLeft = 160;
constexpr float kTitleHeight = 56;
constexpr float kStagesHeight = 44;
constexpr float kButtonsHeight = 60;
// Slots start at 0, 180 and 360 from the row's left end.
constexpr float kSlotWidth = 180;
constexpr int kLastSlot = 2;
constexpr int kTitleFont = 40;
constexpr int kSmallFont = 34;
// The rune's trail, and how far "-N" rises in each of its two steps.
constexpr float kTrailParticlesPerSecond = 30;
constexpr float kTrailParticleSeconds = 0.3f;
constexpr float kMinusRuneRise = 20;
// The buttons' pop once a paid quest's currency has landed.
constexpr float kSelectScale = 1.1f;
constexpr float kSelectSeconds = 0.15f;
constexpr Engine::Color kDoneColor{0.3f, 0.75f, 0.35f, 1};

// Makes a child with a rect but no placement; the caller sets that next.
Engine::GameObject* Part(Engine::GameObject& parent, const char* name) {
    Engine::GameObject* part = Engine::GameObject::Create(name, &parent.transform());
    part->transform().MakeRect();
    return part;
}

// A label filling its part.
Engine::UI::Text* AddLabel(Engine::GameObject& part, int fontSize,
                           Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleLeft) {
    // This placement is a default: callers that want another one call Place after AddLabel, not
    // before.
    PopupTemplates::Fill(part.transform());
    return PopupTemplates::Style(*part.AddComponent<Engine::UI::Text>(), fontSize, alignment);
}

// The last slot reaches to the row's end.
void PlaceInSlot(Engine::GameObject& part, int slot) {
    // Slot 1 spans 180 to 350, leaving a gap of 10 before the next; slot 2 runs from 360 to the
    // parent's right edge.
    const float left = kSlotWidth * static_cast<float>(slot);
    if (slot == kLastSlot)
        PopupTemplates::Place(part.transform(), {0, 0}, {1, 1}, {left, 0}, {0, 0});
    else
        PopupTemplates::Place(part.transform(), {0, 0}, {0, 1}, {left, 0}, {left + kSlotWidth - 10, 0});
}

// A currency item with its icon and amount label in that slot of the button row, a button when it has an
// action.
UICurrencyItem* AddCurrencyItem(Engine::GameObject& parent, const char* name, int slot,
                                std::function<void()> action = {}) {
    Engine::GameObject* object = Part(parent, name);
    PlaceInSlot(*object, slot);
    auto* item = object->AddComponent<UICurrencyItem>();
    // Faded while runes are spent on the card.
    object->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* icon = Part(*object, "Icon");
    // As wide as the button row is high, so the icon's area is a 60 by 60 square; the amount
    // starts 6 further right.
    PopupTemplates::Place(icon->transform(), {0, 0}, {0, 1}, {0, 0}, {kButtonsHeight, 0});
    item->currencyImage = icon->AddComponent<Engine::UI::Image>();
    Engine::GameObject* amount = Part(*object, "Amount");
    item->coinsCountTextMP = AddLabel(*amount, kSmallFont);
    PopupTemplates::Place(amount->transform(), {0, 0}, {1, 1}, {kButtonsHeight + 6, 0}, {0, 0});
    // Without an action no Button is added, and the item merely displays its amount.
    if (action) {
        item->currencyButton = object->AddComponent<Engine::UI::Button>();
        item->SetButtonAction(std::move(action));
    }
    return item;
}

// On a flying currency: its callback comes once the flight's object has gone, however it went.
class FlightEnd : public Engine::Component {
public:
    std::function<void()> onGone;

protected:
    void OnDestroy() override {
        // The function is moved out before it runs, so it runs at most once, even if it leads back
        // here. It may run while a whole window is being torn down, so what it captures has to be
        // checked for still being there.
        if (onGone) std::exchange(onGone, nullptr)();
    }
};

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The card's interface sounds.
constexpr const char* kSpawnSound = "newtask_appear_1";
constexpr const char* kSpawnedSound = "newtask_appear_2";
constexpr const char* kDoneSound = "task_done";

void PlaySound(const char* clip) {
    AudioManager::PlayUISoundOf(AudioClipType::Custom, AudioManager::kUiAudioContainer, clip);
}

}  // namespace

void UIQuestElement::BuildParts() {
    // The title doubles as the sign that the parts exist. That lets SetQuest, UpdateStages,
    // PlaySpawnAnimation and DestroyItem each call this before they touch a part, whichever comes
    // first.
    if (questTitle) return;
    Engine::GameObject& root = gameObject();
    root.transform().MakeRect();
    // PlayCardSpawn fades the card in through this group, and DestroyItem fades it out without a
    // null check, so the card has to have it.
    root.AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* icon = Part(root, "Icon");
    PopupTemplates::Place(icon->transform(), {0, 0}, {0, 1}, {0, 0}, {kIconWidth, 0});
    questImage = icon->AddComponent<Engine::UI::Image>();
    Engine::GameObject* title = Part(root, "Title");
    questTitle = AddLabel(*title, kTitleFont);
    PopupTemplates::Place(title->transform(), {0, 1}, {1, 1}, {kTextLeft, -kTitleHeight}, {0, 0});
    goStages = Part(root, "Stages");
    PopupTemplates::Place(goStages->transform(), {0, 0}, {1, 0}, {kTextLeft, 0}, {0, kStagesHeight});
    Engine::GameObject* slider = Part(*goStages, "Slider");
    // The slider takes the left half of the stages row and the count the right half.
    PopupTemplates::Place(slider->transform(), {0, 0}, {0.5f, 1}, {0, 8}, {-10, -8});
    stagesSlider = slider->AddComponent<Engine::UI::Slider>();
    Engine::GameObject* stages = Part(*goStages, "Text");
    stagesTextElement = AddLabel(*stages, kSmallFont);
    PopupTemplates::Place(stages->transform(), {0.5f, 0}, {1, 1});
    buttonPanel = Part(root, "Buttons");
    // Measured down from the card's top edge: the row lies between 56 and 116 below it, directly
    // under the title.
    PopupTemplates::Place(buttonPanel->transform(), {0, 1}, {1, 1},
                          {kTextLeft, -kTitleHeight - kButtonsHeight}, {0, -kTitleHeight});
    goTimer = Part(*buttonPanel, "Timer");
    PlaceInSlot(*goTimer, 1);
    // Shares slot 0 with the Finish button below; while the quest is building, UpdateButtons shows
    // one or the other depending on the timer.
    finishCoinsButton = AddCurrencyItem(*buttonPanel, "FinishByCoins", 0);
    finishCoinsButton->SetType(SoftCurrencyType::Coins);
    coinCompleteButton = AddCurrencyItem(*buttonPanel, "CompleteByCoins", kLastSlot,
                                         [this] { OnButtonCompleteByCoinsClick(); });
    coinCompleteButton->SetType(SoftCurrencyType::Coins);
    goFinishZeroQuest = Part(*buttonPanel, "Finish");
    PlaceInSlot(*goFinishZeroQuest, 0);
    goFinishZeroQuest->AddComponent<Engine::UI::Image>();
    goFinishZeroQuest->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [this] { OnButtonFinishClick(); });
    AddLabel(*Part(*goFinishZeroQuest, "Label"), kSmallFont, Engine::UI::TextAnchor::MiddleCenter)
        ->SetText(Language::Get("QuestCard.Finish", Constants::LOCALIZATION_SHEET_UI));
    // Covers the same area as the quest's icon and stays inactive until DestroyItem shows it.
    Engine::GameObject* done = Part(root, "DoneCircle");
    PopupTemplates::Place(done->transform(), {0, 0}, {0, 1}, {0, 0}, {kIconWidth, 0});
    _doneCircle = done->AddComponent<Engine::UI::Image>();
    _doneCircle->SetColor(kDoneColor);
    Engine::GameObject* check = Part(*done, "DoneV");
    PopupTemplates::Place(check->transform(), {0.25f, 0.25f}, {0.75f, 0.75f});
    _done_V = check->AddComponent<Engine::UI::Image>();
    _done_V->SetRaycastTarget(false);
    done->SetActive(false);
}

// Without a group UpdateCurrentQuest does nothing, UpdateStages fills in no numbers and
// ShouldHideQuestElement answers false.
void UIQuestElement::SetQuestGroup(QuestGroup& group) {
    _questGroup = &group;
}

void UIQuestElement::UpdateCurrentQuest() {
    if (!_questGroup) return;
    // With no available quest, or the same one as before, the card keeps its quest and is merely
    // refreshed.
    if (Quest* current = _questGroup->GetAvalailableQuest(); current && current != _quest) SetQuest(*current);
    UpdateElement();
}

void UIQuestElement::UpdateElement() {
    UpdateButtons();
    UpdateTexts();
}

void UIQuestElement::SetQuest(Quest& quest) {
    // Has to come first: the icon and the price items below use questImage and buttonPanel
    // unchecked.
    BuildParts();
    _quest = &quest;
    questId = quest.Id;
    gameObject().SetName(quest.Id);
    // A missing icon is logged and replaced, so the rest of the card is still filled in.
    if (!HasCommonSprite(kIconsFolder, quest.IconId)) {
        Engine::Debug::LogError("Quest " + quest.Id + ": no icon \"" + std::string(kIconsFolder) + "/" +
                                quest.IconId + ".png\", a stand-in shows");
        questImage->SetSprite(kStandInIcon);
    } else {
        questImage->SetSprite(quest.IconId);
    }
    UpdateTexts();
    _currencys = quest.PriceCurrency;
    for (const auto& [kind, amount] : _currencys) {
        // operator[] adds an empty entry for a kind the card has not had yet. Items of earlier
        // quests stay in the map even when the new price lacks their kind; the lookups in
        // _currencys tell which ones count now.
        Engine::Ref<UICurrencyItem>& item = _uiCurrencys[kind];
        if (!item) {
            // Runes go to slot 0 and any other kind to slot 1. A press on either runs the same
            // handler, whatever the currency.
            item = AddCurrencyItem(*buttonPanel, "Price",
                                   kind == static_cast<int>(SoftCurrencyType::Runes) ? 0 : 1,
                                   [this] { OnButtonCompleteByRuneClick(); });
            item->transform().SetLocalScale({1, 1, 1});
            // The tasks tab's cycle draws the eye to each card's price in turn.
            auto* attention = item->gameObject().AddComponent<Norvanes::InterfaceAnimations::SlotIcon>();
            attention->_image = item->currencyImage;
            attention->_animationType = Norvanes::InterfaceAnimations::SlotAnimationTypes::Scale;
        }
        // Both follow the last pair the loop visits, so a price of several kinds leaves one of
        // them here. With an empty price the loop does not run and they keep their previous
        // values.
        newUiItem = item;
        runesCount = amount;
    }
    // The item must exist and also belong to the current price, as the map may still hold a rune
    // item from an earlier quest.
    if (const auto runes = _uiCurrencys.find(static_cast<int>(SoftCurrencyType::Runes));
        runes != _uiCurrencys.end() && _currencys.contains(runes->first) && runes->second) {
        runes->second->gameObject().SetActive(true);
        runes->second->transform().SetLocalScale({1, 1, 1});
        runes->second->SetType(SoftCurrencyType::Runes);
    }
    UpdateStages();
}

UICurrencyItem* UIQuestElement::PriceItem(SoftCurrencyType kind) const {
    const int key = static_cast<int>(kind);
    // Tested against the current price first, so an item left from an earlier quest gives null
    // instead of a hidden target.
    if (!_currencys.contains(key)) return nullptr;
    const auto item = _uiCurrencys.find(key);
    return item != _uiCurrencys.end() ? item->second.Get() : nullptr;
}

void UIQuestElement::UpdateButtons() {
    if (!_quest) return;
    // Undoes a pop from PlayStartQuestAnimation that was cut short while the panel was enlarged.
    if (buttonPanel) buttonPanel->transform().SetLocalScale({1, 1, 1});
    const auto hidePrices = [this] {
        for (const auto& [kind, item] : _uiCurrencys)
            if (item) item->gameObject().SetActive(false);
        if (newUiItem) newUiItem->gameObject().SetActive(false);
    };
    switch (_quest->Status) {
        case Quest::State::Available:
            for (const auto& [kind, item] : _uiCurrencys) {
                if (!item) continue;
                const auto price = _currencys.find(kind);
                item->gameObject().SetActive(price != _currencys.end());
                // A kind the current price lacks was hidden just above and needs no type or text.
                if (price == _currencys.end()) continue;
                item->SetType(static_cast<SoftCurrencyType>(kind));
                item->SetText(std::to_string(price->second));
            }
            // An empty price means the quest is free: the Finish button shows, and the button for
            // paying in coins is hidden.
            Show(goFinishZeroQuest, _currencys.empty());
            if (coinCompleteButton) {
                coinCompleteButton->gameObject().SetActive(!_currencys.empty());
                coinCompleteButton->SetText(Engine::Text::Format(
                    Language::Get("QuestCard.Coins", Constants::LOCALIZATION_SHEET_UI), CoinsPrice()));
            }
            break;
        case Quest::State::Building:
            // The price no longer matters once building has begun. A running timer shows with the
            // coin item beside it; without one the Finish button takes over.
            hidePrices();
            if (coinCompleteButton) coinCompleteButton->gameObject().SetActive(false);
            Show(goTimer, _quest->TimerActive);
            if (finishCoinsButton) finishCoinsButton->gameObject().SetActive(_quest->TimerActive);
            Show(goFinishZeroQuest, !_quest->TimerActive);
            break;
        // These states change nothing, so the buttons stay as the last update left them.
        case Quest::State::Locked:
        case Quest::State::Complete:
            break;
    }
}

void UIQuestElement::UpdateTexts() {
    if (_quest && questTitle)
        questTitle->SetText(Language::Get(_quest->Id + ".Title", Constants::LOCALIZATION_SHEET_QUESTS));
}

void UIQuestElement::UpdateStages() {
    // Done before the group check, so each SetQuest moves the card to the front of its siblings'
    // order, even for a card without a group.
    transform().SetAsFirstSibling();
    if (!_questGroup) return;
    BuildParts();
    const int total = _questGroup->GetGuestsCount();
    const int complete = _questGroup->GetCompletedGuestsCount();
    // A group of a single stage has no progress worth showing, so the whole row is hidden. With
    // three stages and one complete, the slider stands at 1 of 3 and the text reads "1 / 3".
    goStages->SetActive(total > 1);
    stagesSlider->SetMaxValue(static_cast<float>(total));
    stagesSlider->SetValue(static_cast<float>(complete));
    stagesTextElement->SetText(std::to_string(complete) + " / " + std::to_string(total));
}

bool UIQuestElement::ShouldHideQuestElement() const {
    // A quest that takes time keeps its card, whatever its stage.
    if (!_quest || _quest->DurationTotal > 0) return false;
    // True on the group's last stage: with 3 stages and 2 complete, 2 >= 3 - 1 holds. A group of
    // one stage passes with none complete, as 0 >= 0.
    return _questGroup && _questGroup->GetCompletedGuestsCount() >= _questGroup->GetGuestsCount() - 1;
}

int UIQuestElement::CoinsPrice() const {
    const auto entry = [this](SoftCurrencyType kind) {
        const auto found = _currencys.find(static_cast<int>(kind));
        return found != _currencys.end() ? found->second : 0;
    };
    // A rune counts as 1000 coins, and a kind the price lacks counts as 0. A price of 2 runes and
    // 500 coins gives 2 * 1000 + 500 = 2500; an empty price gives 0.
    return entry(SoftCurrencyType::Runes) * 1000 + entry(SoftCurrencyType::Coins);
}

void UIQuestElement::StartQuest() {
    if (_quest)
        _quest->Start();
    else
        Engine::Debug::LogError("UIQuestElement: a card without a quest cannot start one");
}

void UIQuestElement::CompleteQuest() {
    if (_quest)
        _quest->Complete();
    else
        Engine::Debug::LogError("UIQuestElement: a card without a quest cannot complete one");
}

void UIQuestElement::PlayFlyingCurrencyRunes(std::function<void()> onComplete) {
    // When the flight cannot be shown, onComplete runs inside this call, before the sound; the
    // sound plays either way.
    FlyCurrency(SoftCurrencyType::Runes, std::move(onComplete));
    PlaySound(Constants::UI_AUDIO_CLIP_NAME_GET_TASK);
}

void UIQuestElement::PlayFlyingCurrencyCoins(std::function<void()> onComplete) {
    FlyCurrency(SoftCurrencyType::Coins, std::move(onComplete));
}

// After the flight the buttons pop ("select"); the pop has no target of its own, so onCompleted comes also
// when the card goes meanwhile.
void UIQuestElement::PlayStartQuestAnimation(std::function<void()> onCompleted, bool isRunes) {
    // The card is captured as a Ref because the flight belongs to the HUD and can outlast it.
    // onCompleted has to hold a function, since calling an empty std::function throws.
    FlyCurrency(isRunes ? SoftCurrencyType::Runes : SoftCurrencyType::Coins,
                [card = Engine::Ref<UIQuestElement>(this), onCompleted = std::move(onCompleted)] {
                    if (!card || !card->buttonPanel) {
                        onCompleted();
                        return;
                    }
                    Engine::Transform& panel = card->buttonPanel->transform();
                    Engine::Sequence select = Engine::Tweens::CreateSequence();
                    // Two steps of 0.15 s, up to 1.1 and back to 1, so onCompleted follows 0.3 s
                    // after the flight has gone.
                    select
                        .Append(Engine::Tweens::Scale(panel, {kSelectScale, kSelectScale, 1}, kSelectSeconds))
                        .Append(Engine::Tweens::Scale(panel, {1, 1, 1}, kSelectSeconds));
                    select.OnComplete(onCompleted);
                });
}

// A copy of the HUD counter's icon flies to the card's price item of that kind (a coin to the rune item when
// the price has no coins) and goes; the callback comes once it has gone, also when it went with the HUD.
void UIQuestElement::FlyCurrency(SoftCurrencyType kind, std::function<void()> onComplete) {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    UICurrencyItem* counter =
        hud && hud->currencyController ? hud->currencyController->GetCurrencyItem(kind) : nullptr;
    UICurrencyItem* target = PriceItem(kind);
    // The rune item stands in for any kind the price lacks; if there is none either, the check
    // below ends the attempt.
    if (!target) target = PriceItem(SoftCurrencyType::Runes);
    // Nothing can fly without both ends, so the callback runs at once and the caller's chain goes
    // on. As it is called unchecked, it has to hold a function.
    if (!counter || !counter->GetIcon() || !target || !target->GetIconTransform()) {
        onComplete();
        return;
    }
    Engine::GameObject* flying = Engine::GameObject::Create(
        kind == SoftCurrencyType::Runes ? "RuneEffects" : "FlyingCurrency", &hud->transform());
    // Attached before the rest is set up, so from here on destroying the object, by the flight or
    // with the HUD, is what runs the callback.
    flying->AddComponent<FlightEnd>()->onGone = std::move(onComplete);
    flying->transform().MakeRect();
    const Engine::Vector3 from = GameObjectExtensions::ViewPoint(counter->GetIcon()->gameObject());
    const Engine::Vector3 to = GameObjectExtensions::ViewPoint(target->GetIconTransform()->gameObject());
    GameObjectExtensions::PlaceOnView(*flying, from);
    Engine::Transform& t = flying->transform();
    Engine::GameObject* iconObject = flying;
    // A rune's icon sits on a child, so that the trail can be a sibling of it and both move and
    // fade under the flying object. A coin carries its image itself.
    if (kind == SoftCurrencyType::Runes) {
        iconObject = Part(*flying, "Rune");
        PopupTemplates::Fill(iconObject->transform());
    }
    auto* icon = iconObject->AddComponent<Engine::UI::Image>();
    icon->SetSprite(counter->GetIcon()->sprite());
    icon->SetRaycastTarget(false);
    Engine::Sequence flight = Engine::Tweens::CreateSequence();
    if (kind == SoftCurrencyType::Runes) {
        auto* effects = flying->AddComponent<UIRuneEffects>();
        effects->SetRune(iconObject);
        auto* group = flying->AddComponent<Engine::UI::CanvasGroup>();
        // Starts invisible; the first 0.05 s of the flight fades it in.
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
        effects->SetRuneCanvasGroup(group);
        auto* trail = Part(*flying, "Trail")->AddComponent<Engine::ParticleSystem>();
        trail->SetLoop(true);
        trail->SetEmissionRate(kTrailParticlesPerSecond);
        trail->SetStartLifetime(kTrailParticleSeconds);
        trail->Play();
        effects->AddParticles(*trail);
        effects->SetParticlesScale();
        // Fades in while scaling to 0.9, holds that for 0.05 s through a second step to the same
        // scale, then flies while shrinking to 0.5. That makes 0.1 s plus kRuneFlightSeconds
        // before the ease is applied.
        flight.Append(Engine::Tweens::Fade(*group, 1, 0.05f))
            .Join(Engine::Tweens::Scale(t, {0.9f, 0.9f, 1}, 0.05f))
            .Append(Engine::Tweens::Scale(t, {0.9f, 0.9f, 1}, 0.05f))
            .Append(GameObjectExtensions::FlyThrough(*flying, {from + Engine::Vector3{2, -2, 0}, to},
                                                     kRuneFlightSeconds))
            .Join(Engine::Tweens::Scale(t, {0.5f, 0.5f, 1}, kRuneFlightSeconds));
        flight.SetEase(Engine::Ease::InQuart);
    } else {
        // Halfway across at the greater of the two heights. From (0, 800) to (400, 300) the path
        // bends at (200, 800), so the coin first keeps its height and then drops.
        const Engine::Vector3 middle{(from.x + to.x) / 2, std::max(from.y, to.y), to.z};
        flight.Append(GameObjectExtensions::FlyThrough(*flying, {middle, to}, kCoinFlightSeconds));
    }
    // Destroying the object is what triggers the callback; calling onComplete here as well would
    // run it twice. The Ref is empty if the HUD took the object with it.
    flight.OnComplete([flying = Engine::Ref<Engine::GameObject>(flying)] {
        if (flying) Engine::Destroy(*flying);
    });
}

// "-N" over the rune button: the card's price item dims and shrinks while the label comes, rises and fades;
// the item is itself again once the label has gone, however it went.
void UIQuestElement::ShowMinusRune(int runes) {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    UICurrencyItem* button = PriceItem(SoftCurrencyType::Runes);
    // The item that dims is the one SetQuest handled last, which need not be the rune item; the
    // label is placed over the rune item when the price has one.
    UICurrencyItem* widget = newUiItem ? newUiItem.Get() : button;
    if (!button) button = widget;
    auto* widgetGroup = widget ? widget->gameObject().GetComponent<Engine::UI::CanvasGroup>() : nullptr;
    // A group found means widget is set, and then button is too, thanks to the fallback above; the
    // code below relies on both.
    if (!hud || !widgetGroup) return;
    Engine::GameObject* object = Engine::GameObject::Create("MinusRune", &hud->transform());
    object->transform().SetSizeDelta({kSlotWidth, kButtonsHeight});
    object->transform().SetLocalScale({1, 1, 1});
    GameObjectExtensions::PlaceOnScreen(*object, GameObjectExtensions::ScreenPoint(button->gameObject()));
    auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    Engine::UI::Text* text =
        AddLabel(*Part(*object, "Text"), kTitleFont, Engine::UI::TextAnchor::MiddleCenter);
    text->SetText("-" + std::to_string(runes));
    object->AddComponent<UIMinusRune>()->Set(*group, *text);
    // Restores the item from the label's destruction instead of from the sequence's end, so it
    // does not stay faded or shrunk when the label goes early with the HUD.
    object->AddComponent<FlightEnd>()->onGone = [item = Engine::Ref<UICurrencyItem>(widget)] {
        if (!item) return;
        if (auto* faded = item->gameObject().GetComponent<Engine::UI::CanvasGroup>()) faded->SetAlpha(1);
        item->transform().SetLocalScale({1, 1, 1});
    };
    Engine::Transform& label = object->transform();
    Engine::Transform& item = widget->transform();
    // Read after the label has been placed, since both steps of the rise count from this height:
    // first to 20 above it, then to 40.
    const float y = label.localPosition().y;
    Engine::Sequence effect = Engine::Tweens::CreateSequence();
    // Lasts 0.8 s: 0.1 to dim and shrink the item, 0.1 to bring it to full size while it fades out
    // and the label fades in, 0.1 for the first rise and 0.5 for the second with the label's fade.
    effect.Append(Engine::Tweens::Fade(*widgetGroup, 0.5f, 0.1f))
        .Join(Engine::Tweens::Scale(item, {0.8f, 0.8f, 1}, 0.1f))
        .Append(Engine::Tweens::Scale(item, {1, 1, 1}, 0.1f))
        .Join(Engine::Tweens::Fade(*widgetGroup, 0, 0.1f))
        .Join(Engine::Tweens::Fade(*group, 1, 0.1f))
        .Append(Engine::Tweens::LocalMoveY(label, y + kMinusRuneRise, 0.1f))
        .Append(Engine::Tweens::Fade(*group, 0, 0.5f))
        .Join(Engine::Tweens::LocalMoveY(label, y + 2 * kMinusRuneRise, 0.5f));
    effect.OnComplete([object = Engine::Ref<Engine::GameObject>(object)] {
        if (object) Engine::Destroy(*object);
    });
}

// Fades the card in while it grows to 1.1, settles it at 1, then reveals the image. With an image
// the second sound comes after 0.5 + 0.1 + 0.2 = 0.8 s, without one after 0.6 s. Pass imagePart
// only together with image: it is shrunk to zero either way but grown back only in the image's
// branch.
void PlayCardSpawn(Engine::GameObject& card, Engine::UI::Image* image, Engine::Transform* imagePart) {
    Engine::Sequence spawn = Engine::Tweens::CreateSequence();
    auto* group = card.GetComponent<Engine::UI::CanvasGroup>();
    if (group) group->SetAlpha(0);
    PlaySound(kSpawnSound);
    // Keeps the image's own tint and clears just the alpha, so the later fade brings back the same
    // colour.
    Engine::Color clear = image ? image->color() : Engine::Color{};
    clear.a = 0;
    if (image) image->SetColor(clear);
    if (imagePart) imagePart->SetLocalScale({0, 0, 1});
    if (group) spawn.Append(Engine::Tweens::Fade(*group, 1, 0.5f));
    spawn.Join(Engine::Tweens::Scale(card.transform(), {1.1f, 1.1f, 1}, 0.5f))
        .Append(Engine::Tweens::Scale(card.transform(), {1, 1, 1}, 0.1f));
    if (image) {
        spawn.Append(Engine::Tweens::Fade(*image, 1, 0.2f));
        if (imagePart) spawn.Join(Engine::Tweens::Scale(*imagePart, {1, 1, 1}, 0.2f));
    }
    spawn.AppendCallback([] { PlaySound(kSpawnedSound); });
}

void UIQuestElement::PlaySpawnAnimation() {
    BuildParts();
    // Image and transform are passed together or not at all; a card without a price item animates
    // just itself.
    const bool withItem = newUiItem && newUiItem->currencyImage;
    PlayCardSpawn(gameObject(), withItem ? newUiItem->currencyImage.Get() : nullptr,
                  withItem ? &newUiItem->transform() : nullptr);
}

void UIQuestElement::DestroyItem(std::function<void()> onGone) {
    BuildParts();
    // Placed on the card itself, so onGone also comes when something else destroys the card before
    // the animation ends.
    gameObject().AddComponent<FlightEnd>()->onGone = std::move(onGone);
    transform().SetAsFirstSibling();
    // Scales that an unfinished spawn or pop left behind are reset, so the closing animation
    // starts from full size.
    transform().SetLocalScale({1, 1, 1});
    buttonPanel->transform().SetLocalScale({1, 1, 1});
    if (newUiItem) newUiItem->gameObject().SetActive(false);
    _doneCircle->gameObject().SetActive(true);
    PlaySound(kDoneSound);
    Engine::Transform& circle = _doneCircle->transform();
    Engine::Sequence done = Engine::Tweens::CreateSequence();
    // After the delay the circle swells to 1.2, dips to 0.9 and settles at 1 as the check mark
    // fades in, 0.2 s each; then the whole card fades and shrinks away in 0.5 s. That is 1.1 s on
    // top of kDoneMarkDelay.
    done.AppendInterval(kDoneMarkDelay)
        .Append(Engine::Tweens::Fade(*_doneCircle, 0.8f, 0.2f))
        .Join(Engine::Tweens::Scale(circle, {1.2f, 1.2f, 1}, 0.2f))
        .Append(Engine::Tweens::Fade(*_doneCircle, 1, 0.2f))
        .Join(Engine::Tweens::Scale(circle, {0.9f, 0.9f, 1}, 0.2f))
        .Append(Engine::Tweens::Scale(circle, {1, 1, 1}, 0.2f))
        .Join(Engine::Tweens::Fade(*_done_V, 1, 0.2f))
        .Append(Engine::Tweens::Fade(*gameObject().GetComponent<Engine::UI::CanvasGroup>(), 0, 0.5f))
        .Join(Engine::Tweens::Scale(transform(), {0, 0, 0}, 0.5f));
    done.OnComplete([card = Engine::Ref<Engine::GameObject>(&gameObject())] {
        if (card) Engine::Destroy(*card);
    });
}

void UIQuestElement::OnButtonCompleteByRuneClick() {
    UIQuestJournalWindow* journal = ParentWindow ? ParentWindow->questJournalWindow.Get() : nullptr;
    // A press is dropped while the level's task window is open or an earlier quest press is still
    // marked in the journal.
    if (!journal || journal->IsTaskForLevelWindowOpen || journal->isQuestButtonClick) return;
    if (auto* group = ParentWindow->gameObject().GetComponent<Engine::UI::CanvasGroup>())
        group->SetBlocksRaycasts(false);
    // Set before the window handles the press, so another card's press arriving meanwhile is
    // dropped by the check above. The mark and the blocked raycasts both remain when this method
    // returns.
    journal->isQuestButtonClick = true;
    ParentWindow->OnButtonCompleteByRune(*this);
    // Tested again because handling the press may have taken the window away.
    if (ParentWindow) ParentWindow->UpdateNotifications();
}

void UIQuestElement::OnButtonCompleteByCoinsClick() {
    if (!ParentWindow) return;
    // The window receives the whole price converted to coins, the same figure UpdateButtons puts
    // on the button.
    ParentWindow->OnButtonCompleteByCoins(*this, CoinsPrice());
    if (ParentWindow) ParentWindow->UpdateNotifications();
}

void UIQuestElement::OnButtonFinishClick() {
    if (!ParentWindow) return;
    // No price is passed: this button shows for a quest with an empty price or one that is
    // building without a timer.
    ParentWindow->OnButtonFinish(*this);
    if (ParentWindow) ParentWindow->UpdateNotifications();
}
