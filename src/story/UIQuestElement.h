#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/model/SoftCurrencyType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "journal/JournalTabs.h"
#include "story/Quest.h"
#include "ui/UICurrencyController.h"

// A card of the journal's list spawning: the spawn sound, the card fading in with a bounce, then the image
// fading in as its part grows from nothing, and the spawned sound.
void PlayCardSpawn(Engine::GameObject& card, Engine::UI::Image* image, Engine::Transform* imagePart);

// One task card of the journal: a quest group's current quest with its icon, title, stages, price items
// and build state. Its parts, price items included, are built under it on first need, since a pooled clone
// copies none.
class UIQuestElement : public UIJournalTaskElement {
public:
    using Quest = Assets::Scripts::Quests::Quest;
    using QuestGroup = Assets::Scripts::Quests::QuestGroup;

    static constexpr const char* kIconsFolder = "UI/QuestIcons";
    // Shown for a quest whose picture is missing.
    static constexpr const char* kStandInIcon = "quest_icon_standin";
    // The rune's path after its 0.1 s of appearing, and the coin's.
    static constexpr float kRuneFlightSeconds = 1.0f;
    static constexpr float kCoinFlightSeconds = 0.5f;
    // The done mark shows this long before it pops.
    static constexpr float kDoneMarkDelay = 0.5f;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UIQuestElement>(); }

    void SetQuestGroup(QuestGroup& group);
    // The group's first Available or Building member, set when it changed; then buttons and title.
    void UpdateCurrentQuest();
    void UpdateElement();
    void SetQuest(Quest& quest);
    void UpdateButtons();
    void UpdateTexts();
    // Moves the card to the top of the list; the stages only for a group of more than one quest.
    void UpdateStages();
    // False for a quest with a build duration; otherwise whether it is the group's last open quest.
    bool ShouldHideQuestElement() const override;

    std::map<int, int> Price() const override { return _currencys; }
    int PriceStars() const override { return _quest ? _quest->PriceStars : 0; }
    void StartQuest() override;
    void CompleteQuest() override;
    void PlayFlyingCurrencyRunes(std::function<void()> onComplete) override;
    void PlayFlyingCurrencyCoins(std::function<void()> onComplete) override;
    void PlayStartQuestAnimation(std::function<void()> onCompleted, bool isRunes) override;
    void ShowMinusRune(int runes) override;
    Engine::GameObject* CurrencyWidget() const override {
        return newUiItem ? &newUiItem->gameObject() : nullptr;
    }

    // Faded and scaled in from scale 0, then the price item shows.
    void PlaySpawnAnimation();
    // The done mark; then the card fades and shrinks away and is destroyed. onGone comes once the card has
    // gone, however it went.
    void DestroyItem(std::function<void()> onGone);

    // The buttons: pay in runes, pay in coins (1000 per rune), finish.
    void OnButtonCompleteByRuneClick();
    void OnButtonCompleteByCoinsClick();
    void OnButtonFinishClick();

    bool IsQuestInProgress() const { return _quest && _quest->TimerActive; }
    bool IsQuestWithTimer() const { return _quest && _quest->Duration > 0; }
    int GetQuestFullTime() const { return _quest ? _quest->Duration : 0; }
    int GetSecondsLeft() const { return _quest ? _quest->GetRemainingTime() : 0; }
    // What the coin button asks: 1000 coins per rune of the price, plus the price's coins.
    int CoinsPrice() const;

    Quest* GetQuest() const { return _quest; }
    QuestGroup* Group() const { return _questGroup; }
    // A card on its way out keeps no quest: the story may be read anew before its animation ends.
    void ReleaseQuest() {
        _questGroup = nullptr;
        _quest = nullptr;
    }
    // The price item of that kind; none when the price has no such entry.
    UICurrencyItem* PriceItem(SoftCurrencyType kind) const;

    Engine::Ref<Engine::UI::Image> questImage;
    Engine::Ref<Engine::UI::Text> questTitle;
    Engine::Ref<Engine::GameObject> goTimer;
    Engine::Ref<Engine::GameObject> goStages;
    Engine::Ref<Engine::UI::Slider> stagesSlider;
    Engine::Ref<Engine::UI::Text> stagesTextElement;
    Engine::Ref<Engine::GameObject> buttonPanel;
    Engine::Ref<Engine::GameObject> goFinishZeroQuest;
    Engine::Ref<UICurrencyItem> finishCoinsButton;
    Engine::Ref<UICurrencyItem> coinCompleteButton;
    Engine::Ref<Engine::UI::Image> _doneCircle;
    Engine::Ref<Engine::UI::Image> _done_V;
    Engine::Ref<UIJournal_TasksTab> ParentWindow;
    Engine::Ref<UICurrencyItem> newUiItem;
    // The amount of the price entry prepared last.
    int runesCount = 0;

private:
    void BuildParts();
    void FlyCurrency(SoftCurrencyType kind, std::function<void()> onComplete);

    Quest* _quest = nullptr;
    QuestGroup* _questGroup = nullptr;
    std::map<int, int> _currencys;
    std::map<int, Engine::Ref<UICurrencyItem>> _uiCurrencys;
};
