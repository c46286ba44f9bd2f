/*
 * Walks through a video reward one stage at a time, polled once per frame. A stage whose object is
 * not ready yet returns false and is tried again on the next call; a stage that acts moves stage_
 * on, so one call does at most one stage. The last two stages both look the reward window up
 * afresh through RewardWindow.
 */
#include "app/VideoAutoplay.h"

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "economy/UIAdvertismentButton.h"
#include "economy/UIThanxForWatching.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIGameController.h"

namespace Game {

namespace {

// Null stands for no HUD, no such window and a hidden one alike.
UIThanxForWatching* RewardWindow() {
    UIGameController* hud = UIGameController::Instance();
    auto* window =
        hud ? dynamic_cast<UIThanxForWatching*>(hud->FindWindow(UIThanxForWatching::kWindowName)) : nullptr;
    return window && window->IsWindowVisible() ? window : nullptr;
}

}  // namespace

bool VideoAutoplay::Step(float dt) {
    // The limit covers all stages together: with dt 0.5, call 120 reaches 60 and goes on, call 121
    // gives up.
    if ((waited_ += dt) > kGiveUpSeconds) {
        Engine::Debug::LogError("[x] norvanes >> --autoplay=video: no video came to an end");
        return true;
    }
    switch (stage_) {
        case Stage::Unlock: {
            ProgressData* progress = Core::Instance()->StorageController()->Progress();
            progress->ADS_isCanShow = true;
            progress->ADS_TimeToNextWatchReady = 0;
            Engine::Debug::Log("[x] norvanes >> videos unlocked");
            stage_ = Stage::Press;
            return false;
        }
        case Stage::Press: {
            auto* button = Engine::FindObjectOfType<UIAdvertismentButton>(true);
            if (!button || !button->gameObject().activeInHierarchy()) return false;
            Engine::Debug::Log("[x] norvanes >> pressing the video button");
            if (auto* press = button->GetComponent<Engine::UI::Button>()) press->onClick().Raise();
            stage_ = Stage::Chest;
            return false;
        }
        case Stage::Chest: {
            UIThanxForWatching* window = RewardWindow();
            if (!window || !window->IsWindowCompletelyOpen() || !window->BackgroundButton) return false;
            Engine::Debug::Log("[x] norvanes >> tapping the chest");
            window->BackgroundButton->onClick().Raise();
            stage_ = Stage::Close;
            return false;
        }
        case Stage::Close:
            // A window that still exists but is hidden counts as closed.
            return RewardWindow() == nullptr;
    }
    return true;
}

}  // namespace Game
