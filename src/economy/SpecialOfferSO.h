#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"

class SpecialOffer;
class UIBaseSpecialOfferPopup;
class UIPackBankPopup;

// An offer's settings asset in bundle "uibundle": its pack template and texts.
class SpecialOfferSO : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "SpecialOfferSO";

    std::string popupName;
    std::string titleTextKey;
    std::string descriptionTextKey;
    std::string buttonTextKey;
    std::string soldOutButtonTextKey;
    std::string percentTextKey;
    std::string saleNotificationName;
    std::string saleTextKey;
    std::string rewardPrefabNameTemplate;
    // Sprites of a pack's extra pictures, in order.
    std::vector<std::string> additionalImages;

    ENGINE_JSON_FIELDS(popupName, titleTextKey, descriptionTextKey, buttonTextKey, soldOutButtonTextKey,
                       percentTextKey, saleNotificationName, saleTextKey, rewardPrefabNameTemplate,
                       additionalImages)

    // Both kinds, so that either reads where this base is asked for.
    static void RegisterTypes();

    std::string GetLocalizedTitleText() const;
    // Empty without a description key.
    std::string GetLocalizedDescriptionText() const;
    std::string GetLocalizedButtonText() const;
    std::string GetLocalizedSoldOutButtonText() const;
    std::string GetLocalizedPercentText() const;
    std::string GetLocalizedSaleText() const;

    // The bank the packs go to: the island's on the island, else the level HUD's; null without one.
    static UIPackBankPopup* HostBank();
    // The offer's pack in the host bank: the one it holds, else a new one from the template `popupName`,
    // registered under the offer id. Null without a bank or the template (logged).
    UIBaseSpecialOfferPopup* GetSpecialOfferPopup(SpecialOffer& offer) const;
    // The pack, opened; false when the bank could not be given it. Without a bank (a game without its
    // windows) there is nothing to show, which is no failure.
    bool ShowPopup(SpecialOffer& offer) const;
    // The pack made in the bank, as ShowPopup tells.
    bool AddToBank(SpecialOffer& offer) const { return !HostBank() || GetSpecialOfferPopup(offer); }
    // Logged only: the sale notification has no view yet.
    void ShowNotificationItem(const SpecialOffer& offer) const;
};

// A group offer's settings: also the mini-pack cell template.
class CombinedSpecialOfferSO : public SpecialOfferSO {
public:
    static constexpr std::string_view TypeName = "CombinedSpecialOfferSO";

    std::string miniPackElementName;

    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        SpecialOfferSO::JsonVisit(self, visit);
        visit("miniPackElementName", self.miniPackElementName);
    }
};
