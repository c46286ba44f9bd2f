/*
 * Announces a batch of new quests with cards that fly in, pop and fly off, then reports once that
 * the batch is over. Show resets the counters and starts a routine that makes the cards one by one
 * from a registered template; each card runs its own tween sequence and tells the controller when
 * it ends. The batch is over when that count equals the number of ids, so an id that yields no
 * card has to be counted too. A batch number copied into each card keeps the cards of a replaced
 * batch out of the new count.
 */
#include "story/UIQuestNotificationController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/audio/AudioManager.h"
#include "core/content/CommonSprites.h"
#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/tween/Tween.h"
#include "island/LocationController.h"
#include "story/IslandLookup.h"
#include "story/QuestSystem.h"
#include "story/UIQuestElement.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

using Engine::Vector3;

// Canvas units from the top middle of the screen: the slots of a batch run down the right side under the top
// bar, a single card sits a little lower; the cards come in from past the right edge and leave past the top
// right corner.
constexpr Vector3 kSingle{230, -450, 0};
constexpr Vector3 kFirst{230, -360, 0};
constexpr float kSlotStep = 180;
// One place for a lone card and four for the cards of a batch.
constexpr int kSlots = 5;
constexpr Vector3 kStart{840, -540, 0};
constexpr Vector3 kHidden{720, 160, 0};
constexpr Engine::Vector2 kCardSize{520, 160};
constexpr float kIcon = 120;
constexpr float kPadding = 20;

// Leaves the card in its starting pose, shrunk to 0.85 and turned by -10 degrees; ShowNotification
// tweens from there to full size and no turn.
void BuildCard(Engine::GameObject& root) {
    root.transform().SetLocalPosition(kStart);
    root.transform().SetLocalScale({0.85f, 0.85f, 1});
    root.transform().SetLocalEulerAngles({0, 0, -10});
    auto* card = root.AddComponent<UIQuestNotification>();
    card->hiddenPos = kHidden;
    Engine::GameObject* panel = Engine::GameObject::Create("Panel", &root.transform());
    PopupTemplates::Place(panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, kCardSize * -0.5f,
                          kCardSize * 0.5f);
    PopupTemplates::AddPanel(*panel, "QuestNotificationPanel")->SetRaycastTarget(false);
    Engine::GameObject* icon = Engine::GameObject::Create("Icon", &panel->transform());
    PopupTemplates::Place(icon->transform(), {0, 0.5f}, {0, 0.5f}, {kPadding, -kIcon / 2},
                          {kPadding + kIcon, kIcon / 2});
    card->questIconImage = icon->AddComponent<Engine::UI::Image>();
    card->questIconImage->SetRaycastTarget(false);
    Engine::UI::Text* title = PopupTemplates::AddLabel(*panel, "Title");
    // The left inset is 2 * 20 + 120 = 160: the icon spans 20 to 140, and another 20 separates it
    // from the title.
    PopupTemplates::Place(title->transform(), {0, 0}, {1, 1}, {2 * kPadding + kIcon, kPadding},
                          {-kPadding, -kPadding});
    PopupTemplates::Style(*title, 44, Engine::UI::TextAnchor::MiddleLeft);
    card->textElement = title;
}

}  // namespace

void UIQuestNotification::ShowNotification(const Assets::Scripts::Quests::Quest& quest,
                                           const Engine::Transform& slot) {
    // A missing picture only turns the icon off; the card still flies and so still counts for its
    // batch.
    if (HasCommonSprite(UIQuestElement::kIconsFolder, quest.IconId)) {
        questIconImage->SetSprite(quest.IconId);
    } else {
        Engine::Debug::LogError("Quest " + quest.Id + ": no icon \"" + UIQuestElement::kIconsFolder + "/" +
                                quest.IconId + ".png\", its new-task card shows none");
        questIconImage->gameObject().SetActive(false);
    }
    textElement->SetText(Language::Get(quest.Id + ".Title", Constants::LOCALIZATION_SHEET_QUESTS));
    Engine::Transform& t = transform();
    using Engine::Tweens;
    // Each Append starts a step after the previous one and each Join runs alongside it: 0.5 s in,
    // 0.15 s of pop and 0.45 s off, 1.1 s in all. The slot's local position can serve as the
    // target because cards and slots share one parent.
    Engine::Sequence flight = Tweens::CreateSequence();
    flight.Append(Tweens::LocalMove(t, slot.localPosition(), kFlyIn).SetEase(Engine::Ease::OutCirc))
        .Join(Tweens::Scale(t, 1, kFlyIn))
        .Join(Tweens::LocalRotate(t, {0, 0, 0}, kFlyIn))
        .Append(Tweens::Scale(t, 1.1f, kPop))
        .Append(Tweens::LocalMove(t, hiddenPos, kFlyOff).SetEase(Engine::Ease::InCirc))
        .Join(Tweens::Scale(t, 0.85f, kFlyOff))
        .Join(Tweens::LocalRotate(t, {0, 0, 10}, kFlyOff))
        .AppendCallback([this] {
            // Show has set cardCount back to 0 for a newer batch, so a late card counted there
            // would end that batch too early. Such a card is only destroyed.
            if (controller && controller->batch == batch) controller->OnAllCardsAreFlyed();
            Engine::Destroy(gameObject());
        });
    flight.SetTarget(&gameObject());
    AudioManager::PlayUISoundOf(AudioClipType::NewTask, {}, {});
}

