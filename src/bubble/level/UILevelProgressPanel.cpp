/*
 * Keeps the moves and goal counters of a running level and plays its win. Init binds the gun's
 * step event and the goal's events, which then drive the labels. The goal's reached event enters
 * Reached; the end of the hero's animation calls Continue, which starts ConvertBebblesToCoin, and
 * that stores coinsCount before it opens the level complete window. isReached marks a win in
 * progress, and clearing it in Init cancels a Continue still to come. During the win the goal
 * label itself holds the running coin total.
 */
#include "bubble/level/UILevelProgressPanel.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "bubble/field/DragAndDropTest.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/BanditController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelReports.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/UICollectTaskInfo.h"
#include "bubble/level/UILevelCompleteWindow.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "engine/anim/Animation.h"
#include "engine/tween/Tween.h"

namespace {

using Bubble::Target::TargetType;

// The goals' words (sheet "UI"), by goal kind.
constexpr const char* kGoalWords[] = {"LevelHud.Bubbles", "LevelHud.Turtles", "LevelHud.Kite",
                                      "LevelHud.Bandits"};
constexpr const char* kCoinsWord = "Hud.Coins";

void SetCaption(Engine::UI::Text* caption, const char* key) {
    if (caption) caption->SetText(Language::Get(key, "UI"));
}

HUDController* Hud() {
    return HUDController::HasInstance() ? HUDController::Instance() : nullptr;
}

// The number the label shows; 0 for none.
int LabelNumber(const Engine::UI::Text* label) {
    if (!label) return 0;
    const std::string& text = label->text();
    int value = 0;
    // Reads the leading digits and ignores the rest, so "12/30" gives 12. Text that does not start
    // with a number leaves the 0 set above.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void ScaleTo(Engine::Component* part, float scale, float seconds) {
    if (part) Engine::Tweens::Scale(part->transform(), scale, seconds);
}

}  // namespace

void UILevelProgressPanel::Init() {
    // A level start ends the win of an earlier one.
    if (convert.IsRunning()) StopRoutine(convert);
    if (congratulation) congratulation->SetActive(false);
    isReached = false;
    GunController* gun = Engine::FindObjectOfType<GunController>(true);
    // On a retry with the same gun the subscription stays as it is; a second one would handle each
    // step change twice. A new gun first releases the old one, if that still exists.
    if (gun != _hand.Get()) {
        if (_hand && stepsSubscription_) _hand->OnStepsCountChanged.Unsubscribe(stepsSubscription_);
        stepsSubscription_ = 0;
        _hand = gun;
        if (gun)
            stepsSubscription_ = gun->OnStepsCountChanged.Subscribe(
                [self = Engine::Ref<UILevelProgressPanel>(this)](int steps) {
                    if (self) self->SetStepsCount(steps);
                });
    }
    // Shows the current number right away instead of waiting for the next change.
    if (gun) SetStepsCount(gun->StepsCount());
    const FieldController* field = FieldController::Instance();
    if (field && field->Target) SetTargets(field->Target->TargetType());
}

void UILevelProgressPanel::SetStepsCount(int steps) {
    // The test is for equality, so moves falling 6, 5, 4 warn once, at 5. The isCompleteTarget
    // test matters during the win: converting 8 unused moves also passes through 5 and must not
    // warn.
    if (steps == kPigWarningSteps && _hand && !_hand->isCompleteTarget)
        if (HUDController* hud = Hud()) hud->ShowAchtungPig();
    // A negative count leaves the last number standing.
    if (steps >= 0 && MovesCountLabel) MovesCountLabel->SetText(std::to_string(steps));
}

