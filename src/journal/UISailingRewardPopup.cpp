/*
 * Presents the rewards of the current drakkar pack and pays them out once. Opening fetches the
 * reward list and builds one element for each; the receive button then starts a routine that flies
 * the coins and boosters, and only after the flight are all the rewards granted, the pack advanced
 * and the popup closed. The fetched list is shared by display and payout, while the flight reads
 * the elements on screen. The pack id must stay unchanged until the grants are done, because the
 * analytics and the coin grant name it.
 */
#include "journal/UISailingRewardPopup.h"

#include <algorithm>
#include <utility>

#include "analytics/LevelAnalytics.h"
#include "analytics/QuestAnalytics.h"
#include "analytics/backoffice/Quest_Event.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "events/ChestRewardFlight.h"
#include "events/EventChestGrants.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalTabs.h"
#include "journal/MarketSettings.h"
#include "journal/SouvinirsController.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UIMarketCoinButton.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/RewardPieces.h"
#include "ui/UIGameController.h"
#include "ui/WindowFrame.h"

namespace Norvanes::Journal::Enchancements::Sailing {

namespace {

constexpr const char* kOwner = "[x] UISailingRewardPopup >> ";
constexpr float kHeight = 1100;
// The wait after the third of three rewards when it is a booster, and after any other reward that flies.
constexpr float kLastBoosterWait = 1.2f;
constexpr float kRewardWait = 0.25f;

// Ties a reward's name to the booster granted for it and to the kind reported to analytics.
struct Booster {
    const char* name;
    BoosterType booster;
    RewardType kind;
};
constexpr Booster kBoosters[] = {
    {SailingRewardNames::Booster_NorvanesBolt, BoosterType::NorvanesBolt, RewardType::BoosterNorvanesBolt},
    {SailingRewardNames::Booster_DragonsBreath, BoosterType::DragonsBreath, RewardType::BoosterDragonBreath},
    {SailingRewardNames::Booster_WindFlow, BoosterType::WindFlow, RewardType::BoosterWindFlow},
};

// Null means that the name is no booster, and ApplyReward goes on to the next kind. The pointer
// leads into a constant table and stays valid.
const Booster* BoosterOf(const std::string& name) {
    for (const Booster& booster : kBoosters)
        if (name == booster.name) return &booster;
    return nullptr;
}

bool IsSouvenir(const std::string& name) {
    return std::any_of(std::begin(SailingRewardNames::kSouvenirs), std::end(SailingRewardNames::kSouvenirs),
                       [&](const char* souvenir) { return name == souvenir; });
}

UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

// Reports one paid reward, or nothing when the analytics service is absent. ApplyReward calls it
// for coins and boosters, not for souvenirs or the market.
void RewardAnalytics(const GameController& game, RewardType kind, int amount, int packId) {
    if (auto* analytics = Core::Instance()->Service<Norvanes::Analytics::LevelAnalytics>())
        analytics->DrakkarRewardPaid(game, kind, amount, packId);
}

}  // namespace

void UISailingRewardPopup::BuildTemplate(Engine::GameObject& root, UISailingRewardPopup& popup) {
    UIRewardElement::RegisterTemplate();
    WindowFrame::Frame(root, kWindowName, kHeight);
    WindowFrame::Title(root, "SailingRewardPopup.Title");
    popup._parentForRewardElements =
        Child(root, "Rewards", {0, 0.5f}, {1, 0.5f}, {WindowFrame::kSide, -250}, {-WindowFrame::kSide, 150});
    Engine::UI::Button* receive = PopupTemplates::AddLabelledButton(
        root, popup, "ReceiveReward", "SailingRewardPopup.Receive", [](UIBaseWindow& window) {
            // The cast holds because the button is added to this very popup.
            static_cast<UISailingRewardPopup&>(window).OnButtonClick_ReceiveReward();
        });
    PopupTemplates::Place(receive->transform(), {0.5f, 0}, {0.5f, 0}, {-260, 70}, {260, 210});
    PopupTemplates::DressRow(receive->gameObject());
    popup._parentForRewardTarget = Child(root, "RewardTarget", {0, 0}, {1, 1});
    // The flyers are those of the event chests. They are kept in fields, from which the flight
    // puts its own set together later.
    const ChestRewardFlight::Flyers flyers = EventChestFlyers();
    popup._coinPrefab = flyers.coin;
    popup._boostersPrefabs.assign(flyers.boosters.begin(), flyers.boosters.end());
}

// The controllers and the sprite set are fetched on the first opening and kept. The click flag and
// the elements start afresh each time, and the flag must be down before the button can pay.
void UISailingRewardPopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    Core* core = Core::Instance();
    if (!_souvinirsController) _souvinirsController = core->SouvinirsController();
    if (!_gameController) _gameController = core->GameController();
    if (!_storageController) _storageController = core->StorageController();
    if (!_drakkarPacksController) _drakkarPacksController = core->DrakkarPackController();
    if (!_sprites)
        if (::AssetBundlesLoader* loader = core->AssetBundlesLoader())
            _sprites = loader->GetSettingsAsset<SailingRewardsSprites>("settings", kSpritesPath, kSpritesName,
                                                                       "asset");
    // A missing sprite set is logged and does not stop the opening: the elements are still built
    // and the rewards can still be received.
    if (!_sprites) Engine::Debug::LogError(std::string(kOwner) + "no " + kSpritesName + "; plain pictures");
    // Paired with the call in CloseWindow that passes true.
    SetHudIconsCycle(false);
    _alreadyClicked = false;
    CreateAll();
}

