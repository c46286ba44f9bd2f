/*
 * Runs a daily bonus calendar of five-day packs. OpenWindow loads the balance and asks for the
 * time, FillRows turns the answer into a pack and day and paints both rows, and the claim goes
 * through an optional reveal and the card's animation to ApplyReward, which grants, saves and
 * closes. The position and its flags live in ProgressData; _filledAt carries the time the rows
 * were decided on to the claim, which is refused without it. DailyBonusButton polls the same save
 * to show the way in on the island.
 */
#include "economy/UIDailyBonusNewPopup.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelAnalytics.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/model/GameRewardsNames.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/DailyBonusBalance_SO.h"
#include "economy/DailyBonusElement.h"
#include "economy/WorldPin.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/tween/Tween.h"
#include "online/Server.h"
#include "online/UIConnectionLostPopup.h"
#include "store/UIBankLoadingWindow.h"
#include "ui/HudParts.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

constexpr const char* kOwner = "[x] UIDailyBonusNewPopup >> ";

// Counts full spans of SECONDS_IN_DAY, not calendar days: two stamps two hours apart give 0 even
// across midnight. The subtraction is done in long long so that distant stamps cannot overflow,
// and its sign is dropped, so a time before the saved one counts as distance too.
int WholeDaysBetween(int timestamp, int savedTime) {
    return static_cast<int>(std::llabs(static_cast<long long>(timestamp) - savedTime) /
                            UIDailyBonusNewPopup::SECONDS_IN_DAY);
}

ProgressData& Progress() {
    return *Core::Instance()->StorageController()->Progress();
}

// A saved pack or day outside 1..5 is read as 1, logged.
int Sanitized(int& value, const char* field) {
    if (value < 1 || value > UIDailyBonusNewPopup::MAX_DAY_ID) {
        Engine::Debug::LogError(std::string("[ERROR] UIDailyBonusNewPopup >> ") + field + " " +
                                std::to_string(value) + " is outside 1 to 5; read as 1");
        // Written through the reference, so the progress itself is corrected and later reads, such
        // as the day used as an index, are in range.
        value = 1;
    }
    return value;
}

// The window's layout, in canvas units.
constexpr float kWidth = 980;
constexpr float kHeight = 1300;
constexpr float kSide = 40;
constexpr float kCardWidth = 172;
// What the five cards leave over, shared by four gaps: (980 - 80 - 860) / 4 = 10.
constexpr float kCardGap = (kWidth - 2 * kSide - 5 * kCardWidth) / 4;
constexpr float kCardHeight = 300;
// Measured down from the window's top: the upper cards take 170 to 470, the caption 490 to 570 and
// the lower cards 580 to 880. A change to one of these, or to kCardHeight, moves into its
// neighbours.
constexpr float kTopRow = 170;
constexpr float kCaption = 490;
constexpr float kBottomRow = 580;
constexpr int kTitleFont = 64;
constexpr int kCaptionFont = 40;
constexpr int kCardFont = 40;
constexpr int kDayFont = 34;
constexpr int kWordFont = 28;

// The flyers' templates by reward name.
std::string FlyerTemplate(const std::string& reward) {
    // Both the registration in BuildTemplate and the names put into the cards come from here, so
    // they always match.
    return "DailyBonusFlyer_" + reward;
}

Engine::UI::Text* Label(Engine::GameObject& parent, const std::string& name, int font) {
    Engine::UI::Text* label = PopupTemplates::Style(*PopupTemplates::AddLabel(parent, name), font);
    PopupTemplates::Fill(label->transform());
    return label;
}

// The day's word and, beside it, the label its number goes into.
Engine::UI::Text* DayNumber(Engine::GameObject& band) {
    // The word ends and the number begins at 64 percent of the band, aligned towards each other
    // with 4 units of space on either side.
    Engine::UI::Text* word =
        PopupTemplates::Style(*PopupTemplates::AddLocalizedLabel(band, "Word", "DailyBonusPopup.Day"),
                              kDayFont, Engine::UI::TextAnchor::MiddleRight);
    PopupTemplates::Place(word->transform(), {0, 0}, {0.64f, 1}, {0, 0}, {-4, 0});
    Engine::UI::Text* number = PopupTemplates::Style(*PopupTemplates::AddLabel(band, "Number"), kDayFont,
                                                     Engine::UI::TextAnchor::MiddleLeft);
    PopupTemplates::Place(number->transform(), {0.64f, 0}, {1, 1}, {4, 0}, {0, 0});
    return number;
}

