/*
 * Lists the gifts and life requests waiting for the player and carries out the answer to each.
 * Opening first checks the connection, then OnGotRequests turns the received lists into shared
 * RequestInfo entries, each with a row in the container. A pressed row goes through ItemClicked,
 * which checks the connection again and picks one of three paths: in-game gift, friend's gift or
 * friend's request. Requests to friends are answered one at a time, through currentRequestItem and
 * the queue _waitingAnswers. Requests and the container's rows describe the same entries, so
 * RemoveRow takes an entry out of both.
 */
#include "story/UILivesInboxPopup.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/UIFuulSetOfLivesWarning.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "online/FacebookActions.h"
#include "online/MessagesManager.h"
#include "online/OnlineHudElements.h"
#include "online/UIConnectionLostPopup.h"
#include "online/UIFriendsContainer.h"
#include "online/UISocialPopups.h"
#include "story/AllGiftsPacks.h"
#include "story/UIAnimatedGift.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

constexpr const char* kOwner = "[x] UILivesInboxPopup >> ";
constexpr const char* kFacebookSheet = FacebookActions::kSheet;

// In-game gifts are told from friends' entries by the placeholder sender name; an entry without a
// sender counts as not in-game. The result picks both the row's template and the way its press is
// handled.
bool IsInGameGift(const RequestInfo& info) {
    return info.Sender && info.Sender->Name == RequestsManager::kNoSenderName;
}

// This and the three lookups below give null while there is no Core, so callers test the result
// before using it.
GameController* Controller() {
    return Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
}

MessagesManager* Messages() {
    return Core::HasInstance() ? Core::Instance()->MessagesManager() : nullptr;
}

RequestsManager* InGameRequests() {
    return Core::HasInstance() ? Core::Instance()->RequestsManager() : nullptr;
}

StorageController* Storage() {
    return Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
}

void OpenConnectionLost() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (auto* lost = hud ? hud->GetWindow<UIConnectionLostPopup>() : nullptr) {
        // Set before opening, so that the popup already has its type when it opens.
        lost->type = EnternetChekingType::Bank;
        lost->OpenWindow();
    }
}

void OpenFullLivesWarning() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (auto* warning = hud ? hud->GetWindow<UIFuulSetOfLivesWarning>() : nullptr) warning->OpenWindow();
}

}  // namespace

// Builds the row's children in code, since the template it is cloned from carries only the
// component. From left to right: a square picture as wide as the row is high, the 80 wide arrow,
// then the name in the upper half and the operation in the lower.
void UIRequestItem::InitPool() {
    Engine::GameObject& root = gameObject();
    iconImage = FriendPictures::AddRowAndPicture(root, kRowHeight, kInset);
    arrowIconImage = Engine::GameObject::Create("Arrow", &root.transform());
    PopupTemplates::Place(arrowIconImage->transform(), {0, 0.5f}, {0, 0.5f}, {kRowHeight, -40},
                          {kRowHeight + 80, 40});
    // The arrow takes no touches of its own; the whole row is the button.
    PopupTemplates::AddPanel(*arrowIconImage, kArrow)->SetRaycastTarget(false);
    const float textLeft = kRowHeight + 80 + kInset;
    NameTextElement = PopupTemplates::Style(*PopupTemplates::AddLabel(root, "Name"), kFont,
                                            Engine::UI::TextAnchor::MiddleLeft);
    PopupTemplates::Place(NameTextElement->transform(), {0, 0.5f}, {1, 1}, {textLeft, 0}, {-kInset, 0});
    OperationTextElement = PopupTemplates::Style(*PopupTemplates::AddLabel(root, "Operation"), kFont,
                                                 Engine::UI::TextAnchor::MiddleLeft);
    PopupTemplates::Place(OperationTextElement->transform(), {0, 0}, {1, 0.5f}, {textLeft, 0}, {-kInset, 0});
    root.AddComponent<Engine::UI::Button>()->onClick().Subscribe([row = Engine::Ref<UIRequestItem>(this)] {
        if (row) row->OnButtonClick();
    });
}

