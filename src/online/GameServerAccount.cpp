/*
 * Keeps the linking state in step with the session and turns the stored credentials into header
 * values. Session and Bearer read the account's own strings, while Facebook reads the live login
 * held by FacebookActions, so that answer can change without the account being touched.
 */
#include "online/GameServerAccount.h"

#include <utility>

#include "core/settings/ConstantsNetwork.h"
#include "online/FacebookActions.h"

GameServerAccount::GameServerAccount(std::string id, std::string token, std::string session)
    : Id(std::move(id)), Token(std::move(token)), Session(std::move(session)) {
    // Tests the member, because the parameter has already been moved from.
    if (!Session.empty()) LinkingState = AccountLinkingState::Linked;
}

void GameServerAccount::SetLinked(std::string session) {
    Session = std::move(session);
    LinkingState = AccountLinkingState::Linked;
}

bool GameServerAccount::IsAuthorized(GameServerAuthType authType) const {
    switch (authType) {
        case GameServerAuthType::Facebook:
            return FacebookActions::IsFacebookLoggedIn();
        case GameServerAuthType::Session:
            return !Session.empty();
        case GameServerAuthType::Bearer:
            return !Token.empty();
        case GameServerAuthType::Device:
            break;
    }
    return false;
}

// Session and Bearer do not check for an empty credential: an empty token gives the scheme word
// and a blank, so IsAuthorized has to be asked first.
std::string GameServerAccount::GetAuthorizationString(GameServerAuthType authType) const {
    switch (authType) {
        case GameServerAuthType::Facebook:
            if (const auto token = FacebookActions::CurrentAccessToken())
                return std::string(ConstantsNetwork::FACEBOOK_AUTH) + " " + token->token;
            return {};
        case GameServerAuthType::Session:
            return std::string(ConstantsNetwork::SESSION_AUTH) + " " + Session;
        case GameServerAuthType::Bearer:
            return std::string(ConstantsNetwork::BEARER_AUTH) + " " + Token;
        case GameServerAuthType::Device:
            break;
    }
    return {};
}