void UILevelProgressPanel::SetTargets(TargetType type) {
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind > static_cast<int>(TargetType::Bandit)) return;
    FieldController* field = FieldController::Instance();
    Bubble::Target::ITarget* logic = field && field->Target ? field->Target->targetLogic.get() : nullptr;
    if (!logic) return;
    // The handlers hold a reference to the panel and test it, because the goal may raise its
    // events after the panel is gone.
    const Engine::Ref<UILevelProgressPanel> self(this);
    const auto count = [self](int value) {
        if (self) self->SetTargets(value);
    };
    logic->OnTargetReached.Subscribe([self] {
        if (self) self->Reached();
    });
    // first goes straight to the counter label; taskCount and taskNeed go to the goal row, which
    // works out its own text from them.
    int first = 0;
    int taskCount = 0;
    int taskNeed = 0;
    // The static casts below trust that type is the kind of this very logic; Init meets that by
    // taking it from the same Target.
    switch (type) {
        case TargetType::DestroyAllBubbles:
            static_cast<Bubble::Target::DestroyAllBubblesTarget*>(logic)->OnBubblesCountLeft.Subscribe(count);
            first = taskCount = field->BubblesCount();
            break;
        case TargetType::Turtles: {
            auto* turtles = static_cast<Bubble::Target::TurtlesTarget*>(logic);
            turtles->OnTurtlesCount.Subscribe([self](int reached, int need) {
                if (self) self->SetTargetsForTurtles(reached, need);
            });
            // With a goal of 5 and 2 turtles in, the label shows 3, and the row, given 2 and 5,
            // also comes to 3. The other kinds pass a need of 0, so their row shows the plain
            // count.
            first = turtles->goalValue - field->turtlesReached;
            taskCount = field->turtlesReached;
            taskNeed = turtles->goalValue;
            break;
        }
        case TargetType::Kite: {
            auto* kite = static_cast<Bubble::Target::KiteTarget*>(logic);
            kite->OnLinesCount.Subscribe(count);
            // The kite's goal is measured by the line it is on; 0 without a kite.
            first = taskCount = kite->kite ? kite->kite->currPos.line : 0;
            break;
        }
        case TargetType::Bandit:
            static_cast<Bubble::Target::BanditTarget*>(logic)->OnBandtCounts.Subscribe(count);
            first = taskCount = field->BanditController
                                    ? static_cast<int>(field->BanditController->banditsOnField.size())
                                    : 0;
            break;
    }
    SetTargets(first);
    SetTaskPresetToContainer(kind, taskCount, taskNeed);
    // Read again in Reached, where a Bandit goal adds the bandit's defeat.
    targetType = type;
}

void UILevelProgressPanel::SetTargets(int count) {
    if (targetLabel) targetLabel->SetText(std::to_string(count));
}

void UILevelProgressPanel::SetTaskPresetToContainer(int id, int count, int need) {
    UICollectTaskInfo* info = target ? target->GetComponent<UICollectTaskInfo>() : nullptr;
    if (!info) return;
    // The id is an index into the words, so one outside the table leaves the caption alone.
    if (id >= 0 && id < static_cast<int>(std::size(kGoalWords)))
        SetCaption(targetCaption.Get(), kGoalWords[id]);
    info->SetIcon(id);
    info->SetData(count, need);
}

// With 4 of 5 turtles in, the difference is -1 and the counter only pulses; with 5 of 5 it is 0
// and the goal is completed first. The cast yields null for a goal of another kind, which is then
// left alone.
void UILevelProgressPanel::SetTargetsForTurtles(int count, int need) {
    // The goal completes only once every turtle is in.
    if (count - need >= 0)
        if (const FieldController* field = FieldController::Instance(); field && field->Target)
            if (auto* turtles =
                    dynamic_cast<Bubble::Target::TurtlesTarget*>(field->Target->targetLogic.get()))
                turtles->Complete();
    DoEffect(count, need);
}

void UILevelProgressPanel::DoEffect(int count, int need) {
    // A new arrival replaces the running pulse. Two at once would pull the same scales apart, and
    // the older one could write its outdated count last.
    if (pulse_.IsRunning()) StopRoutine(pulse_);
    pulse_ = StartRoutine(Pulse(count, need));
}

// The icon shrinks to 0.6, then icon and label swell to 1.3, then both return to 1. The number
// changes only after the two waits, 0.4 s in.
Engine::Routine UILevelProgressPanel::Pulse(int count, int need) {
    ScaleTo(targetImage.Get(), 0.6f, kPulseSeconds);
    co_await Engine::WaitForSeconds(kPulseSeconds);
    ScaleTo(targetImage.Get(), 1.3f, kPulseSeconds);
    ScaleTo(targetLabel.Get(), 1.3f, kPulseSeconds);
    co_await Engine::WaitForSeconds(kPulseSeconds);
    ScaleTo(targetImage.Get(), 1, kPulseSeconds);
    ScaleTo(targetLabel.Get(), 1, kPulseSeconds);
    // Once the goal is complete this label is about to hold coins, so a late pulse must not write
    // a turtle count into it.
    if (_hand && !_hand->isCompleteTarget) SetTargets(need - count);
}

void UILevelProgressPanel::SetHalphAlpha(bool isHide) {
    for (const Engine::Ref<Engine::UI::CanvasGroup>& group : groups)
        if (group) Engine::Tweens::Fade(*group, isHide ? kDimmedAlpha : 1.0f, kFadeSeconds);
}

