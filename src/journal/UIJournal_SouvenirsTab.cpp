/*
 * Lists the unlocked and installed souvenirs and installs one when its button is clicked. The tab
 * reads the controller's item list through a pointer, builds a row for each item that is not
 * locked on opening, and destroys the rows on closing. An install runs in two stages: the status
 * is saved and the journal closed at once, while the building's skin changes when the camera
 * arrives. The new-item flags are cleared while the tab is still open, just before it closes.
 */
#include "journal/UIJournal_SouvenirsTab.h"

#include <algorithm>
#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/Core.h"
#include "core/content/CommonSprites.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "journal/ISouvenirsIsland.h"
#include "journal/SouvinirsController.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace Norvanes::Journal::Souvenirs {

namespace {

using ::Souvenirs::InstallSouvenirContainer;
using ::Souvenirs::SouvenirItem;
using ::Souvenirs::Status;

// The souvenir that brings a character onto the island, and where it stands.
constexpr const char* kPandaSouvenir = "souvenir_2_L2";
// The name handed to the island when the souvenir above is installed.
constexpr const char* kPanda = "Panda";
// The point handed over with it, naming where the character is created.
constexpr const char* kPandaPoint = "Panda_0";

::Souvenirs::ISouvenirsIsland* Island() {
    // May be null, so each use tests it; delayed callbacks fetch it again instead of holding on to
    // an earlier pointer.
    return Core::Instance()->Service<::Souvenirs::ISouvenirsIsland>();
}

// On the camera's arrival: the souvenir's skin (saved), and 1.5 s later the camera zooms back out.
void InstallOnArrival(const InstallSouvenirContainer& place) {
    // The skin is applied before SaveAll so that the save includes it. This runs after the click
    // handler has finished, separately from the save of the Installed status.
    if (::Souvenirs::ISouvenirsIsland* island = Island())
        island->ProgressBuilding(place.BuildingName, place.SkinId);
    Core::Instance()->StorageController()->SaveAll();
    Core::WaitSeconds(UISouvenirElement::kZoomBackDelay, [] {
        if (::Souvenirs::ISouvenirsIsland* island = Island()) island->ZoomCamera(1);
    });
}

}  // namespace

// Stores the item's address without copying it. Show and the click handler do nothing until this
// has run.
void UISouvenirElement::Init(const SouvenirItem& container) {
    _container = &container;
    _souvinirsController = Core::Instance()->SouvinirsController();
}

void UISouvenirElement::Show() {
    if (!_container) return;
    if (_textTitle) _textTitle->SetText(Language::Get(_container->Title(), Constants::LOCALIZATION_SHEET_UI));
    if (_textDescription)
        _textDescription->SetText(Language::Get(_container->Description(), Constants::LOCALIZATION_SHEET_UI));
    if (_imageIcon) {
        // The sprite is looked up before it is set; when it is missing the image keeps what it had
        // and the expected path is logged.
        if (HasCommonSprite(Constants::PATH_TO_SOUVENIRS_ICONS, _container->Icon()))
            _imageIcon->SetSprite(_container->Icon());
        else
            Engine::Debug::LogError("[x] UISouvenirElement >> " + _container->Id() + ": no picture " +
                                    Constants::PATH_TO_SOUVENIRS_ICONS + "/" + _container->Icon() + ".png");
    }
    CheckButtonStatus();
}

// Exactly one of the two button objects is shown for a known status other than Locked. Locked
// leaves both as they are, which does not matter in the list, since CreateAll makes no row for a
// locked item.
void UISouvenirElement::CheckButtonStatus() {
    if (!_container) return;
    const Status status = _container->Get_Status();
    const auto show = [this](bool install) {
        if (_objectButtonInstall) _objectButtonInstall->SetActive(install);
        if (_objectButtonInstallLocked) _objectButtonInstallLocked->SetActive(!install);
    };
    switch (status) {
        case Status::Locked:
            return;
        case Status::Unlocked:
            show(true);
            return;
        case Status::Installed:
            show(false);
            return;
    }
    // Each known status returns from the switch, so this point is reached only by a value outside
    // the enum, such as one read from a damaged save.
    Engine::Debug::LogError(
        Engine::Text::Format("[ERROR] Unknown Status: <{0}> !", static_cast<int>(status)));
}

// An item already installed is refused, so a second click neither starts another flight nor sends
// the analytics event twice.
void UISouvenirElement::OnButtonClick_InstallSouvenir() {
    if (!_container || !_souvinirsController || _container->Get_Status() == Status::Installed) return;
    Engine::Debug::Log("[x] UISouvenirElement >> " + _container->Id() + " installed");
    // A copy, because the arrival callback runs after the journal has closed, when this element
    // may no longer exist.
    const InstallSouvenirContainer place = _container->InstallSouvenirContainer();
    ::Souvenirs::ISouvenirsIsland* island = Island();
    if (island)
        island->MoveCamera(place.CameraPosition.x, place.CameraPosition.y, place.CameraZoom,
                           [place] { InstallOnArrival(place); });
    {
        // The status and the character it brings reach the file together.
        StorageController::DeferredSave save(*Core::Instance()->StorageController());
        // Inside the deferred save's scope, so the status and the character are written together
        // when the block ends, before the analytics event is sent.
        _souvinirsController->Set_Status(*_container, Status::Installed);
        // Only this one souvenir brings a character; other ids change just the status here.
        if (_container->Id() == kPandaSouvenir && island) island->CreateCharacterAtPoint(kPanda, kPandaPoint);
    }
    Core::Instance()->AnalyticsController()->BackOffice()->JournalSouvenirs()->Send();
    // Kept last because closing the tab destroys its rows in ResetAll, this element among them;
    // nothing after it touches the element.
    if (auto* journal = gameObject().GetComponentInParent<UIQuestJournalWindow>()) journal->CloseWindow();
}

