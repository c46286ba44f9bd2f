#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"

// What the start-up and the game-state facade ask of the game server, the social network and the local
// notifications. The online module provides it.
class IOnlineServices {
public:
    virtual ~IOnlineServices() = default;

    // The game server's login; calls back once, whatever its outcome.
    virtual void TryLogin(std::function<void()> done) = 0;
    // The bundle list and the initial bundles; calls back once they are in.
    virtual void EnterGame(std::function<void(bool)> done) = 0;
    // The last login was answered Ok.
    virtual bool IsOnline() const = 0;
    // The game server's event list: (reply not empty, reply).
    virtual void GetEvents(std::function<void(bool, const std::string&)> callback) = 0;
    // The login's A/B group ids; none before it answered.
    virtual const std::vector<std::string>& ABTestGroupIds() const = 0;
    virtual std::string ActualUserId() const = 0;
    // A save upload has gone out and its reply has not come.
    virtual bool IsUploadingSave() const = 0;

    virtual void InitSocial() = 0;
    virtual bool IsSocialLoggedIn() const = 0;
    // Raised with the outcome of a social login (true: logged in).
    virtual Engine::Event<bool>& OnSocialLogin() = 0;
    // Forgets the social layer's own one-shot login callback.
    virtual void ClearSocialLoginCallback() = 0;
    virtual void SocialLogout() = 0;
    // Starts a social login after an internet check; nothing when logged in.
    virtual void SocialLogin() = 0;
    // Asks the social network for the friend list; `ready` gets its size once, at the first list.
    virtual void RequestFriendCount(std::function<void(int)> ready) = 0;
    // The social reminders that a completed level may bring.
    virtual void CheckLevelCompletedReminders() = 0;

    virtual void ScheduleAllLocalNotifications() = 0;
    virtual void CancelAllLocalNotifications() = 0;
};