// One row class serves both directions: a gift received or a request to send a life. The type
// picks the text and the way the arrow faces.
void UIRequestItem::OnOriginSet() {
    const bool gift = _origin->Type == RequestInfo::RequestType::Gift;
    if (NameTextElement) NameTextElement->SetText(_origin->Sender ? _origin->Sender->Name : std::string());
    // A scale of -1 in y mirrors the arrow for a request; a gift shows it as drawn.
    if (arrowIconImage) arrowIconImage->transform().SetLocalScale({1, gift ? 1.0f : -1.0f, 1});
    if (OperationTextElement)
        OperationTextElement->SetText(
            Language::Get(gift ? "LivesInboxPopup.YouGetGift" : "LivesInboxPopup.SendGift", "UI"));
    // Without a real picture to fetch, the row keeps the image it was built with and no download
    // starts.
    if (!iconImage || !_origin->Sender || _origin->Sender->PictureIsSilhouette ||
        _origin->Sender->PictureUrl.empty())
        return;
    StartRoutine(FriendPictures::Download(iconImage, _origin->Sender->PictureUrl,
                                          "FriendPicture_" + _origin->Sender->Id),
                 "UIRequestItem.DownloadPicture");
}

void UIRequestItem::OnButtonClick() {
    // OnGotRequests sets the handler only after the row has been added, so it can still be empty
    // here.
    if (_origin && _origin->OnItemClick) _origin->OnItemClick();
}

// The base builds the common row first; then the friend's picture is hidden and the gift's icon
// gets the same square at the left, less an inset on each side.
void UIGiftRequestItem::InitPool() {
    UIRequestItem::InitPool();
    if (iconImage) iconImage->gameObject().SetActive(false);
    giftIcon = Engine::GameObject::Create("Gift", &transform());
    PopupTemplates::Place(giftIcon->transform(), {0, 0}, {0, 1}, {kInset, kInset},
                          {kRowHeight - kInset, -kInset});
}

// Finds the gift by pack name and index. Both the row's view and ApplyInGameGift use it, so the
// gift shown is the one granted; null is logged here and callers only have to stop.
GiftNode* UIGiftRequestItem::FindGift(const RequestInfo& info) {
    BasePack* pack = AllGiftsPacks::Game().GetPack(info.Pack);
    GiftNode* gift = pack ? pack->GetGift(info.Index) : nullptr;
    if (!gift)
        Engine::Debug::LogError(std::string(kOwner) + "no gift " + std::to_string(info.Index) +
                                " in pack \"" + info.Pack + "\"");
    return gift;
}

// Replaces the base version without calling it: an in-game gift has no friend behind it, so no
// name is set and no picture is downloaded.
void UIGiftRequestItem::OnOriginSet() {
    if (OperationTextElement)
        OperationTextElement->SetText(Language::Get("LivesInbox.ItemAcceptLabel", kFacebookSheet));
    if (arrowIconImage) arrowIconImage->transform().SetLocalScale({1, 1, 1});
    GiftNode* gift = FindGift(*_origin);
    if (!gift || !giftIcon) return;
    // The packs live for the run: the view holds the gift without owning it.
    UIBaseGift* view = CreateGiftView(std::shared_ptr<GiftNode>(std::shared_ptr<GiftNode>(), gift),
                                      giftIcon->transform(), kOwner);
    if (!view) return;
    // The view is scaled down to fit the row, and its text is hidden.
    if (view->text) view->text->gameObject().SetActive(false);
    view->transform().SetLocalScale({kGiftScale, kGiftScale, 1});
}

// The request's address is the key, so two requests from one sender get two rows. It stays unique
// as long as the request lives, which the shared pointers in Requests ensure.
std::string UILivesInboxContainer::GetKey(const OriginPtr& origin) const {
    return std::to_string(reinterpret_cast<std::uintptr_t>(origin.get()));
}

