#pragma once

#include "ui/UINoticePopup.h"

// The social windows the hint prompts open, each a title, a line and "Close" for now.

// The invitation to sign in to the social network.
class UIMoreFriendsPopup : public UINoticePopup<UIMoreFriendsPopup> {
public:
    static constexpr const char* kWindowName = "UIMoreFriendsPopup";
};

// The picker of friends to invite.
class UIInviteFriendsPopUp : public UINoticePopup<UIInviteFriendsPopUp> {
public:
    static constexpr const char* kWindowName = "UIInviteFriendsPopUp";
};

// The invitation to follow the game's page.
class UIFollowUsPopup : public UINoticePopup<UIFollowUsPopup> {
public:
    static constexpr const char* kWindowName = "UIFollowUsPopup";
};

// The invitation to invite friends to the game.
class UIInvitePopup : public UINoticePopup<UIInvitePopup> {
public:
    static constexpr const char* kWindowName = "UIInvitePopup";
};
