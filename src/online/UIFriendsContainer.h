#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/FacebookActions.h"
#include "ui/UIContainerWithPool.h"
#include "ui/UIObject.h"

// One row of a friend list.
struct Friend {
    std::string Key;
    FacebookActions::FriendInfo UserInfo;
};

namespace FriendPictures {
// Pictures larger than this are dropped unread.
inline constexpr std::size_t kMaxBytes = 1024 * 1024;
// Fetches the picture at the url and shows it on the image as the sprite of that name; a 404 or 403 is logged
// and its body shown a frame later. Failed requests, bodies too large and bodies that are no image are logged
// and keep the image's picture.
Engine::Routine Download(Engine::Ref<Engine::UI::Image> image, std::string url, std::string sprite);
// Dresses the object as a friend's row of that height and adds the picture at its left end, showing the
// template's silhouette; returns the picture.
Engine::UI::Image* AddRowAndPicture(Engine::GameObject& row, float height, float inset);
}  // namespace FriendPictures

// A friend's row: picture, name and the tick of a selected row.
class UIFriend : public UIObject<Friend> {
public:
    static constexpr std::size_t kMaxPictureBytes = FriendPictures::kMaxBytes;
    // The template's picture, shown until the friend's own arrives.
    static constexpr const char* kSilhouette = "FriendSilhouette";
    // The tick of a picked friend (and of "select all").
    static constexpr const char* kTick = "FriendTick";
    // Canvas units: a row's height, the room around its parts, its name's font.
    static constexpr float kRowHeight = 140;
    static constexpr float kInset = 12;
    static constexpr int kNameFont = 48;

    // Flips the selection, then tells the view.
    void OnButtonClick();
    void Check(bool value);
    // Back to the template's picture for the next friend.
    void Reset() override;
    // Builds the picture, the name, the tick and the row's button.
    void InitPool() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UIFriend>(); }

    Engine::Ref<Engine::UI::Image> iconImage;
    Engine::Ref<Engine::UI::Text> nameTextElement;
    Engine::Ref<Engine::GameObject> iconCheckbox;
    bool Active = true;
    // Run after a click changed the selection.
    std::function<void()> afterClick;

protected:
    void OnOriginSet() override;
};

// A list view of friends, keyed by their ids.
class UIFriendsContainer : public UIContainerWithPool<UIFriend, Friend> {
public:
    using UIContainerWithPool<UIFriend, Friend>::UpdateContainer;

    std::string GetKey(const OriginPtr& origin) const override { return origin->Key; }
    // The view anew: one row per friend, in the list's order, stacked down the elements' root.
    void UpdateContainer(const FacebookActions::FriendList& friends);
    // Raised when a click changed a row's selection.
    Engine::Event<> selectionChanged;
};