void UIQuestNotificationController::BuildHudPart(Engine::Transform& canvas) {
    // Registered on the first build only; a later HUD finds the template already there.
    if (!Engine::Templates::Has(kCardTemplate)) Engine::Templates::Register(kCardTemplate, BuildCard);
    Engine::GameObject* object = Engine::GameObject::Create("QuestNotifications", &canvas);
    PopupTemplates::Place(object->transform(), {0.5f, 1}, {0.5f, 1});
    auto* controller = object->AddComponent<UIQuestNotificationController>();
    controller->root = object;
    for (int i = 0; i < kSlots; ++i) {
        Engine::GameObject* slot =
            Engine::GameObject::Create("Slot" + std::to_string(i), &object->transform());
        // Slot 1 lies at y -360, slot 2 at -540 and slot 4, the last, at -900.
        slot->transform().SetLocalPosition(
            i == 0 ? kSingle : kFirst - Vector3{0, static_cast<float>(i - 1) * kSlotStep, 0});
        controller->positions.emplace_back(slot);
    }
    if (auto* hud = canvas.gameObject().GetComponentInParent<UIGameController>())
        hud->notController = controller;
}

void UIQuestNotificationController::Show(const std::vector<std::string>& questIds,
                                         std::function<void()> onComplete) {
    // Stopping the routine keeps the previous batch's remaining cards from being made, and the new
    // number disowns those in flight. If that batch was unfinished, its callback is replaced below
    // without being called.
    StopRoutine("cards");
    ++batch;
    notificationCount = static_cast<int>(questIds.size());
    cardCount = 0;
    // Kept before the first card, since a first id naming no quest counts at once.
    OnComplete = std::move(onComplete);
    // With no ids nothing would ever reach OnAllCardsAreFlyed, so the callback has to be called
    // here.
    if (questIds.empty()) {
        if (auto done = std::exchange(OnComplete, nullptr)) done();
        return;
    }
    // A batch of n uses slots 1 to n and so needs n + 1 positions: with five, four ids fit and a
    // fifth brings the warning. A single id uses slot 0 and is exempt.
    if (questIds.size() > 1 && questIds.size() + 1 > positions.size())
        Engine::Debug::LogWarning("UIQuestNotificationController: " + std::to_string(questIds.size()) +
                                  " new tasks for " + std::to_string(positions.size()) +
                                  " slots; the last slot serves the rest");
    StartRoutine(ShowCards(questIds), "cards");
}

// The ids are taken by value because the routine goes on after Show has returned, when the
// caller's vector may be gone.
Engine::Routine UIQuestNotificationController::ShowCards(std::vector<std::string> questIds) {
    for (std::size_t i = 0; i < questIds.size(); ++i) {
        // The island and the quest are looked up again for each card, so neither pointer is held
        // across the wait between cards.
        LocationController* island = Assets::Scripts::Cutscene::Island();
        const Assets::Scripts::Quests::Quest* quest =
            island ? island->QuestSystem().GetQuestByName(questIds[i]) : nullptr;
        const Engine::Transform* slot = Slot(i, questIds.size());
        Engine::GameObject* object =
            quest && slot ? Engine::Instantiate(itemTemplate, root ? &root->transform() : &transform())
                          : nullptr;
        UIQuestNotification* card = object ? object->GetComponent<UIQuestNotification>() : nullptr;
        if (card) {
            // Both are set before the flight starts, since its end checks them to decide whether
            // the card counts.
            card->controller = this;
            card->batch = batch;
            card->ShowNotification(*quest, *slot);
        } else {
            Engine::Debug::LogWarning("UIQuestNotificationController: no card for the new task \"" +
                                      questIds[i] + "\"" + (quest ? "" : ", which names no quest"));
            // Stands in for the flight's end. With three ids of which the last is unknown, this
            // adds one at once, and the callback still waits for the two cards in flight.
            OnAllCardsAreFlyed();
        }
        if (i + 1 < questIds.size()) co_await Engine::WaitForSeconds(kCardSpacing);
    }
}

const Engine::Transform* UIQuestNotificationController::Slot(std::size_t i, std::size_t n) const {
    if (positions.empty()) return nullptr;
    // A lone card gets slot 0. In a batch of six with five positions, card 0 gets slot 1, while
    // cards 3, 4 and 5 all get slot 4.
    const std::size_t slot = std::min(n == 1 ? 0 : i + 1, positions.size() - 1);
    return positions[slot] ? &positions[slot]->transform() : nullptr;
}

void UIQuestNotificationController::OnAllCardsAreFlyed() {
    ++cardCount;
    if (cardCount != notificationCount) return;
    // The callback is moved out of the field before it runs, so it is called once, and a Show made
    // from inside it can store a new one without that being cleared afterwards.
    if (auto done = std::exchange(OnComplete, nullptr)) done();
}
