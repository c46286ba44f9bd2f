/*
 * Builds and fills the rows of a friend list and loads their pictures. UpdateContainer replaces
 * the rows and stacks them; setting a row's friend ticks it, shows the name and starts the picture
 * download. A click flips the tick and passes through afterClick to the view's selectionChanged
 * event. Rows are pooled, so Reset has to remove what belongs to the previous friend.
 */
#include "online/UIFriendsContainer.h"

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/WebRequest.h"
#include "engine/render/ImageDecode.h"
#include "engine/ui/Button.h"
#include "ui/PopupTemplates.h"

void UIFriend::OnOriginSet() {
    // A row starts selected, so refilling the list ticks everyone again.
    Active = true;
    if (iconCheckbox) iconCheckbox->SetActive(true);
    const FacebookActions::FriendInfo& info = _origin->UserInfo;
    if (nameTextElement) nameTextElement->SetText(info.Name);
    if (!iconImage || !gameObject().activeInHierarchy() || info.PictureIsSilhouette ||
        info.PictureUrl.empty())
        return;
    StartRoutine(FriendPictures::Download(iconImage, info.PictureUrl, "FriendPicture_" + info.Id),
                 "UIFriend.DownloadPicture");
}

namespace FriendPictures {

// The arguments are taken by value because the routine goes on over several frames, after the
// caller's own strings may be gone.
Engine::Routine Download(Engine::Ref<Engine::UI::Image> image, std::string url, std::string sprite) {
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(std::move(url));
    request->SetMaxReplySize(kMaxBytes);
    request->Send();
    const auto done = [request] { return request->IsDone(); };
    co_await Engine::WaitUntil(done);
    const long code = request->ResponseCode();
    // A failure with a code of 400 or more is let through, since its body may still hold a
    // picture; a failure below that, such as no reply at all, ends here.
    if (!request->Succeeded() && code < 400) {
        Engine::Debug::LogError("Error: " + request->Error());
        co_return;
    }
    // A refused picture's body may still be one.
    if (code == 404 || code == 403) {
        Engine::Debug::LogError("Error: " + std::to_string(code));
        co_await Engine::NextFrame();
    }
    if (request->Data().empty()) co_return;
    const auto size = Engine::DecodeImage(request->Data());
    if (!size) {
        Engine::Debug::LogError("Error: the picture of " + request->Url() + " is not an image");
        co_return;
    }
    const Engine::Vector2 pixels{static_cast<float>(size->width), static_cast<float>(size->height)};
    Engine::UI::SpriteTable::Register(sprite, Engine::UI::SpriteInfo{pixels, {0, 0}});
    // The row may have been destroyed during the wait, so the reference is tested again.
    if (image) image->SetSprite(sprite);
}

Engine::UI::Image* AddRowAndPicture(Engine::GameObject& row, float height, float inset) {
    PopupTemplates::AddPanel(row, "FriendRow");
    auto* picture = Engine::GameObject::Create("Picture", &row.transform());
    // With height 140 and inset 12 the picture spans 12 to 128 across and loses 12 at top and
    // bottom: a square of 116.
    PopupTemplates::Place(picture->transform(), {0, 0}, {0, 1}, {inset, inset}, {height - inset, -inset});
    Engine::UI::Image* image = PopupTemplates::AddPanel(*picture, UIFriend::kSilhouette);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace FriendPictures

void UIFriend::InitPool() {
    Engine::GameObject& root = gameObject();
    iconImage = FriendPictures::AddRowAndPicture(root, kRowHeight, kInset);
    nameTextElement = PopupTemplates::Style(*PopupTemplates::AddLabel(root, "Name"), kNameFont,
                                            Engine::UI::TextAnchor::MiddleLeft);
    // The name starts at 152, right of the picture, and stops 140 before the right edge, which
    // leaves room for the tick.
    PopupTemplates::Place(nameTextElement->transform(), {0, 0}, {1, 1}, {kRowHeight + kInset, 0},
                          {-kRowHeight, 0});
    iconCheckbox = Engine::GameObject::Create("Tick", &root.transform());
    PopupTemplates::Place(iconCheckbox->transform(), {1, 0}, {1, 1}, {-kRowHeight + kInset, kInset},
                          {-kInset, -kInset});
    PopupTemplates::AddPanel(*iconCheckbox, kTick)->SetRaycastTarget(false);
    root.AddComponent<Engine::UI::Button>()->onClick().Subscribe([row = Engine::Ref<UIFriend>(this)] {
        if (row) row->OnButtonClick();
    });
}

void UIFriend::OnButtonClick() {
    Check(!Active);
    if (afterClick) afterClick();
}

void UIFriend::Check(bool value) {
    Active = value;
    if (iconCheckbox) iconCheckbox->SetActive(value);
}

void UIFriend::Reset() {
    // Stopped first, or a late picture of the previous friend could appear on the reused row.
    StopRoutine("UIFriend.DownloadPicture");
    if (iconImage) iconImage->SetSprite(kSilhouette);
    afterClick = nullptr;
    UIObject<Friend>::Reset();
}

void UIFriendsContainer::UpdateContainer(const FacebookActions::FriendList& friends) {
    Clear();
    float top = 0;
    for (const FacebookActions::FriendInfo& info : friends) {
        UIFriend* row = Add(std::make_shared<Friend>(Friend{info.Id, info}));
        if (!row) continue;
        row->afterClick = [view = Engine::Ref<UIFriendsContainer>(this)] {
            if (view) view->selectionChanged.Raise();
        };
        // Rows are 140 high with 12 between them, so they start at 0, 152 and 304 below the top;
        // three rows make the content 456 high.
        PopupTemplates::Place(row->transform(), {0, 1}, {1, 1}, {0, -top - UIFriend::kRowHeight}, {0, -top});
        top += UIFriend::kRowHeight + UIFriend::kInset;
    }
    // The rows' root is a scroll view's content, hanging from the top of its viewport.
    if (Engine::Transform* root = ElementsRoot())
        PopupTemplates::Place(*root, {0, 1}, {1, 1}, {0, -top}, {0, 0});
}