// Removes the elements of an earlier opening, then builds one for each reward in the pack. The
// list is fetched once and kept for the payout, so what is paid is what was fetched here. A reward
// whose element could not be made is missing on screen but stays in the list.
void UISailingRewardPopup::CreateAll() {
    ResetAll();
    _containers = _drakkarPacksController ? _drakkarPacksController->Get_RewardsContainers()
                                          : std::vector<SailingRewardContainer>{};
    for (std::size_t i = 0; i < _containers.size(); ++i) {
        UIRewardElement* element = Create(i, _containers.size());
        if (!element) continue;
        element->gameObject().SetName(Engine::Text::Format("Reward_{0}", static_cast<int>(i)));
        // Init has to come before Show, which picks the face by the reward stored there.
        element->Init(_containers[i], _sprites);
        element->Show();
        _rewardElements.emplace_back(element);
    }
}

// Makes the cell for one place in a row of count. Null, either without a parent or when the cell
// has no reward element, makes CreateAll pass over that place.
UIRewardElement* UISailingRewardPopup::Create(std::size_t index, std::size_t count) {
    if (!_parentForRewardElements) return nullptr;
    Engine::GameObject* made = PlaceEventChestCell(
        _prefabRewardElement, _parentForRewardElements->transform(), index, count, _elementObjects);
    made->transform().SetLocalScale({1, 1, 1});
    return made->GetComponent<UIRewardElement>();
}

// Both lists go together, since the elements are components of the objects destroyed here. The
// fetched rewards are left alone.
void UISailingRewardPopup::ResetAll() {
    for (const auto& object : _elementObjects)
        if (object) Engine::Destroy(*object);
    _elementObjects.clear();
    _rewardElements.clear();
}

void UISailingRewardPopup::OnButtonClick_ReceiveReward() {
    if (_alreadyClicked) return;
    // Raised before the routine starts, so a second press during the flight cannot start a second
    // payout. OpenWindow lowers it again.
    _alreadyClicked = true;
    ReceiveRewardRoutine();
}

void UISailingRewardPopup::ReceiveRewardRoutine() {
    StartRoutine(FlyRewardAnimationsRoutine());
}

