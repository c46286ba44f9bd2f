/*
 * Sets a booster button's count, lock and visible parts from the state of the game. UpdateElement
 * picks between no game, the booster's free level and the saved state, and leaves the last to
 * UpdateDefBooster, which needs Core and its GameController to exist.
 */
#include "bubble/level/UIBoosterElement.h"

#include <string>

#include "core/Core.h"
#include "core/GameController.h"
#include "engine/ui/Text.h"

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void UIBoosterElement::UpdateElement() {
    // Defaults for a button without a game; that branch only lifts the lock and leaves the count
    // at 0.
    isLocked = true;
    count = 0;
    GameController* game = Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
    if (!game) {
        isLocked = false;
        Show(lockMark, false);
        return;
    }
    if (!IsBoosterFreeOnLevel(boosterType, game->GetBubblesLevel())) {
        UpdateDefBooster();
        return;
    }
    count = kEndless;
    isLocked = false;
    Show(lockMark, false);
    Show(boosterButton, true);
    Show(goPlus, false);
    Show(goCounter, true);
    if (countTextElement) {
        countTextElement->SetText("8");
        countTextElement->transform().SetLocalEulerAngles({0, 0, kEndlessAngle});
    }
}

void UIBoosterElement::UpdateDefBooster() {
    const GameController* game = Core::Instance()->GameController();
    count = game->GetBoosterCount(boosterType);
    isLocked = game->IsBoosterLocked(boosterType);
    Show(boosterButton, !isLocked);
    Show(lockMark, isLocked);
    Show(goPlus, count <= 0);
    Show(goCounter, count > 0);
    if (countTextElement) {
        // Undoes the turn of the endless mark, so that the number stands upright after a free
        // level.
        countTextElement->transform().SetLocalEulerAngles({0, 0, 0});
        countTextElement->SetText(std::to_string(count));
    }
}
