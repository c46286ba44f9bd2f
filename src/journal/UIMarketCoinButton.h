#pragma once

#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class StorageController;
class UIEnchancement_Market;
class UIJournalNotificationsController;
class UIQuestJournalWindow;
struct MarketItem_Data;
struct MarketSettings;

// A market's coin pickup on the island HUD, pinned over the market's building: it shows while the market's
// daily coins are due and nothing blocks them, and pays them when tapped, sharing the market card's record.
class UIMarketCoinButton : public Engine::Component {
public:
    static constexpr double kCheckPeriod = 0.25;
    static constexpr double kTextSeconds = 1.6;

    // The pickup of market `marketId` under `parent`, named "MarketCoin_<id + 1>", hidden.
    static UIMarketCoinButton* Build(Engine::Transform& parent, int marketId);

    // Takes the settings, the journal with its market subtab and the badges, and binds this market's record
    // when there is one; in full on every call.
    void Init();
    // Starts the show check on the island root, every 0.25 s from now; a check already running is replaced.
    void CheckShow();
    // Ends the show check and the pickup's own routines.
    void StopCheck();
    void OnButtonClick_Get();
    // No tap taken yet, the coins due, the journal closed or closing and no market being built.
    bool IsCanClick() const;
    bool IsShown() const { return canvasGroup && canvasGroup->alpha() == 1.0f; }
    void PinToWorldCoordinates();
    void StartGetCoins();

    int MarketId = 0;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::GameObject> _rectCanvasLocation;
    Engine::Ref<Engine::GameObject> _rectThis;
    std::optional<Engine::Vector3> _positionOfWorldObject;
    Engine::Ref<Engine::GameObject> _coinObject;
    Engine::Ref<Engine::UI::CanvasGroup> _textGroup;
    Engine::Ref<Engine::UI::Text> _coinsCountValue;
    Engine::Vector3 _viewportPosition;
    Engine::Vector2 _worldObject_ScreenPosition;
    bool alreadyClick = false;
    bool isTextAnimNow = false;

protected:
    void LateUpdate() override { PinToWorldCoordinates(); }

private:
    static Engine::Routine Checking(Engine::Ref<UIMarketCoinButton> self);
    static Engine::Routine EndText(Engine::Ref<UIMarketCoinButton> self);
    void Check();
    void SetShown(bool shown);
    MarketItem_Data* Record() const;

    bool _isWasInited = false;
    std::shared_ptr<const MarketSettings> _MS;
    StorageController* _storageController = nullptr;
    Engine::Ref<UIJournalNotificationsController> _journalNotificationsController;
    Engine::Ref<UIQuestJournalWindow> _journal;
    Engine::Ref<UIEnchancement_Market> _marketTab;
    // The check's host, the island root, and its routine.
    Engine::Ref<Engine::Component> _checkHost;
    std::optional<Engine::RoutineHandle> _check;
};

namespace Markets {

// Every pickup's check stopped, its Init run and its check started again: after an unlock and each time the
// island shows.
void RestartPickups();

}  // namespace Markets
