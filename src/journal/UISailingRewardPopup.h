#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "journal/DrakkarSettings.h"
#include "journal/SailingRewardsSprites.h"
#include "journal/UIRewardElement.h"
#include "ui/UIPopupWindow.h"

class DrakkarPacksController;
class GameController;
class StorageController;
namespace Souvenirs {
class SouvinirsController;
}

namespace Norvanes::Journal::Enchancements::Sailing {

// The met drakkar's rewards: the current pack's rewards side by side; "ReceiveReward" lets the coins and
// boosters fly to the island HUD, then grants every reward by its name, reports it and finishes the pack,
// all in one save, and closes.
class UISailingRewardPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UISailingRewardPopup";
    static constexpr const char* kSpritesPath = "Drakkar";
    static constexpr const char* kSpritesName = "SailingRewardsSprites";
    using PopupHandler = Engine::Event<>;

    static void BuildTemplate(Engine::GameObject& root, UISailingRewardPopup& popup);

    using UIPopupWindow::OpenWindow;
    void OpenWindow() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    // A reward keeps the back key: it is never closed by it.
    BackKey OnBackKey() override { return BackKey::Taken; }

    // The button: the first press of an opening starts the flight.
    void OnButtonClick_ReceiveReward();
    // The flight without that guard.
    void ReceiveRewardRoutine();
    // The grant, once the flight has ended.
    void CloseRewardList();
    // Grants every reward of the current pack and sends the "Passed" quest event; returns the rewards paid,
    // for the log.
    std::string ApplyAllRewards();
    // Grants one reward by its name; false, logged, for an unknown name.
    bool ApplyReward(const SailingRewardContainer& reward);
    void UnlockSouvenir(const std::string& id);
    void UnlockMarket(const std::string& id);

    const std::vector<Engine::Ref<UIRewardElement>>& RewardElements() const { return _rewardElements; }

    // Raised once the rewards were granted.
    PopupHandler OnRewardWasReceived;

    Engine::Ref<Engine::GameObject> _parentForRewardElements;
    Engine::Ref<Engine::GameObject> _parentForRewardTarget;
    std::string _prefabRewardElement = UIRewardElement::kTemplateName;
    std::string _coinPrefab;
    // NorvanesBolt, DragonsBreath, WindFlow.
    std::vector<std::string> _boostersPrefabs;

private:
    void CreateAll();
    UIRewardElement* Create(std::size_t index, std::size_t count);
    void ResetAll();
    Engine::Routine FlyRewardAnimationsRoutine();

    std::vector<Engine::Ref<UIRewardElement>> _rewardElements;
    std::vector<Engine::Ref<Engine::GameObject>> _elementObjects;
    std::vector<SailingRewardContainer> _containers;
    std::vector<Engine::Tween> _startedTweens;
    std::shared_ptr<const SailingRewardsSprites> _sprites;
    ::Souvenirs::SouvinirsController* _souvinirsController = nullptr;
    GameController* _gameController = nullptr;
    StorageController* _storageController = nullptr;
    DrakkarPacksController* _drakkarPacksController = nullptr;
    bool _alreadyClicked = false;
};

}  // namespace Norvanes::Journal::Enchancements::Sailing

using Norvanes::Journal::Enchancements::Sailing::UISailingRewardPopup;
