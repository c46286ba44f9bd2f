#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "journal/MarketSettings.h"

class StorageController;
class UIEnchancement_Market;
class UIJournal_EnchancementTab;
class UIUpdater;
struct MarketItem_Data;

// A market's card in the market subtab: its title, picture, level and daily coins, the won levels on its
// slider, and its buttons: Play or Upgrade while it grows, the max-level mark once completed, and beside
// them Get while the coins are due, else the time left.
class UIMarketElement : public Engine::Component {
public:
    static constexpr const char* kTemplate = "MarketCard";
    static constexpr const char* kSliderText = "{0}/{1}";

    void Init(UIJournal_EnchancementTab* enchancementTab, UIEnchancement_Market* market);
    void SetData(int id, const std::string& cardName, int marketLevel, int currentBubbleLevel,
                 int maxBubbleLevel, const std::string& sprite, int coins);
    void CheckButtons();
    void SetSlider();
    void HideAllButtons();
    void ClickOnPlayButton();
    void ClickOnGetButton();
    void ClickOnUpgradeButton();
    // The time left, every frame; once the coins are due, Get shows.
    void StartSpeedupTimer();
    void StopSpeedupTimer();
    void UpdateTimer();

    int Id() const { return _id; }
    int MarketLevel() const { return _marketLevel; }

    // Raised by an upgrade with the definition and the record, once saved.
    Engine::Event<const MarketItem&, const MarketItem_Data&> OnUpgradeButtonClick;

    Engine::Ref<Engine::UI::Text> _cardNameText;
    Engine::Ref<Engine::UI::Slider> _slider;
    Engine::Ref<Engine::UI::Text> _slideStage;
    Engine::Ref<Engine::UI::Image> _marketImage;
    Engine::Ref<Engine::UI::Text> _marketLevelText;
    Engine::Ref<Engine::UI::Text> _timerText;
    Engine::Ref<Engine::UI::Text> _coinsCountText;
    Engine::Ref<Engine::GameObject> _playButtonObject;
    Engine::Ref<Engine::GameObject> _TimeButtonObject;
    Engine::Ref<Engine::GameObject> _GetButtonObject;
    Engine::Ref<Engine::GameObject> _UpgradeButtonObject;
    Engine::Ref<UIUpdater> _uiUpdater;
    Engine::Ref<Engine::GameObject> _MaxLevelTextObject;

private:
    // The record of this card's market; none once it went (a save from elsewhere).
    MarketItem_Data* Record() const;
    void CloseJournal();

    int _id = 0;
    int _marketLevel = 0;
    int _maxMarketLevel = 0;
    int _currentBubbleLevel = 0;
    int _maxBubbleLevel = 0;
    int _coins = 0;
    MarketItem _marketItem;
    StorageController* _storageController = nullptr;
    Engine::Ref<UIJournal_EnchancementTab> _enchancementTab;
    Engine::Ref<UIEnchancement_Market> _encharmentMarket;
};