void UIJournal_SouvenirsTab::Init() {
    JournalTabBase::Init();
    _questJournalWindow = gameObject().GetComponentInParent<UIQuestJournalWindow>();
    if (UIGameController::HasInstance())
        _journalNotificationsController = UIGameController::Instance()->journalNotificationsController;
    _souvinirsController = Core::Instance()->SouvinirsController();
    // Points into the controller's own list, so status changes are seen without a refresh. It is
    // null exactly when the controller is, and the other methods test it.
    _containers = _souvinirsController ? &_souvinirsController->Items() : nullptr;
    _souvenirsElements.clear();
    _tabType = JournalTabsTypes::Souveniers;
}

void UIJournal_SouvenirsTab::OpenTab() {
    JournalTabBase::OpenTab();
    if (_tabButton) _tabButton->SetState_On();
    // A true result means the cover is showing, so rows are built only when at least one item is
    // not locked.
    if (!CheckShowContent()) CreateAll();
}

void UIJournal_SouvenirsTab::CloseTab() {
    // Must precede the base call, as UpdateNotifications returns at once when the tab is not open.
    UpdateNotifications();
    JournalTabBase::CloseTab();
    if (_tabButton) _tabButton->SetState_Off();
    ResetAll();
}

// A missing controller counts as everything locked. The cover and the content are always set to
// opposite states, and the result tells OpenTab whether to build rows.
bool UIJournal_SouvenirsTab::CheckShowContent() {
    const bool locked = !_souvinirsController || _souvinirsController->IsAllItemsLocked();
    if (_objectLocked) _objectLocked->SetActive(locked);
    if (_objectContent) _objectContent->SetActive(!locked);
    return locked;
}

void UIJournal_SouvenirsTab::CreateAll() {
    // Clears earlier rows first, so calling this twice does not double the list.
    ResetAll();
    if (!_containers) return;
    float top = 0;
    for (std::size_t i = 0; i < _containers->size(); ++i) {
        const SouvenirItem& item = (*_containers)[i];
        if (item.Get_Status() == Status::Locked) continue;
        UISouvenirElement* element = Create();
        // Stops instead of skipping, since a missing parent or template would fail for the
        // following items too. Rows already made are in the list, so ResetAll still removes them.
        if (!element) return;
        // The number is the item's index in the whole list, locked ones included: with the second
        // of three items locked, the rows are named Souvenir_0 and Souvenir_2.
        element->gameObject().SetName(Engine::Text::Format("Souvenir_{0}", i));
        element->Init(item);
        element->Show();
        PopupTemplates::Place(element->transform(), {0, 1}, {1, 1}, {0, -top - kRowHeight}, {0, -top});
        // Advances only for rows actually made, so locked items leave no hole: those two rows sit
        // at 0 and kRowHeight + kRowGap. The final value also sets the height of the scrolled
        // content.
        top += kRowHeight + kRowGap;
        _souvenirsElements.emplace_back(element);
    }
    _parentForSouvenirsElements->transform().SetSizeDelta({0, top});
}

UISouvenirElement* UIJournal_SouvenirsTab::Create() {
    if (!_parentForSouvenirsElements) return nullptr;
    Engine::GameObject* object =
        Engine::Instantiate(_prefabSouvenirElement, &_parentForSouvenirsElements->transform());
    if (!object) return nullptr;
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalScale({1, 1, 1});
    return object->GetComponent<UISouvenirElement>();
}

// Tests each reference, as a row may already have been destroyed with its parent, and empties the
// list so that no stale references remain.
void UIJournal_SouvenirsTab::ResetAll() {
    for (const Engine::Ref<UISouvenirElement>& element : _souvenirsElements)
        if (element) Engine::Destroy(&element->gameObject());
    _souvenirsElements.clear();
}

void UIJournal_SouvenirsTab::UpdateNotifications() {
    if (!IsOpen()) return;
    // The controller needs no test of its own here, because Init sets this list only when the
    // controller exists. Only flagged items are written.
    if (_containers)
        for (const SouvenirItem& item : *_containers)
            if (item.Get_IsAvailable()) _souvinirsController->Set_IsAvailable(item, false);
    if (!_journalNotificationsController) return;
    // The tab's badge is hidden before the journal button is recomputed; in the reverse order the
    // button would still count it as lit and could stay on.
    _journalNotificationsController->HideNotificationByType(NotificationsNames::SouvenirsTab);
    _journalNotificationsController->UpdateNotifications();
}

void UIJournal_SouvenirsTab::ShowNotification() {
    if (!_containers || !_journalNotificationsController) return;
    // Counts the items still flagged as new, so three new ones out of eight put 3 on the badge. A
    // count of zero leaves the badge untouched, as hiding it is the job of UpdateNotifications.
    const auto count = std::count_if(_containers->begin(), _containers->end(),
                                     [](const SouvenirItem& item) { return item.Get_IsAvailable(); });
    if (count > 0) _journalNotificationsController->UpdateSouvenirsTabHint(static_cast<int>(count));
}

}  // namespace Norvanes::Journal::Souvenirs
