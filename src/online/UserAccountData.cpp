/*
 * Copies the current outside identities into optional fields and compares two such snapshots.
 */
#include "online/UserAccountData.h"

#include "core/utils/GplayServices.h"
#include "online/FacebookActions.h"

void UserAccountData::UpdateServicesData() {
    // Cleared first, so a refresh after logout leaves no old id or token behind.
    FBUserId.reset();
    FBToken.reset();
    if (const auto token = FacebookActions::CurrentAccessToken()) {
        FBUserId = token->userId;
        FBToken = token->token;
    }
    GooglePlayId = GplayServices::LocalUserId();
    GooglePlayToken = GplayServices::IdentityToken();
}

// An absent id equals another absent one but differs from any present id.
bool UserAccountData::IsChanged(const UserAccountData& other) const {
    return FBUserId != other.FBUserId || GooglePlayId != other.GooglePlayId ||
           GameCenterId != other.GameCenterId;
}