UIRequestItem* UILivesInboxContainer::GetInstance(const OriginPtr& origin) {
    // The cast brings both branches to one pointer type. The clone keeps its own class, so the
    // virtual InitPool below builds the matching layout.
    UIRequestItem* original =
        IsInGameGift(*origin) ? static_cast<UIRequestItem*>(giftItem.Get()) : requestItem.Get();
    if (!original) return nullptr;
    auto* row = Engine::Instantiate(original->gameObject())->GetComponent<UIRequestItem>();
    if (!row) return nullptr;
    // Active before its origin is set, so that the row can start its picture's download.
    row->gameObject().SetActive(true);
    row->InitPool();
    return row;
}

UIRequestItem* UILivesInboxContainer::Add(const OriginPtr& origin) {
    UIRequestItem* row = UIContainer::Add(origin);
    if (row) row->InboxContainer = this;
    // Rows have no layout component to place them, so they are stacked again after each addition
    // and removal.
    StackRows();
    return row;
}

void UILivesInboxContainer::Remove(UIRequestItem* element) {
    UIContainer::Remove(element);
    StackRows();
}

// Places the rows from the top down in the container's order. Offsets are negative because the
// anchor is the top edge: the first row spans 0 to -kRowHeight, and the second starts kInset below
// it.
void UILivesInboxContainer::StackRows() {
    float top = 0;
    for (const auto& [key, row] : _elements) {
        if (!row) continue;
        PopupTemplates::Place(row->transform(), {0, 1}, {1, 1}, {0, -top - UIRequestItem::kRowHeight},
                              {0, -top});
        top += UIRequestItem::kRowHeight + UIRequestItem::kInset;
    }
    // The content takes the height of the stack, which tells the scroll rect how far it can
    // scroll; with no rows the height is 0.
    PopupTemplates::Place(transform(), {0, 1}, {1, 1}, {0, -top}, {0, 0});
}

// Stacks everything by its distance from the bottom edge. With these sizes "Close" spans 50 to
// 190, "TakeAll" 218 to 358, "AnswerAll" 386 to 526, the list 554 to 1302 and the title 1330 to
// 1450.
void UILivesInboxPopup::BuildTemplate(Engine::GameObject& root, UILivesInboxPopup& popup) {
    constexpr float kWidth = 940, kHeight = 1500, kMargin = 50, kTitle = 120, kButton = 140, kGap = 28;
    using PopupTemplates::Place;
    Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kWidth / 2, -kHeight / 2},
          {kWidth / 2, kHeight / 2});
    PopupTemplates::AddPanel(root, kWindowName);
    const auto row = [&](Engine::GameObject& object, float fromBottom, float height) {
        Place(object.transform(), {0, 0}, {1, 0}, {kMargin, fromBottom}, {-kMargin, fromBottom + height});
    };
    Engine::UI::Text* title = PopupTemplates::AddLocalizedLabel(root, "Title", "LivesInboxPopup.Title");
    PopupTemplates::Style(*title, 64);
    row(title->gameObject(), kHeight - kMargin - kTitle, kTitle);

    Engine::UI::Button* close =
        PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) { window.CloseWindow(); });
    row(close->gameObject(), kMargin, kButton);
    Engine::UI::Button* takeAll = PopupTemplates::AddLabelledButton(
        root, popup, "TakeAll", "LivesInboxPopup.TakeAll",
        [](UIBaseWindow& window) { static_cast<UILivesInboxPopup&>(window).AcceptAllGiftsAndClose(); });
    row(takeAll->gameObject(), kMargin + kButton + kGap, kButton);
    Engine::UI::Button* answerAll = PopupTemplates::AddLabelledButton(
        root, popup, "AnswerAll", "LivesInboxPopup.AnswerAll",
        [](UIBaseWindow& window) { static_cast<UILivesInboxPopup&>(window).Process(); });
    row(answerAll->gameObject(), kMargin + 2 * (kButton + kGap), kButton);
    for (Engine::UI::Button* button : {close, takeAll, answerAll})
        PopupTemplates::DressRow(button->gameObject());

    const float listBottom = kMargin + 3 * (kButton + kGap);
    const float listHeight = kHeight - kMargin - kTitle - kGap - listBottom;
    Engine::GameObject* block = Engine::GameObject::Create("Requests", &root.transform());
    row(*block, listBottom, listHeight);
    PopupTemplates::AddPanel(*block, "FriendsList");
    popup._requestsBlock = block;
    popup.scrollRect = block->AddComponent<Engine::UI::ScrollRect>();
    popup.scrollRect->SetHorizontal(false);
    Engine::GameObject* content = Engine::GameObject::Create("Content", &block->transform());
    // Pinned to the top with no height yet; StackRows gives it its height as rows arrive.
    Place(content->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0});
    popup.scrollRect->SetContent(&content->transform());
    auto* container = content->AddComponent<UILivesInboxContainer>();
    container->elementsRoot = content;
    // Both row templates are inactive and hang under the root, not under the content, so they are
    // neither seen nor scrolled with the rows.
    Engine::GameObject* requestTemplate = Engine::GameObject::Create("RequestItem", &root.transform());
    requestTemplate->SetActive(false);
    container->requestItem = requestTemplate->AddComponent<UIRequestItem>();
    Engine::GameObject* giftTemplate = Engine::GameObject::Create("GiftItem", &root.transform());
    giftTemplate->SetActive(false);
    container->giftItem = giftTemplate->AddComponent<UIGiftRequestItem>();
    popup.RequestsContainer = container;

    Engine::UI::Text* lost =
        PopupTemplates::AddLocalizedLabel(root, "LostConnection", "LivesInboxPopup.LostConnection");
    PopupTemplates::Style(*lost, 48);
    // The message covers the same area as the list; OnGotRequests shows one and hides the other.
    row(lost->gameObject(), listBottom, listHeight);
    popup._lostConnectionBlock = &lost->gameObject();
    lost->gameObject().SetActive(false);
}

