/*
 * Builds a market's coin pickup, polls whether it may be seen, pays the daily coins on a tap and
 * keeps it over its building. Build only wires the objects; Init has to run before a check or a
 * tap has any effect, and CheckShow then starts the polling. Visibility is the alpha of the root's
 * canvas group, which the check writes and IsShown reads back. A payment raises isTextAnimNow,
 * which holds the pickup on screen until the "+N" text has played. The saved record is looked up
 * afresh for each check, tap and payment.
 */
#include "journal/UIMarketCoinButton.h"

#include <string>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/interfaces/IIslandScene.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "journal/IMarketIsland.h"
#include "journal/JournalTabs.h"
#include "journal/MarketSettings.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"
#include "ui/UINotification.h"

namespace {

constexpr float kSize = 150;
constexpr float kTextRise = 90;
constexpr int kTextFont = 56;
constexpr int kWordFont = 36;

UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

}  // namespace

UIMarketCoinButton* UIMarketCoinButton::Build(Engine::Transform& parent, int marketId) {
    Engine::GameObject* root =
        Engine::GameObject::Create("MarketCoin_" + std::to_string(marketId + 1), &parent);
    root->transform().MakeRect();
    // Half of 150 on each side of the parent's centre: the corners lie at -75 and 75.
    PopupTemplates::Place(root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kSize / 2, -kSize / 2},
                          {kSize / 2, kSize / 2});
    auto* pickup = root->AddComponent<UIMarketCoinButton>();
    pickup->MarketId = marketId;
    pickup->_rectCanvasLocation = &parent.gameObject();
    pickup->_rectThis = root;
    pickup->canvasGroup = root->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* coin = Engine::GameObject::Create("Coin", &root->transform());
    coin->transform().MakeRect();
    PopupTemplates::Fill(coin->transform());
    coin->AddComponent<Engine::UI::Image>()->SetSprite(HudParts::kCoinsIcon);
    pickup->_coinObject = coin;
    // The handler holds a Ref and tests it, so it does nothing once the pickup is gone.
    root->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [self = Engine::Ref<UIMarketCoinButton>(pickup)] {
            if (self) self->OnButtonClick_Get();
        });
    // "+N" over the coin, rising and fading once paid.
    Engine::GameObject* text = Engine::GameObject::Create("Text", &root->transform());
    text->transform().MakeRect();
    // Anchors from -0.5 to 1.5 make the strip twice the button's width, 300 for 150; it stands 150
    // high on the button's top edge.
    PopupTemplates::Place(text->transform(), {-0.5f, 1}, {1.5f, 1}, {0, 0}, {0, kSize});
    pickup->_textGroup = text->AddComponent<Engine::UI::CanvasGroup>();
    pickup->_textGroup->SetAlpha(0);
    pickup->_textGroup->SetBlocksRaycasts(false);
    pickup->_coinsCountValue = HudParts::AddFilledText(*text, "Value", kTextFont);
    PopupTemplates::Place(pickup->_coinsCountValue->transform(), {0, 0.4f}, {1, 1});
    Engine::UI::Text* word =
        PopupTemplates::AddLocalizedLabel(*text, "Word", "JournalEnhancement.Market.PickupCoins");
    word->transform().MakeRect();
    PopupTemplates::Place(word->transform(), {0, 0}, {1, 0.4f});
    PopupTemplates::Style(*word, kWordFont);
    pickup->SetShown(false);
    return pickup;
}

