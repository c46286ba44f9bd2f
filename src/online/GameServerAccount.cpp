#include "online/GameServerAccount.h"

#include "core/settings/ConstantsNetwork.h"
#include "online/FacebookActions.h"

bool GameServerAccount::IsAuthorized(GameServerAuthType authType) const {
    switch (authType) {
        case GameServerAuthType::Facebook:
            return FacebookActions::IsFacebookLoggedIn();
        case GameServerAuthType::Session:
            return !Session.empty();
        case GameServerAuthType::Bearer:
            return !GameToken.empty();
        case GameServerAuthType::Device:
            break;
    }
    return false;
}

std::string GameServerAccount::GetAuthorizationString(GameServerAuthType authType) const {
    switch (authType) {
        case GameServerAuthType::Facebook:
            // No social-network SDK is present, so there is never an access token to send.
            return {};
        case GameServerAuthType::Session:
            return std::string(ConstantsNetwork::SESSION_AUTH) + " " + Session;
        case GameServerAuthType::Bearer:
            return std::string(ConstantsNetwork::BEARER_AUTH) + " " + GameToken;
        case GameServerAuthType::Device:
            break;
    }
    return {};
}
