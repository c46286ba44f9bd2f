#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "journal/DrakkarSettings.h"
#include "journal/JournalTabs.h"

class DrakkarPacksController;
class GameController;
class StorageController;
class UIQuestJournalWindow;
class UISailingRewardNotification;
class UISpeedupSailingPopup;
class UIUpdater;

// The sailing subtab: the current drakkar pack's quest condition, its won levels and its number, and one
// action button whose face follows the pack's status: play the next level, send the drakkar, speed its
// voyage up for coins or meet it back.
class UIEnchancement_Sailing : public JournalTabBase {
public:
    static constexpr const char* kLevelLabel = "JournalEnhancement.Sailing.LevelLabel";

    void Init() override;
    // Shows one of the three faces (locked, the pack, no drakkars) and chooses the button.
    void OpenTab() override;
    void CloseTab() override;
    // The button of the saved status (below), written back and uploaded.
    void CheckStatus();
    // Shows that status's button alone and stores the status (saved and uploaded).
    void SwitchStatus(Drakkar::ButtonStatus status);
    void SwitchStatus_DrakkarPack(Drakkar::ButtonStatus status);
    bool IsConditionsOK() const;
    // Shows the content when the drakkars are unlocked, else the locked face; false when locked.
    bool CheckTabUnlocked();
    void SetTab_Unlocked();
    void SetTab_Locked();
    void ShowQuestCondition();
    void Show_ConditionsBubblesLevels();
    void Show_Level();
    // The voyage's countdown, every frame; at the end the drakkar waits to be met.
    void StartSpeedupTimer();
    void StopSpeedupTimer();
    // "hh:mm:ss", the hours in full (25 h reads "25:00:00"); a negative duration reads as none.
    static std::string SecondsToText(int seconds);

    void OnButtonClick_SailingSubtab() { SendEvent_OnButtonClickOnTab(); }
    void OnButtonClick_Play();
    void OnButtonClick_Send();
    void OnButtonClick_Speedup() { OpenSpeedupPopup(false); }
    // The speed-up popup with its price, its yes answered here; the enhancement badges follow.
    void OpenSpeedupPopup(bool isFromShopTab);
    void OnButtonClick_Meet();
    // The speed-up popup's Yes, also subscribed by the shop tab: pays and ends the voyage, or opens the bank.
    void Callback_SpeedupYes();

    Engine::Ref<Engine::UI::Slider> BubbleLevelSlider;
    Engine::Ref<Engine::UI::Text> BubbleLevelText;

    Engine::Ref<Engine::GameObject> _objectContent;
    Engine::Ref<Engine::GameObject> _objectLocked;
    Engine::Ref<Engine::GameObject> _objectNoDrakkarsAvailable;
    Engine::Ref<Engine::GameObject> _objectConditionQuests;
    Engine::Ref<Engine::GameObject> _objectConditionQuest_Check;
    Engine::Ref<Engine::UI::Text> _textConditionQuestsDescription;
    Engine::Ref<Engine::UI::Text> _textConditionQuestsTitle;
    Engine::Ref<Engine::UI::Text> _textConditionQuestsTitleOnly;
    Engine::Ref<Engine::GameObject> _objectConditionBubblesLevels;
    Engine::Ref<Engine::GameObject> _objectConditionBubblesLevels_Check;
    Engine::Ref<Engine::UI::Text> _textLevel;
    Engine::Ref<UIUpdater> _uiUpdater;
    Engine::Ref<Engine::UI::Text> _textSpeedupTimer;
    Engine::Ref<Engine::GameObject> _objectButtonPlay;
    Engine::Ref<Engine::GameObject> _objectButtonSendLocked;
    Engine::Ref<Engine::GameObject> _objectButtonSend;
    Engine::Ref<Engine::GameObject> _objectButtonSpeedup;
    Engine::Ref<Engine::GameObject> _objectButtonMeet;
    // The owning enhancement tab.
    Engine::Ref<UIJournal_EnchancementTab> enchancemenJournal;

private:
    void CheckStatus_Play_SendLocked_Send();
    void CheckStatus_Speedup();
    void OnTimerTick();
    void TakeSailingRewardNotification();
    void UpdateEnhancementNotifications();
    void CloseJournal();
    void SendQuestEvent(const char* action, int cost = 0) const;

    std::map<Drakkar::ButtonStatus, Engine::Ref<Engine::GameObject>> _dictButtons;
    std::vector<Engine::Ref<Engine::GameObject>> _buttons;
    StorageController* _storageController = nullptr;
    GameController* _gameController = nullptr;
    DrakkarPacksController* _drakkarPacksController = nullptr;
    Engine::Ref<UIQuestJournalWindow> _questJournalWindow;
    Engine::Ref<UISpeedupSailingPopup> _speedupSailingPopup;
    Engine::Ref<UISailingRewardNotification> _sailingRewardNotification;
    Engine::Subscription _speedupYes = 0;
    // The current pack id the settings lack, logged once.
    int _loggedMissingPack = 0;
};