// Without a HUD the journal, the market subtab and the badges stay null, and the later checks then
// treat them as not blocking. The two flags are cleared because a routine stopped midway can no
// longer clear them.
void UIMarketCoinButton::Init() {
    Core* core = Core::Instance();
    _MS = Markets::Settings();
    _storageController = core->StorageController();
    UIGameController* hud = Hud();
    _journal = hud ? hud->GetWindow<UIQuestJournalWindow>() : nullptr;
    _marketTab =
        _journal && _journal->enchancemenJournal ? _journal->enchancemenJournal->MarketSubtab() : nullptr;
    _journalNotificationsController = hud ? hud->journalNotificationsController.Get() : nullptr;
    const auto* island = core->Service<Markets::IMarketIsland>();
    // Looked up only here: a pickup left without a point is not pinned until Init runs again.
    _positionOfWorldObject = island ? island->PickupPoint(Markets::BuildingName(MarketId)) : std::nullopt;
    alreadyClick = false;
    isTextAnimNow = false;
    _isWasInited = true;
}

// Null before Init, and when the progress holds no record for this market.
MarketItem_Data* UIMarketCoinButton::Record() const {
    return _storageController ? Markets::FindRecord(*_storageController->Progress(), MarketId) : nullptr;
}

// The old check is stopped before the root is looked for, so without an island root no check is
// left running.
void UIMarketCoinButton::CheckShow() {
    StopCheck();
    const IIslandScene* island = Core::Instance()->Service<IIslandScene>();
    Engine::Component* root = island ? island->Root() : nullptr;
    if (!root) return;
    _checkHost = root;
    _check = root->StartRoutine(Checking(this), "MarketCoinCheck", this);
}

// The check runs on the island root, out of reach of this component's StopAllRoutines, so it is
// stopped through its handle. StopAllRoutines ends a pending EndText, which leaves isTextAnimNow
// as it was until Init resets it.
void UIMarketCoinButton::StopCheck() {
    if (_checkHost && _check) _checkHost->StopRoutine(*_check);
    _check.reset();
    StopAllRoutines();
}

// Static and given a Ref, because its host can outlive the pickup; the loop ends at the first turn
// that finds the Ref empty.
Engine::Routine UIMarketCoinButton::Checking(Engine::Ref<UIMarketCoinButton> self) {
    while (self) {
        self->Check();
        co_await Engine::WaitForSeconds(kCheckPeriod);
    }
}

void UIMarketCoinButton::Check() {
    // The inited flag is tested first: _storageController is null until Init.
    if (!_isWasInited || !_storageController->Progress()->IsMarketUnlock) return;
    MarketItem_Data* record = Record();
    if (!record) return;
    const IIslandScene* island = Core::Instance()->Service<IIslandScene>();
    const bool blocked = !Markets::IsDue(*record) || (island && island->IsQuestRun()) ||
                         (_marketTab && _marketTab->CantPressCoinButton);
    if (blocked) {
        // The text is a child of the faded root, so hiding at once would cut it off. With 1.6 s of
        // text and a check every 0.25 s, the pickup goes at the first check after the text ends.
        // Hiding also lets the next appearance be tapped.
        if (IsShown() && !isTextAnimNow) {
            SetShown(false);
            alreadyClick = false;
        }
        return;
    }
    // Stops here while already shown, so the record's flag and the badges are raised once per
    // appearance and not at every check.
    if (IsShown()) return;
    // The last payment switched the coin off while the root stayed active.
    if (_coinObject) _coinObject->SetActive(true);
    SetShown(true);
    record->ShowNotification = true;
    if (_journalNotificationsController) {
        _journalNotificationsController->ShowNotificationByType(NotificationsNames::JournalButton, 100);
        _journalNotificationsController->ShowNotificationByType(NotificationsNames::MarketButton, 100);
        _journalNotificationsController->UpdateEnhancementTabHint();
    }
}

// The object stays active, so LateUpdate goes on pinning a hidden pickup. IsShown compares the
// alpha with exactly 1, so a partial fade of this group would count as hidden.
void UIMarketCoinButton::SetShown(bool shown) {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    canvasGroup->SetInteractable(shown);
    canvasGroup->SetBlocksRaycasts(shown);
}

