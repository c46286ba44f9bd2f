#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/OfferSegment.h"
#include "economy/SpecialOffer.h"
#include "engine/Routine.h"

class Server;
class SpecialOfferSO;
class UIBaseSpecialOfferPopup;

// The offers of the server's "offers.list" reply for the run: which are available where, which one opens by
// itself on the island, which fill the pack bank and which products the payment system registers.
class SpecialOffersController {
public:
    // Asks the server for the offers.
    explicit SpecialOffersController(::Server* server);
    ~SpecialOffersController();
    SpecialOffersController(const SpecialOffersController&) = delete;
    SpecialOffersController& operator=(const SpecialOffersController&) = delete;

    void OnGotSpecialOffers(bool success, const std::string& resp);
    // Reads a reply into new maps; a bad entry throws std::invalid_argument naming it and its key, keeping
    // what was read before it (the timed list included).
    void AddOffersByJson(const std::string& jsonString);
    void CreateTimedOffersList();

    bool IsLoaded() const { return loaded_; }
    // Null, logged, for an id that is not loaded.
    SpecialOffer* GetByKey(const std::string& key) const;
    bool HasByKey(const std::string& key) const;
    const OfferSegment* GetSegmentById(const std::string& id) const;
    const std::vector<std::unique_ptr<SpecialOffer>>& Offers() const { return offers_; }
    std::shared_ptr<SpecialOfferSO> GetSpecialOfferSO(const SpecialOffer& offer) const;
    StoreSpecialOffer* GetOneTimeSpecialOffer() const;
    static bool IsSpecialOfferForOneTime(const SpecialOffer& offer);
    StoreSpecialOffer* GetBankSpecialOffer(const std::string& originalProductKey) const;
    static bool IsSpecialOfferForBankPopup(const SpecialOffer& offer, const std::string& originalProductKey);

    std::vector<SpecialOffer*> GetOffersWithHighestPriority(SpecialOfferLocation location) const;
    SpecialOffer* GetOfferWithHighestPriority(
        SpecialOfferLocation location, const std::function<bool(const SpecialOffer&)>& predicate = {}) const;
    bool ShowSpecialOffer(SpecialOffer& offer);
    bool ShowSpecialOffer(SpecialOfferLocation location);
    void ShowRandomSpecialOffer(SpecialOfferLocation location);
    bool TryShowRandomSpecialOfferOnLocation();
    bool ShowSpecialOfferNotificationOnLocation();
    void UpdateSpecialOfferNotificationOnDefaultLocation();
    void ReportSpecialOfferWindowStateChange(bool isOpen);
    bool IsOfferWindowOpen() const { return _isOfferShownOnDefaultLocation; }

    void InitBankOffers(SpecialOfferLocation location);
    void UpdateBankOffers();
    const std::vector<SpecialOffer*>& BankOffers() const { return _bankOffers; }
    // Store offers and the store mini packs of groups, in list order.
    std::vector<ISpecialOfferProduct*> GetSpecialOffersProducts() const;
    std::vector<ISpecialOfferProduct*> GetProductsByLocation(SpecialOfferLocation location) const;

    // Each second while offers are loaded.
    void UpdateTimedOffers();
    void OnTimedOfferExpired(const SpecialOffer& offer);
    const std::vector<SpecialOffer*>& TimedOffers() const { return _timedOffersArray; }

private:
    bool IsOnIsland() const;
    void InitializePaymentSystem();

    bool loaded_ = false;
    std::unordered_map<std::string, std::unique_ptr<OfferSegment>> _segments;
    std::vector<std::unique_ptr<SpecialOffer>> offers_;
    std::unordered_map<std::string, SpecialOffer*> _specialOffers;
    bool _isOfferShownOnDefaultLocation = false;
    std::vector<SpecialOffer*> _timedOffersArray;
    std::vector<SpecialOffer*> _bankOffers;
    bool bankOffersBuilt_ = false;
    Engine::RoutineHandle timer_;
};