// Gathers the coin and booster rewards, waits for their flight and then pays. Souvenirs and the
// market do not fly, yet they are paid with the others, because the payout goes by the fetched
// list and not by this flight.
Engine::Routine UISailingRewardPopup::FlyRewardAnimationsRoutine() {
    std::vector<ChestRewardFlight::Reward> flight;
    for (std::size_t i = 0; i < _rewardElements.size(); ++i) {
        const UIRewardElement* element = _rewardElements[i].Get();
        if (!element) continue;
        const SailingRewardContainer& reward = element->Container();
        const bool coins = reward.RewardType == SailingRewardType::Coins;
        if (!coins && reward.RewardType != SailingRewardType::Booster) continue;
        const UIRewardElementIcon* icon = coins ? element->IconCoins() : element->IconBooster();
        // Holds only for a booster in the last of exactly three places. With coins, a souvenir and
        // a booster, the coins wait 0.25 and the booster 1.2; with two rewards, a booster in
        // second place waits 0.25.
        const bool lastBooster = !coins && _rewardElements.size() == 3 && i == 2;
        // A missing face gives null for picture and text, and the reward still joins the flight.
        flight.push_back({coins ? SailingRewardNames::Coins : reward.Reward, reward.Amount,
                          icon ? (coins ? icon->PriceImage.Get() : icon->ImageReward()) : nullptr,
                          icon ? icon->TextAmount() : nullptr, lastBooster ? kLastBoosterWait : kRewardWait});
    }
    const ChestRewardFlight::Timing timing{.boosterCountTail = 0,
                                           .lastRewardWait = kRewardWait,
                                           .otherRewardWait = kRewardWait,
                                           .punchPlayButtonPoint = false};
    const ChestRewardFlight::Counts counts{.lead = 0.2f, .coinsTail = 0, .hudDelay = 1, .hudTail = 0.5f};
    const ChestRewardFlight::Flyers flyers = EventChestFlyersOf(_coinPrefab, "", _boostersPrefabs);
    // The routine resumes here only when the flight has ended, so the grants come after the
    // animation.
    co_await ChestRewardFlight::Fly(*this, std::move(flight), flyers, _parentForRewardTarget, timing,
                                    _startedTweens, counts);
    CloseRewardList();
}

void UISailingRewardPopup::CloseRewardList() {
    if (!_drakkarPacksController || !_storageController) return;
    // Read before the increment below, so that the log names the pack that was paid and not the
    // next one.
    const int pack = _drakkarPacksController->GetCurrentPackId();
    std::string paid;
    {
        // The grants, the count and the pack's end reach the file together: a kill in between must not
        // meet the drakkar again and pay twice.
        StorageController::DeferredSave save(*_storageController);
        ++_storageController->Progress()->Analytics_DrakkarSentCount;
        // Must come before Set_IncrementCurrentPackId: the grants and their analytics read the
        // current pack id and would otherwise name the following pack.
        paid = ApplyAllRewards();
        _storageController->SaveAll();
        OnRewardWasReceived.Raise();
        _drakkarPacksController->Set_IsAvailable(true);
        _drakkarPacksController->Set_IncrementCurrentPackId();
    }
    Engine::Debug::Log(kOwner + Engine::Text::Format("pack {0} paid:", pack) + paid);
    // Closing comes after the block, when the deferred save has already gone out of scope.
    CloseWindow();
}

// Grants each fetched reward, sends one quest event for the whole pack and returns the text for
// the log. The caller must have checked the pack controller, which is used here directly.
std::string UISailingRewardPopup::ApplyAllRewards() {
    const int pack = _drakkarPacksController->GetCurrentPackId();
    std::string paid;
    const SailingRewardContainer* firstCoins = nullptr;
    for (const SailingRewardContainer& reward : _containers) {
        // The first reward of the coin type supplies the currency of the quest event. Without one,
        // both currency fields are 0.
        if (reward.RewardType == SailingRewardType::Coins && !firstCoins) firstCoins = &reward;
        // A reward with an unknown name is left out of the text, and the loop goes on with the
        // others.
        if (!ApplyReward(reward)) continue;
        const bool named = IsSouvenir(reward.Reward) || reward.Reward == SailingRewardNames::Market_2;
        // The leading space follows the colon of the log line, and commas come between rewards.
        // Coins of 500 and then a souvenir read as the coin name, 500, a comma and the souvenir's
        // name without an amount.
        paid +=
            (paid.empty() ? " " : ", ") + reward.Reward + (named ? "" : " " + std::to_string(reward.Amount));
    }
    namespace BackOffice = Norvanes::Analytics::BackOfficeAnalytics;
    BackOffice::QuestDrakkarContainer quest;
    quest.TaskActionId = BackOffice::QuestTaskActionIDs::PASSED;
    quest.CurrencyType = firstCoins ? 1 : 0;
    quest.CurrencyReceived = firstCoins ? firstCoins->Amount : 0;
    // The pack as a whole is reported as a single reward: pack 4 gives drakkar_reward_4 with an
    // amount of 1.
    quest.Reward_1_Id = Engine::Text::Format("drakkar_reward_{0}", pack);
    quest.Reward_1_Amount = 1;
    Norvanes::Analytics::EventQuestAnalytics_Drakkar(pack, quest);
    return paid;
}

