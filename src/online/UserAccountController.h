#pragma once

#include <array>
#include <memory>
#include <string>

// One identity the player is known by to the online services.
class UserAccount {
public:
    virtual ~UserAccount() = default;
    // This identity can be used now.
    virtual bool IsActive() const { return true; }
    // The scheme word of the "Authorization" header.
    virtual std::string GetServerAuthType() const { return "Device"; }
    // The credential sent after the scheme word.
    virtual std::string GetToken() const = 0;
    // The player's id in that service.
    virtual std::string GetUserId() const = 0;
};

// The social-network login: its current access token.
class FacebookUserAccount : public UserAccount {
public:
    bool IsActive() const override;
    std::string GetServerAuthType() const override { return "Facebook"; }
    std::string GetToken() const override;
    std::string GetUserId() const override;
};

// The games-services platform's authenticated local user.
class SocialServicesUserAccount : public UserAccount {
public:
    bool IsActive() const override;
    std::string GetToken() const override { return GetUserId(); }
    std::string GetUserId() const override;
};

// The device itself: always usable.
class DefaultUserAccount : public UserAccount {
public:
    std::string GetToken() const override { return GetUserId(); }
    std::string GetUserId() const override;
};

// Chooses the identity that the second game-server client authorizes its requests with: the social network,
// else the games services, else the device. The choice, with its token and id, is made when it is built;
// only the scheme word is asked of the chosen account again on each request.
class UserAccountController {
public:
    UserAccountController();

    // Chooses again; true when another account object was chosen.
    bool UpdateUserAccount();
    UserAccount* GetActualUserAccount() const { return _currentAccount; }
    // As read at the last choice. Credentials: never logged.
    const std::string& GetActualUserToken() const { return _currentToken; }
    const std::string& GetActualUserId() const { return _currentId; }
    std::string GetServerAuthType() const { return _currentAccount->GetServerAuthType(); }

private:
    std::array<std::unique_ptr<UserAccount>, 3> _accounts;
    UserAccount* _currentAccount = nullptr;
    std::string _currentToken;
    std::string _currentId;
};