void UILivesInboxPopup::Init() {
    UIButtonOpenedPopup::Init();
    // Scrolling stays off until the window is open; CloseWindow turns it off again.
    if (scrollRect) scrollRect->SetEnabled(false);
}

// The given entries are only a start: the first successful OnGotRequests replaces them. The
// callback is set to one that does nothing, since nobody waits for this popup's answer.
void UILivesInboxPopup::OpenPopupCustom(std::vector<RequestInfo> requests) {
    Requests.clear();
    for (RequestInfo& info : requests) Requests.push_back(std::make_shared<RequestInfo>(std::move(info)));
    _callback = [](PopupCallbackParameters) {};
    OpenWindow();
}

// Opens only once the connection check has succeeded; otherwise the connection popup appears
// instead. The check may answer later, so the popup is held by a Ref and tested first.
void UILivesInboxPopup::OpenWindow() {
    NetworkUtilities* network = Core::HasInstance() ? Core::Instance()->NetworkUtilities() : nullptr;
    if (!network) return;
    network->CheckInternetConnection([self = Engine::Ref<UILivesInboxPopup>(this)](bool connected) {
        if (!self) return;
        if (!connected) {
            OpenConnectionLost();
            return;
        }
        Engine::Ref<UILivesInboxPopup> shown = self;
        // The flag is raised when the opening has finished, not when it starts; until then Process
        // ignores "AnswerAll".
        self->UIPopupWindow::OpenWindow([shown] {
            if (shown) shown->isWindowShown = true;
        });
        UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
        self->notificationsPanel = hud ? hud->notificationsPanel.Get() : nullptr;
        if (self->_lostConnectionBlock) self->_lostConnectionBlock->SetActive(false);
        if (self->_requestsBlock) self->_requestsBlock->SetActive(true);
        if (MessagesManager* messages = Messages()) {
            // Set before the receiver starts, so that a list delivered at once is not missed.
            // CloseWindow takes the handler off again.
            messages->OnRequestsReady = [shown](bool error, const std::vector<RequestInfo>& requests) {
                if (shown) shown->OnGotRequests(error, requests);
            };
            messages->StartMessagesReceiver();
        }
        // Without a Facebook login the in-game entries are the whole list, and they are shown at
        // once.
        if (!FacebookActions::IsFacebookLoggedIn()) {
            RequestsManager* inGame = InGameRequests();
            self->OnGotRequests(false, inGame ? inGame->requests : std::vector<RequestInfo>{});
        }
        if (self->scrollRect) self->scrollRect->SetEnabled(true);
    });
}

