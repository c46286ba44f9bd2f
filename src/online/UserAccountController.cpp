/*
 * Reads three sources of identity and keeps the first active one as the current account. The
 * controller caches that account's token and id, so a login, logout or token refresh reaches its
 * getters only after `UpdateUserAccount` runs again.
 */
#include "online/UserAccountController.h"

#include "core/utils/GplayServices.h"
#include "online/FacebookActions.h"
#include "platform/Platform.h"

bool FacebookUserAccount::IsActive() const {
    return FacebookActions::IsFacebookLoggedIn();
}

std::string FacebookUserAccount::GetToken() const {
    const auto token = FacebookActions::CurrentAccessToken();
    return token ? token->token : std::string();
}

std::string FacebookUserAccount::GetUserId() const {
    const auto token = FacebookActions::CurrentAccessToken();
    return token ? token->userId : std::string();
}

bool SocialServicesUserAccount::IsActive() const {
    return GplayServices::Connected();
}

std::string SocialServicesUserAccount::GetUserId() const {
    return GplayServices::LocalUserId().value_or(std::string());
}

std::string DefaultUserAccount::GetUserId() const {
    return Platform::SystemInfo().DeviceUniqueIdentifier();
}

UserAccountController::UserAccountController()
    : _accounts{std::make_unique<FacebookUserAccount>(), std::make_unique<SocialServicesUserAccount>(),
                std::make_unique<DefaultUserAccount>()} {
    UpdateUserAccount();
}

bool UserAccountController::UpdateUserAccount() {
    // The device account, last, is always active.
    UserAccount* chosen = _accounts.back().get();
    // The array's order is the priority: with both the first and second accounts active, the first
    // wins.
    for (const auto& account : _accounts)
        if (account->IsActive()) {
            chosen = account.get();
            break;
        }
    // Compares account objects, not credentials: a new token or user within the same account
    // returns false, yet both cached strings are refreshed below.
    const bool changed = chosen != _currentAccount;
    _currentAccount = chosen;
    _currentToken = chosen->GetToken();
    _currentId = chosen->GetUserId();
    return changed;
}
