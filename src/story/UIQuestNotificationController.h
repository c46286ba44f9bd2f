#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/Quest.h"

class UIQuestNotificationController;

// One new-task card: the quest's icon and title, flown into its slot, popped and flown off to hiddenPos.
class UIQuestNotification : public Engine::Component {
public:
    // Seconds of the flight's steps: in, the pop, off.
    static constexpr float kFlyIn = 0.5f;
    static constexpr float kPop = 0.15f;
    static constexpr float kFlyOff = 0.45f;

    // Fills the card and flies it; its end counts it with its controller and destroys it.
    void ShowNotification(const Assets::Scripts::Quests::Quest& quest, const Engine::Transform& slot);

    Engine::Ref<Engine::UI::Image> questIconImage;
    Engine::Ref<Engine::UI::Text> textElement;
    // Where the card flies off to, in its parent's space.
    Engine::Vector3 hiddenPos;
    Engine::Ref<UIQuestNotificationController> controller;
    // The controller's batch the card belongs to; it counts only while that batch is the current one.
    int batch = 0;
};

// The island HUD's new-task cards: a batch flies one card per quest id, 0.3 s apart, and calls its callback
// once the last card has flown. One batch at a time: a new one drops the cards of the last still to come, and
// those still flying no longer count.
class UIQuestNotificationController : public Engine::Component {
public:
    static constexpr const char* kCardTemplate = "UIQuestNotification";
    // Seconds between two cards of a batch.
    static constexpr float kCardSpacing = 0.3f;

    // Adds the controller with its slots and card template to the HUD's canvas.
    static void BuildHudPart(Engine::Transform& canvas);

    // Starts a batch; an empty one calls back at once. An id naming no quest shows no card but counts.
    void Show(const std::vector<std::string>& questIds, std::function<void()> onComplete);
    // Counts one card of the batch as flown; the last one calls the batch's callback.
    void OnAllCardsAreFlyed();

    // Parent of the cards and their slots.
    Engine::Ref<Engine::GameObject> root;
    // The registered template of a card, which carries a UIQuestNotification.
    std::string itemTemplate = kCardTemplate;
    // Slot 0 serves a single card, slots 1 to n a batch of n; a larger batch's rest goes to the last slot.
    std::vector<Engine::Ref<Engine::GameObject>> positions;
    int notificationCount = 0;
    int cardCount = 0;
    std::function<void()> OnComplete;
    // Counts the batches.
    int batch = 0;

private:
    Engine::Routine ShowCards(std::vector<std::string> questIds);
    // The slot of card i of a batch of n.
    const Engine::Transform* Slot(std::size_t i, std::size_t n) const;
};