// A reward's icon over the word for what its amount counts (none for the minutes of endless hearts).
Engine::GameObject* Icon(Engine::GameObject& panel, const std::string& name, const std::string& sprite,
                         const std::string& word) {
    // A 90-unit square hung 8 units below the panel's top edge.
    Engine::GameObject* icon = Child(panel, name, {0.5f, 1}, {0.5f, 1}, {-45, -98}, {45, -8});
    Picture(*icon, sprite);
    if (!word.empty()) {
        Engine::UI::Text* caption =
            PopupTemplates::Style(*PopupTemplates::AddLocalizedLabel(*icon, "Word", word), kWordFont);
        PopupTemplates::Place(caption->transform(), {0.5f, 0}, {0.5f, 0}, {-78, -42}, {78, -2});
    }
    return icon;
}

// One day's card: the frame, the day band, the reward, the check, the lock over all and the shine behind.
DailyBonusElement* AddCard(Engine::GameObject& row, int index, float top) {
    // Card 0 starts at 40, card 1 at 222 and card 4 at 768, so the last one ends at 940, which
    // leaves the same 40 units on the right.
    const float left = kSide + static_cast<float>(index) * (kCardWidth + kCardGap);
    Engine::GameObject* card = Child(row, "Day" + std::to_string(index + 1), {0, 1}, {0, 1},
                                     {left, -top - kCardHeight}, {left + kCardWidth, -top});
    auto* element = card->AddComponent<DailyBonusElement>();
    element->_spriteFrameBlue = "DailyBonus_FrameBlue";
    element->_spriteFrameGold = "DailyBonus_FrameGold";
    element->_spriteLabelBlue = "DailyBonus_LabelBlue";
    element->_spriteLabelGold = "DailyBonus_LabelGold";
    element->_spriteBooster_A = GameRewardsNames::BOOSTER_A;
    element->_spriteBooster_B = GameRewardsNames::BOOSTER_B;
    element->_spriteBooster_C = GameRewardsNames::BOOSTER_C;
    element->_coinAnimationPrefab = FlyerTemplate(GameRewardsNames::COINS);
    element->_heartAnimationPrefab = FlyerTemplate(GameRewardsNames::ENDLESS_HEARTS);
    for (const char* booster :
         {GameRewardsNames::BOOSTER_A, GameRewardsNames::BOOSTER_B, GameRewardsNames::BOOSTER_C})
        element->_boosterAnimationPrefabs.push_back(FlyerTemplate(booster));

    // The order in which the children are made is their drawing order: the shine comes first, to
    // lie behind the frame with a 14-unit rim showing, and the lock last, to cover everything.
    element->_shine = Child(*card, "Shine", {0, 0}, {1, 1}, {-14, -14}, {14, 14});
    Picture(*element->_shine, "DailyBonus_Shine");
    element->_shine->SetActive(false);
    Engine::GameObject* frame = Child(*card, "Frame", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    element->_giftFrame = Picture(*frame, element->_spriteFrameBlue);
    Engine::GameObject* band = Child(*card, "DayLabel", {0, 1}, {1, 1}, {8, -72}, {-8, -8});
    element->_dayLabel = Picture(*band, element->_spriteLabelBlue);
    element->_textDayNumbers.push_back(DayNumber(*band));

    element->_rewardPanel = Child(*card, "Reward", {0, 0}, {1, 1}, {8, 8}, {-8, -80});
    element->_coins = Icon(*element->_rewardPanel, "Coins", HudParts::kCoinsIcon, "Hud.Coins");
    element->_heart = Icon(*element->_rewardPanel, "Heart", HudParts::kHeartsIcon, "");
    element->_booster =
        Icon(*element->_rewardPanel, "Booster", GameRewardsNames::BOOSTER_A, "DailyBonusPopup.Booster")
            ->GetComponent<Engine::UI::Image>();
    Engine::GameObject* count = Child(*element->_rewardPanel, "Count", {0, 0}, {1, 0}, {0, 0}, {0, 70});

    element->_textCount = Label(*count, "Text", kCardFont);
    element->_rewardPanel->SetActive(false);

    element->_check = Child(*card, "Check", {1, 1}, {1, 1}, {-60, -150}, {0, -90});
    Picture(*element->_check, "DailyBonus_Check");
    element->_check->SetActive(false);
    element->_lockFrame = Child(*card, "Lock", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Picture(*element->_lockFrame, "DailyBonus_Lock");
    Engine::GameObject* lockNumber =
        Child(*element->_lockFrame, "DayLabel", {0, 1}, {1, 1}, {8, -72}, {-8, -8});
    // The lock covers the card's own band, so it carries a second day label. Both go into the same
    // list, so that the number can be written to each.
    element->_textDayNumbers.push_back(DayNumber(*lockNumber));
    element->_lockFrame->SetActive(false);
    return element;
}

// Moves on one day: day 3 becomes 4, day 5 becomes day 1 of the next pack, and the last pack is
// followed by pack 1.
void Advance(ProgressData& progress) {
    if (++progress.daysBonus_CurrentDayId <= UIDailyBonusNewPopup::MAX_DAY_ID) return;
    progress.daysBonus_CurrentDayId = 1;
    if (++progress.daysBonus_CurrentPackId > UIDailyBonusNewPopup::MAX_PACK_ID)
        progress.daysBonus_CurrentPackId = 1;
}

}  // namespace

// Registers the flyers the cards name, then builds the window. The contents hang under Base, not
// directly under the root, so that StartRewardSequence can fade them all through one canvas group
// while the root's panel stays.
void UIDailyBonusNewPopup::BuildTemplate(Engine::GameObject& root, UIDailyBonusNewPopup& popup) {
    RegisterFlyer(FlyerTemplate(GameRewardsNames::COINS), HudParts::kCoinsIcon);
    RegisterFlyer(FlyerTemplate(GameRewardsNames::ENDLESS_HEARTS), HudParts::kHeartsIcon);
    for (const char* booster :
         {GameRewardsNames::BOOSTER_A, GameRewardsNames::BOOSTER_B, GameRewardsNames::BOOSTER_C})
        RegisterFlyer(FlyerTemplate(booster), booster);
    PopupTemplates::Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kWidth / 2, -kHeight / 2},
                          {kWidth / 2, kHeight / 2});
    PopupTemplates::AddPanel(root, kWindowName);
    Engine::GameObject* base = Child(root, "Base", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    popup._baseCanvasGroup = base->AddComponent<Engine::UI::CanvasGroup>();

    Engine::UI::Text* title = PopupTemplates::Style(
        *PopupTemplates::AddLocalizedLabel(*base, "Title", "DailyBonusPopup.Title"), kTitleFont);
    PopupTemplates::Place(title->transform(), {0, 1}, {1, 1}, {kSide, -150}, {-kSide, -30});
    Engine::GameObject* top = Child(*base, "TopRow", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Engine::GameObject* bottom = Child(*base, "BottomRow", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Element i of either row stands for day i + 1; FillRows and StartRewardSequence rely on that
    // order.
    for (int i = 0; i < MAX_DAY_ID; ++i) {
        popup._topElements.emplace_back(AddCard(*top, i, kTopRow));
        popup._bottomElements.emplace_back(AddCard(*bottom, i, kBottomRow));
    }
    popup._nextPackText = PopupTemplates::Style(
        *PopupTemplates::AddLocalizedLabel(*base, "NextPack", "DailyBonusPopup.NextPack"), kCaptionFont);
    PopupTemplates::Place(popup._nextPackText->transform(), {0, 1}, {1, 1}, {kSide, -kCaption - 80},
                          {-kSide, -kCaption});

    Engine::UI::Button* claim = PopupTemplates::AddLabelledButton(
        *base, popup, "GetReward", "DailyBonusPopup.GetReward",
        [](UIBaseWindow& window) { static_cast<UIDailyBonusNewPopup&>(window).OnButtonClick_GetReward(); });
    PopupTemplates::Place(claim->transform(), {0.5f, 0}, {0.5f, 0}, {-260, 170}, {260, 300});
    PopupTemplates::DressRow(claim->gameObject());
    popup._buttonGetReward = &claim->gameObject();
    // Shown by FillRows once the time is known and a reward is due.
    popup._buttonGetReward->SetActive(false);
    Engine::UI::Button* close = PopupTemplates::AddCloseButton(*base, popup, [](UIBaseWindow& window) {
        static_cast<UIDailyBonusNewPopup&>(window).OnButtonClick_Close();
    });
    PopupTemplates::Place(close->transform(), {0.5f, 0}, {0.5f, 0}, {-200, 40}, {200, 140});
    PopupTemplates::DressRow(close->gameObject());
    popup._closeButton = &close->gameObject();
}

int UIDailyBonusNewPopup::GetDeltaDays(int timestamp) {
    return WholeDaysBetween(timestamp, Progress().dayBonus_LastSavedDay);
}

int UIDailyBonusNewPopup::GetDelta_AutoShowedDays(int timestamp) {
    return WholeDaysBetween(timestamp, Progress().dayBonus_AutoShowed_LastSavedTime);
}

void UIDailyBonusNewPopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    isRewardOpening = false;
    // Forgets the time of an earlier opening, so nothing can be claimed until a new answer has
    // arrived.
    _filledAt.reset();
    Core* core = Core::Instance();
    _storageController = core->StorageController();
    _gameController = core->GameController();
    UIGameController* hud = UIGameController::Instance();
    _uiLoadingWindow = hud ? hud->GetWindow<UIBankLoadingWindow>() : nullptr;
    if (_buttonGetReward) _buttonGetReward->SetActive(false);
    AssetBundlesLoader* bundles = core->AssetBundlesLoader();
    // The balance is asked for only when its bundle is loaded. Without it there are no rewards to
    // show, and the window closes before any time is requested.
    _balance = bundles && bundles->IsAssetBundleLoaded("settings")
                   ? bundles->Get_DailyBonusBalance("BalanceSettings", "DailyBonus_Balance")
                   : nullptr;
    if (!_balance) {
        Engine::Debug::LogError("[ERROR] UIDailyBonusNewPopup >> no readable DailyBonus_Balance; closed");
        CloseWindow();
        return;
    }
    CheckConnection();
    // Keeps the island's button hidden while the window is open; CloseWindow allows it again.
    if (DailyBonusButton* button = Button()) button->CanShow = false;
    SendTutorialStep(Norvanes::Analytics::BackOfficeAnalytics::Tutorial_v2_Keys::POSTFIX_START);
}

// Gets the time the rows are decided on. Whichever way it goes, the result ends in answer: a time
// fills the rows, none shows the lost connection.
void UIDailyBonusNewPopup::CheckConnection() {
    if (_uiLoadingWindow) _uiLoadingWindow->OpenWindow();
    // The answer can come after the window has been destroyed, so the callback holds a ref, and it
    // also drops the answer when the window is no longer visible.
    const Engine::Ref<UIDailyBonusNewPopup> self(this);
    // Every answer closes the spinner, whether or not the window is still there.
    const auto answer = [self, spinner = _uiLoadingWindow](std::optional<int> t) {
        if (spinner) spinner->CloseWindow();
        UIDailyBonusNewPopup* popup = self.Get();
        if (!popup || !popup->IsWindowVisible()) return;
        if (t)
            popup->FillRows(*t);
        else
            popup->ShowConnectionLost();
    };
    Core::Instance()->NetworkUtilities()->CheckInternetConnection([answer](bool connected) {
        if (!connected) {
            answer(std::nullopt);
        } else if (Core::Instance()->isShowReset) {
            // With isShowReset on, the time comes from DateTimeUtils and the server is not asked.
            answer(DateTimeUtils::GetCurrentTime());
        } else {
            // A failed or unreadable time is no time: nothing is decided on it.
            Core::Instance()->Server()->GetTime(answer);
        }
    });
}

// The rows stay unfilled and _filledAt empty, so neither the saved position nor the claim can be
// touched.
void UIDailyBonusNewPopup::ShowConnectionLost() {
    Engine::Debug::Log(std::string(kOwner) + "no connection or no server time; nothing changed");
    UIGameController* hud = UIGameController::Instance();
    if (auto* lost = hud ? hud->GetWindow<UIConnectionLostPopup>() : nullptr) {
        lost->type = EnternetChekingType::DailyBonus;
        lost->OpenWindow();
    }
}

// Decides the position from the whole days d since the last claim. At 0 the day's reward is
// already taken; at 1 the calendar moves on one day; from 2 it starts again at pack 1, day 1. A
// claim on pack 2, day 3 leads to day 4 after 30 hours, but to pack 1, day 1 after 50.
void UIDailyBonusNewPopup::FillRows(int t) {
    ProgressData& progress = Progress();
    Sanitized(progress.daysBonus_CurrentPackId, "daysBonus_CurrentPackId");
    Sanitized(progress.daysBonus_CurrentDayId, "daysBonus_CurrentDayId");
    const int d = GetDeltaDays(t);
    // The flag keeps a second opening within the same day from moving on again when the first
    // ended without a claim. ApplyReward clears it.
    if (d == 1 && !progress.dayBonus_IsDayWasIncremented) {
        Advance(progress);
        progress.dayBonus_IsDayWasIncremented = true;
    } else if (d > 1) {
        progress.daysBonus_CurrentPackId = 1;
        progress.daysBonus_CurrentDayId = 1;
    }
    // The claim stamps this time, not the moment of the tap, so the stamp agrees with the rows the
    // player saw.
    _filledAt = t;
    const int pack = progress.daysBonus_CurrentPackId;
    const int day = progress.daysBonus_CurrentDayId;
    Engine::Debug::Log(std::string(kOwner) + "pack " + std::to_string(pack) + ", day " + std::to_string(day) +
                       ", " + std::to_string(d) + " days since the last claim");

    const auto& current = _balance->Get_Pack(pack);
    for (std::size_t i = 0; i < _topElements.size() && i < current.size(); ++i) {
        DailyBonusElement* element = _topElements[i].Get();
        if (!element) continue;
        const int number = static_cast<int>(i) + 1;
        element->Init(current[i], number, this);
        // On day 3, cards 1 and 2 are checked and 4 and 5 still open. Card 3 is the current one
        // while its reward is due, and checked when d is 0 because it has been claimed.
        if (number < day)
            element->SwitchState(DailyBonusElementStates::Checked);
        else if (number > day)
            element->SwitchState(DailyBonusElementStates::Unchecked);
        else
            element->SwitchState(d <= 0 ? DailyBonusElementStates::Checked
                                        : DailyBonusElementStates::Current);
    }

    // The pack after this one, with the last wrapping round to pack 1.
    const auto& next = _balance->Get_Pack(pack % MAX_PACK_ID + 1);
    // The reveal belongs to the fifth day, so on other days a flag left from the previous pack is
    // cleared. On the fifth it stays set after the claim as well, so reopening the window shows
    // the next pack still unlocked.
    if (day != MAX_DAY_ID) progress.dayBonus_IsBottomElementsUnlocked = false;
    const bool revealed = day == MAX_DAY_ID && progress.dayBonus_IsBottomElementsUnlocked;
    if (revealed && _nextPackText) _nextPackText->gameObject().SetActive(false);
    for (std::size_t i = 0; i < _bottomElements.size() && i < next.size(); ++i) {
        if (DailyBonusElement* element = _bottomElements[i].Get()) {
            element->Init(next[i], static_cast<int>(i) + 1, this);
            element->SwitchState(revealed ? DailyBonusElementStates::Unchecked
                                          : DailyBonusElementStates::Locked);
        }
    }

    if (_buttonGetReward) _buttonGetReward->SetActive(d > 0);
    // Only raised here, which lets the island's button appear; the claim lowers it.
    if (d > 0) progress.isDailyBonusAvailable = true;
}

void UIDailyBonusNewPopup::OnButtonClick_GetReward() {
    // Refuses a second tap while a claim runs, and any tap before the time is known.
    if (isRewardOpening || !_filledAt) return;
    // Takes away the close button so that it cannot cut the claim short before the reward is
    // given.
    if (_closeButton) _closeButton->SetActive(false);
    isRewardOpening = true;
    // A reveal already shown (a claim interrupted after it) goes straight to the reward.
    if (Progress().daysBonus_CurrentDayId == MAX_DAY_ID && !Progress().dayBonus_IsBottomElementsUnlocked)
        StartRoutine(RevealNextPack());
    else
        StartRewardSequence();
}

// Unlocks the lower row card by card, then goes on to the reward. The next claim waits on this
// routine, so it must reach StartRewardSequence.
Engine::Routine UIDailyBonusNewPopup::RevealNextPack() {
    if (_nextPackText) Engine::Tweens::Fade(*_nextPackText, 0, kNextPackFade);
    for (const auto& element : _bottomElements) {
        if (element) element->PlaySwitchStateToUnlockAnimation();
        co_await Engine::WaitForSeconds(kUnlockGap);
    }
    co_await Engine::WaitForSeconds(kAfterReveal);
    // Set only after the whole row has opened, so a reveal broken off midway is played again next
    // time.
    Progress().dayBonus_IsBottomElementsUnlocked = true;
    StartRewardSequence();
}

// Fades the window's contents and lets the day's card play its animation, which calls apply when
// it is done.
void UIDailyBonusNewPopup::StartRewardSequence() {
    if (_baseCanvasGroup) Engine::Tweens::Fade(*_baseCanvasGroup, 0, kBaseFade).SetDelay(kBaseFadeDelay);
    // Day 1 is element 0. A day below 1 would wrap to a huge index, fail the bound and be treated
    // like a missing card.
    const auto index = static_cast<std::size_t>(Progress().daysBonus_CurrentDayId - 1);
    DailyBonusElement* element = index < _topElements.size() ? _topElements[index].Get() : nullptr;
    const Engine::Ref<UIDailyBonusNewPopup> self(this);
    // Holds a ref because the card's animation may finish after the window is gone; then nothing
    // is granted and the day stays unclaimed.
    const auto apply = [self] {
        if (self) self->ApplyReward();
    };
    // Without a card there is nothing to animate, so the reward is given straight away.
    if (element)
        element->StartGetReward(apply);
    else
        apply();
}

void UIDailyBonusNewPopup::ApplyReward() {
    ProgressData& progress = Progress();
    const int pack = progress.daysBonus_CurrentPackId;
    const int day = progress.daysBonus_CurrentDayId;
    const auto& days = _balance->Get_Pack(pack);
    // Copied out of the pack, with a default entry for a day the pack does not have, so no read
    // goes past its end.
    const DailyBonusContainer entry = day >= 1 && day <= static_cast<int>(days.size())
                                          ? days[static_cast<std::size_t>(day - 1)]
                                          : DailyBonusContainer();
    Engine::Debug::Log(std::string(kOwner) + "pack " + std::to_string(pack) + ", day " + std::to_string(day) +
                       " claimed: " + entry.rewardType + " " + std::to_string(entry.amount));
    {
        // The grant, the stamp and the flags reach the file together, or not at all.
        StorageController::DeferredSave save(*_storageController);
        ApplyBonusesContainers(entry);
        progress.dayBonus_LastSavedDay = _filledAt.value_or(progress.dayBonus_LastSavedDay);
        // Reopens the way for one step forward. The day itself stays where it is, so the claimed
        // card shows as checked until the next day's opening advances it.
        progress.dayBonus_IsDayWasIncremented = false;
        progress.isDailyBonusAvailable = false;
        _storageController->SaveAll();
    }
    isRewardOpening = false;
    CloseWindow();
}

// Turns the reward's name into a grant: coins, endless hearts, or a booster for any other kind in
// the table. A name not in the table is logged and grants nothing.
void UIDailyBonusNewPopup::ApplyBonusesContainers(const DailyBonusContainer& container) {
    const DailyBonusRewardName* reward = FindDailyBonusReward(container.rewardType);
    if (!reward) {
        Engine::Debug::LogError("[ERORR] Unknown rewardType: <" + container.rewardType + "> !");
        return;
    }
    Core* core = Core::Instance();
    GameController& game = *core->GameController();
    const int day = core->StorageController()->Progress()->daysBonus_CurrentDayId;
    int amount = container.amount;
    switch (reward->kind) {
        case RewardType::Coins:
            game.AddRewardCoins(amount, "daily_bonus_day_" + std::to_string(day));
            break;
        case RewardType::UnlimitedLives:
            // The balance counts minutes and UseInfinityLives takes seconds, so 15 becomes 900.
            // The analytics below receive the converted amount too.
            amount *= DailyBonusBalance_SO::SECONDS_IN_MINUTE;
            game.UseInfinityLives(amount);
            break;
        default:
            game.AddBooster(reward->booster, amount);
            Engine::Debug::Log(std::string(kOwner) + "booster " + reward->name + " +" +
                               std::to_string(amount) + ", now " +
                               std::to_string(game.GetBoosterCount(reward->booster)));
    }
    if (auto* analytics = core->Service<Norvanes::Analytics::LevelAnalytics>())
        analytics->DailyBonusRewarded(game, reward->kind, amount, day);
}

// A window no longer visible is left alone, so listeners hear of the close once and the finishing
// step is sent once.
void UIDailyBonusNewPopup::CloseWindow() {
    if (!IsWindowVisible()) return;
    OnPopupClose.Raise();
    _callback = nullptr;
    // Captures nothing of this object: the window is found by its type when the closing ends.
    UIBaseWindow::CloseWindow([] { DestroyIslandWindow<UIDailyBonusNewPopup>(); });
    if (DailyBonusButton* button = Button()) button->CanShow = true;
    SendTutorialStep(Norvanes::Analytics::BackOfficeAnalytics::Tutorial_v2_Keys::POSTFIX_FINISH);
}

// Does nothing without analytics or its back office.
void UIDailyBonusNewPopup::SendTutorialStep(const char* postfix) const {
    Norvanes::Analytics::AnalyticsController* analytics = Core::Instance()->AnalyticsController();
    if (!analytics || !analytics->BackOffice()) return;
    analytics->BackOffice()->Tutorial_V2()->SendEvent(
        Norvanes::Analytics::BackOfficeAnalytics::Tutorial_v2_Keys::DAILY_BONUS_WINDOW, "", postfix);
}

// Searched for on every use, so the window keeps no pointer to a button that may go away with the
// island.
DailyBonusButton* UIDailyBonusNewPopup::Button() const {
    return Engine::FindObjectOfType<DailyBonusButton>();
}

void DailyBonusButton::Init() {
    _storageController = Core::Instance()->StorageController();
}

// Started on the island root, not on the button, so the polling belongs to that component.
void DailyBonusButton::CheckShow(Engine::Component& islandRoot) {
    islandRoot.StartRoutine(Poll(), "DailyBonusButton", this);
}

// Never ends by itself. Changes to the saved flag or to CanShow need no notice to the button; they
// show at the next poll, after kPollSeconds at most.
Engine::Routine DailyBonusButton::Poll() {
    while (true) {
        UpdateVisibility();
        co_await Engine::WaitForSeconds(kPollSeconds);
    }
}

void DailyBonusButton::UpdateVisibility() {
    const bool show = _storageController && _storageController->Progress()->isDailyBonusAvailable && CanShow;
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(show ? 1 : 0);
    // Alpha alone would leave an invisible button that still catches taps, so both are switched
    // together.
    _canvasGroup->SetBlocksRaycasts(show);
}

void DailyBonusButton::ClickOnButton() {
    UIGameController* hud = UIGameController::Instance();
    if (auto* popup = hud ? hud->GetWindow<UIDailyBonusNewPopup>() : nullptr) popup->OpenWindow();
}

// Works after the frame's ordinary updates, so the pin follows the camera where it ended up. With
// any of the four references missing, the button stays where it is.
void DailyBonusButton::LateUpdate() {
    const Engine::Camera* camera = islandCamera.Get();
    if (!camera || !_positionOfWorldObject || !_rectCanvasLocation || !_rectThis) return;
    WorldPin::Place(*camera, _positionOfWorldObject->transform().position(), _rectCanvasLocation->transform(),
                    _rectThis->transform(), _viewportPosition, _worldObject_ScreenPosition);
}