// Rebuilds the list from nothing each time lists arrive. The row being answered and the queue are
// dropped first, because ClearContainer takes away the rows they refer to.
void UILivesInboxPopup::OnGotRequests(bool error, const std::vector<RequestInfo>& requests) {
    if (!RequestsContainer) return;
    _waitingAnswers.clear();
    currentRequestItem = nullptr;
    if (error) {
        Engine::Debug::LogWarning(std::string(kOwner) + "the lists did not come: the error block is shown");
        RequestsContainer->ClearContainer();
        if (_lostConnectionBlock) _lostConnectionBlock->SetActive(true);
        if (_requestsBlock) _requestsBlock->SetActive(false);
        return;
    }
    if (_lostConnectionBlock) _lostConnectionBlock->SetActive(false);
    if (_requestsBlock) _requestsBlock->SetActive(true);
    Requests.clear();
    for (const RequestInfo& info : requests) Requests.push_back(std::make_shared<RequestInfo>(info));
    // In-game entries are added only when logged in. Without a login OpenWindow has already passed
    // them as requests, and adding them here would show each one twice.
    if (RequestsManager* inGame = InGameRequests(); inGame && FacebookActions::IsFacebookLoggedIn())
        for (const RequestInfo& info : inGame->requests)
            Requests.push_back(std::make_shared<RequestInfo>(info));
    RequestsContainer->ClearContainer();
    for (const std::shared_ptr<RequestInfo>& info : Requests) {
        UIRequestItem* row = RequestsContainer->Add(info);
        if (!row) continue;
        // Set after Add because the handler needs the row. It holds Refs, so a press after the
        // popup or the row is gone does nothing.
        info->OnItemClick = [self = Engine::Ref<UILivesInboxPopup>(this),
                             kept = Engine::Ref<UIRequestItem>(row)] {
            if (self && kept) self->ItemClicked(kept.Get());
        };
    }
    Engine::Debug::Log(std::string(kOwner) + "rows: " + std::to_string(Requests.size()));
    SetBadge(static_cast<int>(Requests.size()));
}

// Runs the action only when the check reports a connection and the popup still exists. With no
// connection the action is dropped, the connection popup opens and the inbox closes.
void UILivesInboxPopup::WhenConnected(std::function<void()> action) {
    NetworkUtilities* network = Core::HasInstance() ? Core::Instance()->NetworkUtilities() : nullptr;
    if (!network) return;
    network->CheckInternetConnection(
        [self = Engine::Ref<UILivesInboxPopup>(this), action = std::move(action)](bool connected) {
            if (!self) return;
            if (connected) {
                action();
                return;
            }
            OpenConnectionLost();
            self->CloseWindow();
        });
}

void UILivesInboxPopup::ItemClicked(UIRequestItem* row) {
    // One answer a row: a second press before the first one's connection check answered is ignored.
    if (!row || !row->Origin() || row->isClicked) return;
    row->isClicked = true;
    WhenConnected([self = Engine::Ref<UILivesInboxPopup>(this), kept = Engine::Ref<UIRequestItem>(row)] {
        // The row may have been removed while the check was running, so it is tested again.
        if (!self || !kept || !kept->Origin()) return;
        // The in-game test comes first: an in-game entry can also be of type Gift and would
        // otherwise be taken for a friend's gift.
        if (IsInGameGift(*kept->Origin()))
            self->ApplyInGameGift(*kept);
        else if (kept->Origin()->Type == RequestInfo::RequestType::Gift)
            self->TakeFriendsGift(*kept);
        else
            self->AnswerRequest(*kept);
    });
}

