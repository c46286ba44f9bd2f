/*
 * Builds the chest window for a watched video and books the reward it gives. OpenWindow saves a
 * mark that a reward is pending, takes the reward from the balance asset and passes it to the
 * chests. SaveRewardResult applies that same reward through ApplyBonusesContainers, then clears
 * the mark and saves. The helpers at the top build the chest's template, which BuildTemplate
 * registers and instantiates inside the window.
 */
#include "economy/UIThanxForWatching.h"

#include <string>

#include "analytics/LevelAnalytics.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/model/GameRewardsNames.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/AD_RewardBalance_SO.h"
#include "economy/DailyBonusElement.h"
#include "economy/RewardBonus.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/HudParts.h"
#include "ui/IconsAnimationsController.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

constexpr const char* kOwner = "[x] UIThanxForWatching >> ";
// The journal, which the reward window replaces.
constexpr const char* kJournalWindow = "UIQuestJournalWindow";
// Both sizes are halved into offsets around a centre point: 420 reaches from -210 to 210, and the
// icon's 160 from -80 to 80.
constexpr float kChestSize = 420;
constexpr float kIconSize = 160;
constexpr int kTitleFont = 64;
constexpr int kTapFont = 44;
constexpr int kAmountFont = 56;
constexpr int kWordFont = 36;

// A reward view in the middle of the chest: hidden until the chest opens.
Engine::UI::CanvasGroup* View(Engine::GameObject& chest, const std::string& name, const std::string& sprite) {
    Engine::GameObject* view = Child(chest, name, {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {-kIconSize / 2, -kIconSize / 2}, {kIconSize / 2, kIconSize / 2});
    Picture(*view, sprite);
    auto* group = view->AddComponent<Engine::UI::CanvasGroup>();
    // Alpha 0 hides the view while its object stays active, so showing it is a matter of the
    // group's alpha.
    group->SetAlpha(0);
    return group;
}

Engine::UI::Text* Amount(Engine::GameObject& view) {
    Engine::UI::Text* label = PopupTemplates::Style(*PopupTemplates::AddLabel(view, "Amount"), kAmountFont);
    // The label hangs from the view's bottom edge and reaches 60 past each side: under a 160 wide
    // view it is 280 wide and 80 high.
    PopupTemplates::Place(label->transform(), {0, 0}, {1, 0}, {-60, -80}, {60, 0});
    return label;
}

// The chest: closed, opening, and the four reward views by position.
void BuildChest(Engine::GameObject& root) {
    PopupTemplates::Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kChestSize / 2, -kChestSize / 2},
                          {kChestSize / 2, kChestSize / 2});
    auto* chest = root.AddComponent<RewardBonus>();
    chest->tr = &root;
    chest->_goChest = Child(root, "Chest", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Picture(*chest->_goChest, "RewardBonus_Chest");
    // The opening picture is a second object over the same area, switched off below so that the
    // closed chest alone shows at first.
    chest->_animChest = Child(root, "ChestOpen", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Picture(*chest->_animChest, "RewardBonus_ChestOpen");
    chest->_animChest->SetActive(false);
    chest->_goItems.emplace_back(View(root, "Hearts", HudParts::kHeartsIcon));
    Engine::UI::CanvasGroup* endless = View(root, "EndlessHearts", HudParts::kHeartsIcon);
    chest->endlessHearts = Amount(endless->gameObject());
    Engine::UI::CanvasGroup* coins = View(root, "Coins", HudParts::kCoinsIcon);
    chest->count = Amount(coins->gameObject());
    Engine::UI::Text* word = PopupTemplates::Style(
        *PopupTemplates::AddLocalizedLabel(coins->gameObject(), "Word", "Hud.Coins"), kWordFont);
    // Starts at -80, where the amount label above it ends, and is 50 high, so the two texts do not
    // overlap.
    PopupTemplates::Place(word->transform(), {0, 0}, {1, 0}, {-60, -130}, {60, -80});
    chest->coinsImage = coins->GetComponent<Engine::UI::Image>();
    Engine::UI::CanvasGroup* booster = View(root, "Booster", GameRewardsNames::BOOSTER_A);
    chest->boosterImage = booster->GetComponent<Engine::UI::Image>();
    // Hearts was added earlier at index 0, so these become 1 endless hearts, 2 coins and 3
    // booster. The views are told apart by position, so this order must stay.
    chest->_goItems.emplace_back(endless);
    chest->_goItems.emplace_back(coins);
    chest->_goItems.emplace_back(booster);
    chest->boosterSprites = {GameRewardsNames::BOOSTER_A, GameRewardsNames::BOOSTER_B,
                             GameRewardsNames::BOOSTER_C};
    chest->_coinPrefab = RewardBonus::FlyerTemplate(GameRewardsNames::COINS);
}

}  // namespace