bool UIMarketCoinButton::IsCanClick() const {
    using State = UIBaseWindow::WindowState;
    const MarketItem_Data* record = Record();
    // No journal at all counts as closed.
    const bool journalClosed = !_journal || _journal->CurrentState == State::Closed ||
                               _journal->CurrentState == State::CloseAnimation;
    return !alreadyClick && record && Markets::IsDue(*record) && journalClosed &&
           !(_marketTab && _marketTab->CantPressCoinButton);
}

void UIMarketCoinButton::OnButtonClick_Get() {
    if (!_isWasInited || !IsCanClick()) return;
    // Set before paying, so further taps are dropped until the check hides the pickup or Init
    // runs.
    alreadyClick = true;
    StartGetCoins();
}

void UIMarketCoinButton::StartGetCoins() {
    MarketItem_Data* record = Record();
    const MarketItem* item = _MS ? _MS->Item(MarketId) : nullptr;
    // The log counts markets from 1, so id 0 reads as market 1. When both are missing, the message
    // names the record.
    if (!record || !item) {
        Engine::Debug::LogError("[x] UIMarketCoinButton >> market " + std::to_string(MarketId + 1) +
                                " has no " + (record ? "settings entry" : "saved record") +
                                "; nothing is paid");
        return;
    }
    // Worked out before TakeDailyCoins receives the same record, so text and log show the amount
    // as it stood at the tap.
    const int amount = Markets::DailyCoins(*item, *record);
    if (_coinsCountValue) _coinsCountValue->SetText(Engine::Text::Format("+{0}", amount));
    record->ShowNotification = false;
    if (_journalNotificationsController) {
        for (NotificationsNames badge :
             {NotificationsNames::JournalButton, NotificationsNames::EnhancementTab,
              NotificationsNames::MarketButton})
            _journalNotificationsController->HideNotificationByType(badge);
        _journalNotificationsController->CheckNotifications();
    }
    if (_textGroup) {
        Engine::Transform& text = _textGroup->transform();
        // Put back to the start first, since the previous payment left the text 90 higher and
        // faded out.
        text.SetAnchoredPosition({0, 0});
        _textGroup->SetAlpha(1);
        Engine::Tweens::AnchorPos(text, {0, kTextRise}, static_cast<float>(kTextSeconds)).SetTarget(this);
        Engine::Tweens::Fade(*_textGroup, 0, static_cast<float>(kTextSeconds)).SetTarget(this);
    }
    // From here until EndText the check leaves the pickup shown, though its coins are no longer
    // due.
    isTextAnimNow = true;
    if (_coinObject) _coinObject->SetActive(false);
    Markets::TakeDailyCoins(*record, *item, "market_location");
    Engine::Debug::Log("[x] UIMarketCoinButton >> market " + std::to_string(MarketId + 1) + ": +" +
                       std::to_string(amount) + " coins");
    StartRoutine(EndText(this), "EndText");
}

Engine::Routine UIMarketCoinButton::EndText(Engine::Ref<UIMarketCoinButton> self) {
    co_await Engine::WaitForSeconds(kTextSeconds);
    if (self) self->isTextAnimNow = false;
}

// Runs in every LateUpdate, so it asks for the Core instance first and does nothing until Init has
// found the building's point.
void UIMarketCoinButton::PinToWorldCoordinates() {
    const auto* island = Core::HasInstance() ? Core::Instance()->Service<Markets::IMarketIsland>() : nullptr;
    if (!island || !_positionOfWorldObject || !_rectCanvasLocation || !_rectThis) return;
    island->PinOver(*_positionOfWorldObject, _rectCanvasLocation->transform(), _rectThis->transform(),
                    _viewportPosition, _worldObject_ScreenPosition);
}

namespace Markets {

// The order matters: StopCheck may cut a text short with its flag still set, Init clears that
// flag, and only then does a new check read it.
void RestartPickups() {
    for (UIMarketCoinButton* pickup : Engine::FindObjectsOfType<UIMarketCoinButton>()) {
        pickup->StopCheck();
        pickup->Init();
        pickup->CheckShow();
    }
}

}  // namespace Markets