// Chooses the grant by the reward's name, not by its type as the display does. The names are tried
// in order, and one that fits no branch is logged and returns false, with nothing granted.
bool UISailingRewardPopup::ApplyReward(const SailingRewardContainer& reward) {
    const int pack = _drakkarPacksController->GetCurrentPackId();
    const std::string& name = reward.Reward;
    if (name == SailingRewardNames::Coins) {
        _gameController->AddRewardCoins(reward.Amount, Engine::Text::Format("drakkar_reward_{0}", pack));
        RewardAnalytics(*_gameController, RewardType::Coins, reward.Amount, pack);
    } else if (IsSouvenir(name)) {
        UnlockSouvenir(name);
    } else if (const Booster* booster = BoosterOf(name)) {
        _gameController->AddBooster(booster->booster, reward.Amount);
        RewardAnalytics(*_gameController, booster->kind, reward.Amount, pack);
    } else if (name == SailingRewardNames::Market_2) {
        UnlockMarket(name);
    } else {
        Engine::Debug::LogError(Engine::Text::Format("[ERROR] Unknown Rewardname: <{0}> !", name));
        return false;
    }
    return true;
}

void UISailingRewardPopup::UnlockSouvenir(const std::string& id) {
    const ::Souvenirs::SouvenirItem* item =
        _souvinirsController ? _souvinirsController->GetItemById(id) : nullptr;
    if (!item) {
        Engine::Debug::LogError(kOwner + std::string("no souvenir ") + id + "; nothing unlocked");
        return;
    }
    // Only a locked souvenir changes. One that has already moved on keeps its status, so receiving
    // it again does not set it back.
    if (item->Get_Status() != ::Souvenirs::Status::Locked) return;
    _souvinirsController->Set_Status(*item, ::Souvenirs::Status::Unlocked);
    _souvinirsController->Set_IsAvailable(*item, true);
}

void UISailingRewardPopup::UnlockMarket(const std::string& id) {
    if (id != SailingRewardNames::Market_2) return;
    // Markets are counted from 0, so index 1 is the second.
    constexpr int kSecondMarket = 1;
    const auto settings = Markets::Settings();
    const MarketItem* definition = settings ? settings->Item(kSecondMarket) : nullptr;
    // Checked before the progress is touched, so a missing definition leaves no half-made unlock
    // behind.
    if (!definition) {
        Engine::Debug::LogError(kOwner + std::string("no second market in MarketSettings; ") + id +
                                " stays locked");
        return;
    }
    // The time passed on is the present plus the delay between market rewards, so it lies one full
    // delay ahead. The returned record is a reference, used again below to build the market.
    const MarketItem_Data& record =
        Markets::Unlock(*_storageController->Progress(), kSecondMarket,
                        DateTimeUtils::GetCurrentTime() + Constants::DELAY_BETWEEN_MARKET_REWARD);
    _storageController->SaveAll();
    // Comes after the unlock, so that the restarted pickups can find the new market's record.
    Markets::RestartPickups();
    UIGameController* hud = Hud();
    if (hud && hud->journalNotificationsController)
        hud->journalNotificationsController->ShowNotificationByType(NotificationsNames::JournalButton, 100);
    auto* journal = hud ? hud->GetWindow<UIQuestJournalWindow>() : nullptr;
    UIEnchancement_Market* market =
        journal && journal->enchancemenJournal ? journal->enchancemenJournal->MarketSubtab() : nullptr;
    // The unlock is already stored by now; without a HUD, journal or market subtab only this
    // display step is left out.
    if (market) market->BuildMarket(*definition, record);
}

// Removes the elements and sets the HUD icons going again at once, then destroys the popup when
// the close has ended. That callback captures nothing, so it does not depend on this object.
void UISailingRewardPopup::CloseWindow() {
    ResetAll();
    SetHudIconsCycle(true);
    UIBaseWindow::CloseWindow([] { DestroyIslandWindow<UISailingRewardPopup>(); });
}

}  // namespace Norvanes::Journal::Enchancements::Sailing