void UIThanxForWatching::BuildTemplate(Engine::GameObject& root, UIThanxForWatching& window) {
    // Both kinds of hearts share one icon under separate template names, and for the boosters in
    // the loop the reward name is the sprite name as well.
    RegisterFlyer(RewardBonus::FlyerTemplate(GameRewardsNames::COINS), HudParts::kCoinsIcon);
    RegisterFlyer(RewardBonus::FlyerTemplate(GameRewardsNames::HEARTS), HudParts::kHeartsIcon);
    RegisterFlyer(RewardBonus::FlyerTemplate(GameRewardsNames::ENDLESS_HEARTS), HudParts::kHeartsIcon);
    for (const char* booster :
         {GameRewardsNames::BOOSTER_A, GameRewardsNames::BOOSTER_B, GameRewardsNames::BOOSTER_C})
        RegisterFlyer(RewardBonus::FlyerTemplate(booster), booster);
    // Building this window's template again keeps the chest template that is already registered.
    // It has to be there before the Instantiate call further down.
    if (!Engine::Templates::Has(RewardBonus::kTemplateName))
        Engine::Templates::Register(RewardBonus::kTemplateName, BuildChest);

    PopupTemplates::Fill(root.transform());
    PopupTemplates::AddPanel(root, kWindowName);
    // The background takes every tap; the chests listen to it.
    Engine::UI::Button* background =
        PopupTemplates::AddButton(root, window, "Background", [](UIBaseWindow&) {});
    PopupTemplates::Fill(background->transform());
    Engine::UI::Image* catcher = PopupTemplates::AddPanel(background->gameObject(), "Background");
    // The panel gives the button a surface to tap, and alpha 0 keeps that surface unseen.
    catcher->SetColor({1, 1, 1, 0});
    window.BackgroundButton = background;
    Engine::UI::Text* title = PopupTemplates::Style(
        *PopupTemplates::AddLocalizedLabel(root, "Title", "ThanxForWatching.Title"), kTitleFont);
    // The title stands on the line at 70% of the height, 120 high with 40 free on each side. The
    // tap hint below is centred on the 30% line with the same height and margins.
    PopupTemplates::Place(title->transform(), {0, 0.7f}, {1, 0.7f}, {40, 0}, {-40, 120});
    window.root = Child(root, "Root", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The place is a point without size in the middle of the root; the chest brings its own 420
    // square, centred on it.
    Engine::GameObject* place = Child(*window.root, "ChestPlace", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    if (Engine::GameObject* chest =
            Engine::Instantiate(RewardBonus::kTemplateName, &place->transform(), false))
        window.chests.emplace_back(chest->GetComponent<RewardBonus>());
    Engine::UI::Text* tap = PopupTemplates::Style(
        *PopupTemplates::AddLocalizedLabel(root, "TapOnTheChestText", "ThanxForWatching.TapOnTheChest"),
        kTapFont);
    PopupTemplates::Place(tap->transform(), {0, 0.3f}, {1, 0.3f}, {40, -60}, {-40, 60});
    window.TapOnTheChestText = &tap->gameObject();
}

void UIThanxForWatching::OpenWindow(Norvanes::ADS::ClickSender clickSender) {
    _clickSender = clickSender;
    UIGameController* hud = UIGameController::Instance();
    // A missing HUD controller counts as no open journal, and the opening goes on.
    if (UIBaseWindow* journal = hud ? hud->FindWindow(kJournalWindow) : nullptr) journal->CloseWindow();
    UIPopupWindow::OpenWindow();
    isOneClick = false;
    if (TapOnTheChestText) TapOnTheChestText->SetActive(true);
    // The HUD icons pause while this window is open; CloseWindow starts their cycle again.
    if (auto* icons = hud ? hud->IconsAnimationsController() : nullptr) icons->StopAnimationsCycle();
    Core* core = Core::Instance();
    StorageController& storage = *core->StorageController();
    // Saved before the reward is even read, so a game that ends before the chest is opened still
    // knows that one is due. SaveRewardResult clears the mark.
    storage.Progress()->ADS_isShowRewardPopup = true;
    storage.SaveAll();
    AssetBundlesLoader* bundles = core->AssetBundlesLoader();
    const auto balance = bundles && bundles->IsAssetBundleLoaded("settings")
                             ? bundles->Get_AD_RewardBalance("BalanceSettings", "AD_Reward_Balance")
                             : nullptr;
    if (!balance || balance->Containers.empty()) {
        // The reward stays pending: the window opens again at the next island start.
        Engine::Debug::LogError("[ERROR] UIThanxForWatching >> no readable AD_Reward_Balance; closed");
        CloseWindow();
        return;
    }
    // Taken once per opening and stored, so that the chests show the same reward that
    // ApplyBonusesContainers later books.
    _reward = balance->Get_Reward();
    for (const auto& chest : chests)
        if (chest) chest->Init(_reward, this);
}

void UIThanxForWatching::CloseWindow() {
    if (UIGameController* hud = UIGameController::Instance())
        if (auto* icons = hud->IconsAnimationsController()) icons->StartAnimationsCicle();
    _callback = nullptr;
    // The window is destroyed from the completion callback, so this call stays last: code after it
    // could touch a window that no longer exists.
    UIBaseWindow::CloseWindow([] { DestroyIslandWindow<UIThanxForWatching>(); });
}

// Grants the stored reward and returns false for an unknown type, in which case nothing is
// granted.
bool UIThanxForWatching::ApplyBonusesContainers() {
    Core* core = Core::Instance();
    GameController& game = *core->GameController();
    auto* analytics = core->Service<Norvanes::Analytics::LevelAnalytics>();
    const int amount = _reward.amount;
    // Reported before the type is looked up, so an unknown type still counts as a watched video. A
    // sender of NONE sends no such event.
    if (_clickSender != Norvanes::ADS::ClickSender::NONE && analytics)
        analytics->RewardedVideoWatched(_reward.rewardType, amount, ToString(_clickSender));
    // Plain hearts are handled ahead of the table lookup and return at once, so they do not reach
    // the VideoRewardTaken report at the end.
    if (_reward.rewardType == GameRewardsNames::HEARTS) {
        game.AddHearts(amount);
        return true;
    }
    const DailyBonusRewardName* reward = FindDailyBonusReward(_reward.rewardType);
    if (!reward) {
        Engine::Debug::LogError("[ERORR] Unknown rewardType: <" + _reward.rewardType + "> !");
        return false;
    }
    if (reward->kind == RewardType::Coins) {
        game.AddRewardCoinsWithoutUpdateText(amount, "rewarded_video");
    } else if (reward->kind == RewardType::UnlimitedLives) {
        game.UseInfinityLives(amount);
    } else {
        // Each kind other than coins and endless hearts lands here, so a new kind in the table
        // needs its own branch unless it is a booster.
        game.AddBooster(reward->booster, amount);
        Engine::Debug::Log(std::string(kOwner) + "booster " + reward->name + " +" + std::to_string(amount) +
                           ", now " + std::to_string(game.GetBoosterCount(reward->booster)));
    }
    // Sent after the grant, so the game state passed along already includes the reward.
    if (analytics) analytics->VideoRewardTaken(game, reward->kind, amount);
    return true;
}

void UIThanxForWatching::SaveRewardResult() {
    StorageController& storage = *Core::Instance()->StorageController();
    {
        // The grant and the cleared mark share this scope. A save between them would store the
        // reward as granted and still pending, and the next island start would offer it again.
        StorageController::DeferredSave save(storage);
        // An unknown type grants nothing and still goes on to the next line, so the pending mark
        // is cleared in that case too.
        ApplyBonusesContainers();
        storage.Progress()->ADS_isShowRewardPopup = false;
        storage.SaveAll();
    }
    Engine::Debug::Log(std::string(kOwner) + "reward " + _reward.rewardType + " " +
                       std::to_string(_reward.amount) + " saved");
}