// Grants the gift and forgets its request. If the gift cannot be found, or is one of lives at the
// cap, the row becomes pressable again and the request is kept.
void UILivesInboxPopup::ApplyInGameGift(UIRequestItem& row) {
    GiftNode* gift = UIGiftRequestItem::FindGift(*row.Origin());
    GameController* game = Controller();
    if (!gift || !game) {
        row.isClicked = false;
        return;
    }
    // Read before the gift is applied. With one heart missing, a gift of one fills the hearts to
    // the cap; a test made afterwards would keep the row though the gift had been granted.
    const bool atCap = game->IsHeartsLimitReached();
    StorageController* storage = Storage();
    std::optional<StorageController::DeferredSave> batch;
    // The guard lives to the end of the method, so the gift and the removal of its request are
    // saved together.
    if (storage) batch.emplace(*storage);
    // A lives gift at the cap shows the lives-full popup and grants nothing: the row stays for later.
    gift->ApplyGift();
    if (dynamic_cast<ILivesGift*>(gift) && atCap) {
        row.isClicked = false;
        return;
    }
    // The copy keeps the request alive: after RemoveRow the row must not be read, yet
    // RemoveRequest still needs the entry.
    const std::shared_ptr<RequestInfo> info = row.Origin();
    RemoveRow(row);
    if (RequestsManager* inGame = InGameRequests()) inGame->RemoveRequest(*info);
    if (storage) storage->SaveAll();
}

// Takes one heart from a friend, but only below the cap; at the cap the warning opens and the gift
// is not accepted.
void UILivesInboxPopup::TakeFriendsGift(UIRequestItem& row) {
    GameController* game = Controller();
    MessagesManager* messages = Messages();
    if (!game || !messages || !row.Origin()->Sender) return;
    if (game->IsHeartsLimitReached()) {
        // The row stays pressed until the inbox opens again.
        OpenFullLivesWarning();
        return;
    }
    const FacebookActions::FriendInfo sender = *row.Origin()->Sender;
    // The heart is added in the callback given to AcceptGift, not by this method directly.
    messages->AcceptGift({sender.Id}, [game] { game->AddHearts(1); });
    Engine::Debug::Log(std::string(kOwner) + "gift of " + sender.Name + " taken, hearts " +
                       std::to_string(game->GetHearts()));
    RemoveRow(row);
}

// Sends a life to the friend who asked. The row stays until the dialog reports back: CheckForClose
// removes it, CloseFacebookWindow makes it pressable again.
void UILivesInboxPopup::AnswerRequest(UIRequestItem& row) {
    MessagesManager* messages = Messages();
    if (!messages || !row.Origin()->Sender) return;
    // The social layer keeps one dialog's result listener: a second request waits for the first's answer.
    if (currentRequestItem) {
        _waitingAnswers.emplace_back(&row);
        return;
    }
    // Set before SendLives because both callbacks find their row through it.
    currentRequestItem = &row;
    const Engine::Ref<UILivesInboxPopup> self(this);
    messages->SendLives(
        {row.Origin()->Sender->Id}, true,
        [self] {
            if (self) self->CheckForClose();
        },
        [self] {
            if (self) self->CloseFacebookWindow();
        });
}

// The life was sent: closes the request, removes its row, then closes the emptied inbox or goes on
// to the next waiting row.
void UILivesInboxPopup::CheckForClose() {
    if (UIRequestItem* row = currentRequestItem.Get(); row && row->Origin() && row->Origin()->Sender) {
        if (MessagesManager* messages = Messages()) messages->CloseRequest({row->Origin()->Sender->Id});
        LivesAnalytics::SendSendLives(1, 1);
        RemoveRow(*row);
    }
    // Must be cleared before StartNextAnswer; otherwise AnswerRequest would see a dialog in
    // progress and put the next row back in the queue.
    currentRequestItem = nullptr;
    if (RequestsContainer && RequestsContainer->IsEmpty()) {
        SetBadge(0);
        CloseWindow();
        return;
    }
    StartNextAnswer();
}