void UILevelProgressPanel::Reached() {
    SessionAssistant* session = SessionAssistant::Instance();
    // Stands before the guard, so a repeated event still stops the sound.
    if (session) session->StopLoopSound();
    if (isReached) return;
    isReached = true;
    FieldController* field = FieldController::Instance();
    if (field) field->EndPlay();
    // From here on the pig warning and the pulse's counter update are held back.
    if (_hand) _hand->isCompleteTarget = true;
    // Looked up now and kept, because Continue chooses the base only after the hero's animation
    // has ended.
    isNqInHand =
        _hand && std::any_of(_hand->VisibleElements.begin(), _hand->VisibleElements.end(),
                             [](const GunController::Shootable& element) {
                                 return element && element->UISpriteName() == DragAndDropTest::kTotemBooster;
                             });
    HUDController* hud = Hud();
    if (hud) {
        if (hud->Zodev && hud->Zodev->valid()) hud->Zodev->animationState().SetEmptyAnimation(0, 0);
        hud->PlayHero("Win", false);
        if (session) session->PlaySound("LevelWin", 2);
        const Engine::Ref<UILevelProgressPanel> self(this);
        // The coin conversion hangs on this callback. A level start during the animation clears
        // isReached, and Continue then returns at once.
        hud->EndOfCharacterAnimation("Win", [self] {
            if (self) self->Continue();
        });
        if (targetType == TargetType::Bandit) {
            hud->PlayBandit("Lose", false);
            if (session) session->PlaySound("BanditLose", 2);
            hud->EndOfBanditAnimation("Lose", [] {
                if (HUDController* h = Hud()) h->PlayBandit("Lose_Idle", true);
            });
        }
    }
    if (auto* analytics = LevelReports::Analytics()) analytics->LevelWon(session ? session->levelNumber : 0);
}

void UILevelProgressPanel::Continue() {
    if (!isReached) return;
    if (HUDController* hud = Hud()) hud->PlayHero("Win_Idle", true);
    // The goal's icon, caption and label are reused for the coins.
    if (targetImage) targetImage->SetSprite(coinsSprite);
    SetCaption(targetCaption.Get(), kCoinsWord);
    // Has to be set before the conversion starts, which adds to this number: a base of 15 and 7
    // moves left end at 22.
    if (targetLabel) targetLabel->SetText(std::to_string(isNqInHand ? kTotemBaseCoins : kBaseCoins));
    if (convert.IsRunning()) StopRoutine(convert);
    if (congratulation) congratulation->SetActive(true);
    convert = StartRoutine(ConvertBebblesToCoin());
}

void UILevelProgressPanel::SetCoinsAfterTargetReached(int coins) {
    // The label's text is the only store of the running total, so "15" is read, raised by 1 and
    // written back as "16".
    if (targetLabel) targetLabel->SetText(std::to_string(LabelNumber(targetLabel.Get()) + coins));
}

Engine::Routine UILevelProgressPanel::ConvertBebblesToCoin() {
    if (_hand && _hand->barreAniml) _hand->barreAniml->Play("CanvasBS_LvlWin");
    // Recorded before the loop below uses up the moves; afterwards the count would be 0.
    if (Core::HasInstance())
        if (GameController* game = Core::Instance()->GameController())
            game->Analytics_UnusedStepsOnLevelEnd = _hand ? _hand->StepsCount() : 0;
    co_await Engine::WaitForSeconds(kConvertDelay);
    // The number of turns is fixed at the start, while each turn takes one move from the gun and
    // adds one coin. With 7 moves left this lasts about 0.35 s.
    for (int i = _hand ? _hand->StepsCount() : 0; i > 0; --i) {
        co_await Engine::WaitForSeconds(kCoinStepSeconds);
        if (_hand) _hand->SetStepsCount(_hand->StepsCount() - 1);
        SetCoinsAfterTargetReached(1);
    }
    // Must be stored before OpenWindow below, which reads it to build the coin reward.
    coinsCount = LabelNumber(targetLabel.Get());
    if (SessionAssistant* session = SessionAssistant::Instance()) session->EndSession();
    co_await Engine::WaitForSeconds(kWindowDelay);
    if (congratulation) congratulation->SetActive(false);
    isReached = false;
    HUDController* hud = Hud();
    if (!hud) co_return;
    if (UILevelCompleteWindow* window = hud->GetWindow<UILevelCompleteWindow>()) window->OpenWindow();
    // The window accepts Continue only once the header's animation reports it as shown.
    hud->ShowHeader(true);
    hud->ShowTopPanel(false);
}
