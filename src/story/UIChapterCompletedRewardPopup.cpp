/*
 * Runs the coins popup with a gift taken from the pack of a finished day. The opener sets chapter
 * and day before OpenWindow, which finds the gift, keeps it in _gift and passes its value on as
 * Coins. Grant later takes the gift out, applies it and answers the opener. Both _gift and
 * _callback are emptied as they are used, so neither is used twice for one opening.
 */
#include "story/UIChapterCompletedRewardPopup.h"

#include <utility>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelAnalytics.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "story/AllGiftsPacks.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

constexpr const char* kOwner = "[x] UIChapterCompletedRewardPopup >> ";

void SendStep(const char* postfix) {
    Norvanes::Analytics::AnalyticsController* analytics = Core::Instance()->AnalyticsController();
    if (analytics && analytics->BackOffice())
        analytics->BackOffice()->Tutorial_V2()->SendEvent(UIChapterCompletedRewardPopup::kStep, "", postfix);
}

// Null without a HUD; the callers then skip the top elements.
UIElementBaseAnimation* TopElements() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    return hud ? hud->topElementsAnimation.Get() : nullptr;
}

}  // namespace

void UIChapterCompletedRewardPopup::BuildTemplate(Engine::GameObject& root,
                                                  UIChapterCompletedRewardPopup& popup) {
    UICoinsRewardPopup::BuildTemplate(root, popup);
    if (auto* panel = root.GetComponent<Engine::UI::Image>()) panel->SetSprite(kWindowName);
    for (auto* label : root.GetComponentsInChildren<LocalizedLabel>(true))
        if (label->key == "CoinsRewardPopup.Title") {
            // The base template has already set its own title, so the key is swapped and the label
            // refreshed to take the chapter's text.
            label->key = "ChapterRewardPopup.Title";
            label->OnLanguageSwitch();
        }
}

// "Forest" and "Day2" give "ForestDay2Reward".
std::string UIChapterCompletedRewardPopup::PackName(const std::string& chapter, const std::string& day) {
    return chapter + day + "Reward";
}

GiftsPack* UIChapterCompletedRewardPopup::GetGiftsPack() {
    // A failed search is remembered too, so the same name isn't searched again. The first call
    // does search, because a pack name ends in "Reward" and can't equal the empty _lookedUp.
    if (const std::string name = PackName(chapter, day); name != _lookedUp) {
        _lookedUp = name;
        _giftsPack = dynamic_cast<GiftsPack*>(AllGiftsPacks::Game().GetPack(name));
    }
    return _giftsPack;
}

void UIChapterCompletedRewardPopup::OpenWindow() {
    GiftsPack* pack = GetGiftsPack();
    _gift = pack ? pack->GetGift(0) : nullptr;
    if (!_gift) {
        Engine::Debug::LogError(std::string(kOwner) + "no gift in the pack " + PackName(chapter, day) +
                                "; nothing to open");
        // The callback is emptied before it runs, so one stored during the call is not wiped
        // afterwards.
        if (auto callback = std::exchange(_callback, nullptr))
            callback(PopupCallbackParameters{PopupCallbackType::Accepted, {}});
        return;
    }
    // Set before the base opens, so the amount is already there when the base code runs.
    Coins = _gift->Value();
    UICoinsRewardPopup::OpenWindow();
    if (UIElementBaseAnimation* top = TopElements()) top->ShowElement(UIAnimationMode::Default);
    SendStep("_start");
}

void UIChapterCompletedRewardPopup::Apply() {
    // A press while the sequence runs is ignored, and "_reward" is not reported again.
    if (IsSequenceRunning()) return;
    UICoinsRewardPopup::Apply();
    SendStep("_reward");
}

void UIChapterCompletedRewardPopup::CloseWindow() {
    // A repeated close stops here and doesn't hide the top elements a second time.
    if (IsWindowCompletelyClosed()) return;
    if (UIElementBaseAnimation* top = TopElements()) top->HideElement(UIAnimationMode::Default);
    UICoinsRewardPopup::CloseWindow();
}

void UIChapterCompletedRewardPopup::Grant() {
    // Taking the gift out first makes a second call return at once, even one made from within the
    // callback.
    GiftNode* gift = std::exchange(_gift, nullptr);
    if (!gift) return;
    Core* core = Core::Instance();
    {
        // The gift and the node it finishes reach the file together: a kill between never grants twice.
        StorageController* storage = core->StorageController();
        // The guard lasts to the end of the block, so the gift, the callback's changes and SaveAll
        // all fall within it; moving the callback out would split them.
        const StorageController::DeferredSave save(*storage);
        gift->ApplyGift();
        Engine::Debug::Log(std::string(kOwner) + PackName(chapter, day) + ": " +
                           std::to_string(gift->Value()) + " coins");
        if (auto callback = std::exchange(_callback, nullptr))
            callback(PopupCallbackParameters{PopupCallbackType::Accepted, {}});
        storage->SaveAll();
    }
    // Reported after the block, once the gift is applied and the save requested.
    if (auto* analytics = core->Service<Norvanes::Analytics::LevelAnalytics>())
        analytics->DayChestRewarded(*core->GameController(), gift->Value());
    SendStep("_finish");
}

void UIChapterCompletedRewardPopup::DestroyWindow() {
    DestroyIslandWindow<UIChapterCompletedRewardPopup>();
}
