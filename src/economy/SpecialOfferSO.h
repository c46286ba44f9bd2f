#pragma once

#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/Json.h"

class SpecialOffer;
class UIBaseSpecialOfferPopup;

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

    ENGINE_JSON_FIELDS(popupName, titleTextKey, descriptionTextKey, buttonTextKey, soldOutButtonTextKey,
                       percentTextKey, saleNotificationName, saleTextKey, rewardPrefabNameTemplate)

    // Both kinds, so that either reads where this base is asked for.
    static void RegisterTypes();

    std::string GetLocalizedTitleText() const;
    // Empty without a description key.
    std::string GetLocalizedDescriptionText() const;
    std::string GetLocalizedButtonText() const;
    std::string GetLocalizedSoldOutButtonText() const;
    std::string GetLocalizedPercentText() const;
    std::string GetLocalizedSaleText() const;

    // The offer's pack in the pack bank, made on first use; null without the island's bank.
    UIBaseSpecialOfferPopup* GetSpecialOfferPopup(SpecialOffer& offer) const;
    // The pack, opened.
    void ShowPopup(SpecialOffer& offer) const;
    void AddToBank(SpecialOffer& offer) const { GetSpecialOfferPopup(offer); }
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
