/*
 * Builds the popup that sets a local save beside a server save, and reports how level and coins
 * changed after it. OpenWindow fills the labels and notes the live level and coins; a button
 * raises its event and then closes the popup. CloseWindow starts the delayed report on Core and
 * has the popup destroyed by the close.
 */
#include "ui/UISavesResolver.h"

#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "core/Core.h"
#include "core/localization/Language.h"
#include "core/model/SoftCurrencyType.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "ui/PopupTemplates.h"
#include "ui/UIConstants.h"
#include "ui/UIMainController.h"

namespace {

constexpr float kAnalyticsSeconds = 5;
constexpr const char* kSheet = "UI";

// Reads the progress in use at the moment of the call, so the same function gives the balance
// before the choice and after it.
int LiveCoins() {
    return Core::Instance()->StorageController()->Progress()->GetCurrency(SoftCurrencyType::Coins);
}

// The result describes the first number against the second: Compare(120, 100) is Higher,
// Compare(100, 120) is Lower.
std::string Compare(int now, int before) {
    using Result = Norvanes::Analytics::BackOfficeAnalytics::UnsyncResultTypes;
    return now > before ? Result::Higher : now < before ? Result::Lower : Result::Equal;
}

// A column of the popup: its caption, level and coins labels and its button.
Engine::UI::Button* AddColumn(Engine::GameObject& root, UISavesResolver& popup, const char* name,
                              const char* captionKey, Engine::Ref<Engine::UI::Text>& level,
                              Engine::Ref<Engine::UI::Text>& coins, void (UISavesResolver::*choose)()) {
    Engine::GameObject* column = Engine::GameObject::Create(name, &root.transform());
    PopupTemplates::AddLabel(*column, "Caption")->SetText(Language::Get(captionKey, kSheet));
    PopupTemplates::AddLabel(*column, "LevelCaption")->SetText(Language::Get("SavesResolver.Level", kSheet));
    // level and coins refer to fields of the popup, so these assignments are what lets OpenWindow
    // write the numbers later; the captions are not kept.
    level = PopupTemplates::AddLabel(*column, "Level");
    PopupTemplates::AddLabel(*column, "CoinsCaption")->SetText(Language::Get("SavesResolver.Coins", kSheet));
    coins = PopupTemplates::AddLabel(*column, "Coins");
    // The member pointer lets both columns share this handler. The cast holds because the button
    // is made for the UISavesResolver passed in as popup.
    Engine::UI::Button* button = PopupTemplates::AddButton(
        *column, popup, "Button",
        [choose](UIBaseWindow& window) { (static_cast<UISavesResolver&>(window).*choose)(); });
    PopupTemplates::AddLabel(button->gameObject(), "Text")
        ->SetText(Language::Get("SavesResolver.Btn.Choose", kSheet));
    return button;
}

}  // namespace

void UISavesResolver::AddTemplate(PopupsDatabase& database) {
    database.Add<UISavesResolver>(
        UIConstants::POPUP_SAVES_RESOLVER, [](Engine::GameObject& root, UISavesResolver& popup) {
            PopupTemplates::Dress(root, popup, UIConstants::POPUP_SAVES_RESOLVER);
            PopupTemplates::AddLabel(root, "Title")->SetText(Language::Get("SavesResolver.Title", kSheet));
            PopupTemplates::AddLabel(root, "Description")
                ->SetText(Language::Get("SavesResolver.ServerDescription", kSheet));
            popup._buttonLocal =
                AddColumn(root, popup, "Local", "SavesResolver.Local", popup._textLocalLevel,
                          popup._textLocalCoins, &UISavesResolver::OnButtonClick_ApplyLocalSaves);
            popup._buttonServer =
                AddColumn(root, popup, "Server", "SavesResolver.Server", popup._textServerLevel,
                          popup._textServerCoins, &UISavesResolver::OnButtonClick_ApplyServerSaves);
        });
}

void UISavesResolver::OpenWindow(const SavesContainer& local, const SavesContainer& server) {
    UIPopupWindow::OpenWindow();
    _local = local;
    _server = server;
    if (_textLocalLevel) _textLocalLevel->SetText(std::to_string(local.Level));
    if (_textLocalCoins) _textLocalCoins->SetText(std::to_string(local.Coins));
    if (_textServerLevel) _textServerLevel->SetText(std::to_string(server.Level));
    if (_textServerCoins) _textServerCoins->SetText(std::to_string(server.Coins));
    // Undoes the lock set by CloseWindow, in case the same popup is opened again.
    SetButtonsInteractable(true);
    // These are the live values before a choice, not those of the two saves on show; they become
    // the "Last" side of the report.
    _levelLast = Norvanes::Analytics::LevelDataHelper::Get_LevelId_Main();
    _currencyLast = LiveCoins();
}

void UISavesResolver::OnButtonClick_ApplyLocalSaves() {
    // Raised before the close, while the popup can still be looked up:
    // UISavesConflictPrompt::Choose does so to unsubscribe.
    OnApplyLocalSaves.Raise();
    CloseWindow();
}

void UISavesResolver::OnButtonClick_ApplyServerSaves() {
    OnApplyServerSaves.Raise();
    CloseWindow();
}

// The escape button ends here too, through the result close of UIPopupWindow, so that path also
// sends the report.
void UISavesResolver::CloseWindow() {
    // Another click during the close would raise an event again and queue a second report.
    SetButtonsInteractable(false);
    // Captures the two numbers by value and not this, because the popup may be destroyed before
    // the wait is over.
    Core::WaitSeconds(kAnalyticsSeconds, [levelLast = _levelLast, currencyLast = _currencyLast] {
        Norvanes::Analytics::BackOfficeAnalytics::UnsyncContainer unsync;
        // Read only after the wait, so a save installed meanwhile counts as the new state. With
        // 100 coins at opening and 250 now, Currency_1_Last is 100, Currency_1_New is 250 and
        // UnsyncCoins is Higher.
        unsync.LevelNew = Norvanes::Analytics::LevelDataHelper::Get_LevelId_Main();
        unsync.LevelLast = levelLast;
        unsync.Currency_1_New = LiveCoins();
        unsync.Currency_1_Last = currencyLast;
        unsync.UnsyncCoins = Compare(unsync.Currency_1_New, currencyLast);
        unsync.UnsyncLevelMain = Compare(unsync.LevelNew, levelLast);
        unsync.IsDepositorClient = Core::Instance()->StorageController()->IAPHistory()->IsDepositor() ? 1 : 0;
        Core::Instance()->AnalyticsController()->BackOffice()->Unsync()->Send(unsync);
    });
    // The call below goes straight to UIBaseWindow and so skips UIPopupWindow::CloseWindow, which
    // would have dropped the callback.
    _callback = nullptr;
    UIBaseWindow::CloseWindow([this] { DestroyWindow(); });
}

void UISavesResolver::DestroyWindow() {
    UIMainController::Instance()->DestroyWindow<UISavesResolver>();
}

void UISavesResolver::SetButtonsInteractable(bool value) {
    if (_buttonLocal) _buttonLocal->SetInteractable(value);
    if (_buttonServer) _buttonServer->SetInteractable(value);
}