// The life was not sent: the row stays and can be pressed again, and the queue moves on.
void UILivesInboxPopup::CloseFacebookWindow() {
    if (currentRequestItem) currentRequestItem->isClicked = false;
    currentRequestItem = nullptr;
    StartNextAnswer();
}

// Starts one answer at most, since its callbacks call this again. Rows that vanished while waiting
// are skipped: with A gone and B and C queued, A is dropped, B is asked and C stays.
void UILivesInboxPopup::StartNextAnswer() {
    while (!_waitingAnswers.empty()) {
        Engine::Ref<UIRequestItem> next = _waitingAnswers.front();
        _waitingAnswers.pop_front();
        if (next && next->Origin()) {
            AnswerRequest(*next);
            return;
        }
    }
}

void UILivesInboxPopup::Process() {
    if (isWindowShown) ProcessAll();
}

void UILivesInboxPopup::ProcessAll() {
    if (!RequestsContainer) return;
    // The rows are copied first because ItemClicked can remove rows, which would change the
    // container while Foreach walks it. The Refs then show which rows still exist.
    std::vector<Engine::Ref<UIRequestItem>> rows;
    RequestsContainer->Foreach([&rows](UIRequestItem* row) { rows.emplace_back(row); });
    for (const Engine::Ref<UIRequestItem>& row : rows)
        if (row) ItemClicked(row.Get());
}

void UILivesInboxPopup::AcceptAllGiftsAndClose() {
    WhenConnected([self = Engine::Ref<UILivesInboxPopup>(this)] {
        if (self) self->AcceptAllGifts(true);
    });
}

// Takes friends' gifts until the hearts are full, then closes the inbox. With sent false and full
// hearts it shows the warning and stays open; with sent true it skips the warning, takes nothing
// and closes.
void UILivesInboxPopup::AcceptAllGifts(bool sent) {
    GameController* game = Controller();
    MessagesManager* messages = Messages();
    if (!game || !messages) return;
    if (!sent && game->IsHeartsLimitReached()) {
        OpenFullLivesWarning();
        return;
    }
    for (const std::shared_ptr<RequestInfo>& info : Requests) {
        if (game->IsHeartsLimitReached()) break;
        // Life requests and in-game gifts are passed over; they are answered through their rows.
        if (info->Type != RequestInfo::RequestType::Gift || IsInGameGift(*info) || !info->Sender) continue;
        messages->AcceptGift({info->Sender->Id}, [game] { game->AddHearts(1); });
        Engine::Debug::Log(std::string(kOwner) + "gift of " + info->Sender->Name + " taken, hearts " +
                           std::to_string(game->GetHearts()));
    }
    SetBadge(0);
    CloseWindow();
}

void UILivesInboxPopup::RemoveRow(UIRequestItem& row) {
    // Holds the entry while both lists let go of it. The row may be gone once the container has
    // removed it, so callers copy what they need beforehand.
    const std::shared_ptr<RequestInfo> info = row.Origin();
    std::erase(Requests, info);
    if (RequestsContainer) RequestsContainer->Remove(&row);
}

void UILivesInboxPopup::SetBadge(int count) {
    // The panel is looked up when the window opens; without it or its hearts element the count is
    // not shown.
    if (notificationsPanel && notificationsPanel->heartsNotificationElement)
        notificationsPanel->heartsNotificationElement->UpdateElement(count);
}

// Clears the queue so that no further request dialog follows, and takes off the list handler so
// that lists arriving later do not fill a closed inbox.
void UILivesInboxPopup::CloseWindow(std::function<void()> onComplete) {
    isWindowShown = false;
    _waitingAnswers.clear();
    if (MessagesManager* messages = Messages()) messages->OnRequestsReady = nullptr;
    if (scrollRect) scrollRect->SetEnabled(false);
    UIButtonOpenedPopup::CloseWindow(std::move(onComplete));
}
