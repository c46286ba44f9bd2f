#pragma once

#include "core/interfaces/IOnlineServices.h"
#include "engine/Event.h"

class ServiceRegistry;

// The start-up's and the facade's calls to the game server, the social network and the notifications,
// on the services of the registry as it has made them.
class OnlineServices : public IOnlineServices {
public:
    // The registry must outlive this.
    explicit OnlineServices(const ServiceRegistry& services) : services_(services) {}
    ~OnlineServices() override;

    void TryLogin(std::function<void()> done) override;
    void EnterGame(std::function<void(bool)> done) override;
    bool IsOnline() const override;
    void GetEvents(std::function<void(bool, const std::string&)> callback) override;
    const std::vector<std::string>& ABTestGroupIds() const override;
    std::string ActualUserId() const override;
    bool IsUploadingSave() const override;

    void InitSocial() override;
    bool IsSocialLoggedIn() const override;
    Engine::Event<bool>& OnSocialLogin() override;
    void ClearSocialLoginCallback() override;
    void SocialLogout() override;
    void SocialLogin() override;
    void RequestFriendCount(std::function<void(int)> ready) override;
    void CheckLevelCompletedReminders() override;

    void ScheduleAllLocalNotifications() override;
    void CancelAllLocalNotifications() override;

private:
    const ServiceRegistry& services_;
    Engine::Subscription friendsReady_ = 0;
};
