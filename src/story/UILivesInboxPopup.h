#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "online/RequestsManager.h"
#include "ui/IslandWindows.h"
#include "ui/UIContainer.h"
#include "ui/UIObject.h"

class UILivesInboxContainer;
class UINotificationsPanel;
class GiftNode;

// A row of the lives inbox: a friend's request or gift, with the friend's picture and name and an arrow
// pointing the way the life goes.
class UIRequestItem : public UIObject<RequestInfo> {
public:
    // Canvas units: a row's height, the room around its parts, its texts' font.
    static constexpr float kRowHeight = 170;
    static constexpr float kInset = 12;
    static constexpr int kFont = 44;
    static constexpr const char* kArrow = "InboxArrow";

    // Runs the row's OnItemClick.
    virtual void OnButtonClick();
    // Builds the picture, the texts, the arrow and the row's button.
    void InitPool() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UIRequestItem>(); }

    Engine::Ref<Engine::UI::Image> iconImage;
    Engine::Ref<Engine::UI::Text> OperationTextElement;
    Engine::Ref<Engine::UI::Text> NameTextElement;
    Engine::Ref<Engine::GameObject> arrowIconImage;
    Engine::Ref<UILivesInboxContainer> InboxContainer;
    bool isClicked = false;

protected:
    void OnOriginSet() override;
};

// A row of an in-game gift: the gift's own view, small, in place of the friend's picture.
class UIGiftRequestItem : public UIRequestItem {
public:
    static constexpr float kGiftScale = 0.4f;

    void InitPool() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<UIGiftRequestItem>();
    }
    // The gift of the row's pack and index; null, logged, when the pack has none there.
    static GiftNode* FindGift(const RequestInfo& info);

    Engine::Ref<Engine::GameObject> giftIcon;

protected:
    void OnOriginSet() override;
};

// The inbox's rows, keyed by their record, stacked down the scroll view's content it sits on.
class UILivesInboxContainer : public UIContainer<UIRequestItem, RequestInfo> {
public:
    std::string GetKey(const OriginPtr& origin) const override;
    // The gift row's template for an in-game gift, else the request row's.
    UIRequestItem* GetInstance(const OriginPtr& origin) override;
    UIRequestItem* Add(const OriginPtr& origin) override;
    using UIContainer::Remove;
    void Remove(UIRequestItem* element) override;
    void ClearContainer() { Clear(); }

    Engine::Ref<UIRequestItem> requestItem;
    Engine::Ref<UIGiftRequestItem> giftItem;

private:
    void StackRows();
};

// The island popup of what friends and the game sent: friends' requests for a life, friends' gifts and the
// in-game gifts. A press answers a row; the HUD's hearts badge follows the rows.
class UILivesInboxPopup : public UIButtonOpenedPopup<UILivesInboxPopup> {
public:
    static constexpr const char* kWindowName = "UILivesInboxPopup";
    using UIButtonOpenedPopup::CloseWindow;
    using UIPopupWindow::OpenWindow;

    static void BuildTemplate(Engine::GameObject& root, UILivesInboxPopup& popup);

    void Init() override;
    // Opens once the connection is known; without one the connection-lost popup opens instead.
    void OpenWindow() override;
    // Opens for these rows; the rows shown come from the messages model as at every opening.
    void OpenPopupCustom(std::vector<RequestInfo> requests);
    void CloseWindow(std::function<void()> onComplete) override;

    void OnGotRequests(bool error, const std::vector<RequestInfo>& requests);
    void ItemClicked(UIRequestItem* row);
    // The answer-all button: every row, once the popup has opened.
    void Process();
    void ProcessAll();
    void AcceptAllGiftsAndClose();
    // Takes the friends' gifts while hearts are below the cap, then closes; with nothing sent at the cap it
    // shows the full-lives warning instead.
    void AcceptAllGifts(bool sent);
    // The answer of the friend's request on its way went out; the next request waiting for its dialog opens.
    void CheckForClose();
    void CloseFacebookWindow();

    Engine::Ref<UILivesInboxContainer> RequestsContainer;
    std::vector<std::shared_ptr<RequestInfo>> Requests;
    Engine::Ref<Engine::GameObject> _requestsBlock;
    Engine::Ref<Engine::GameObject> _lostConnectionBlock;
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    Engine::Ref<UIRequestItem> currentRequestItem;
    Engine::Ref<UINotificationsPanel> notificationsPanel;
    bool isWindowShown = false;

private:
    // Runs the action when connected; else the connection-lost popup opens and the inbox closes.
    void WhenConnected(std::function<void()> action);
    void ApplyInGameGift(UIRequestItem& row);
    void TakeFriendsGift(UIRequestItem& row);
    void AnswerRequest(UIRequestItem& row);
    void StartNextAnswer();
    void RemoveRow(UIRequestItem& row);
    void SetBadge(int count);

    // Friends' requests pressed while another one's dialog is open, answered in turn.
    std::deque<Engine::Ref<UIRequestItem>> _waitingAnswers;
};
