#pragma once

#include <deque>
#include <functional>
#include <string>

#include "store/DepositDTO.h"

struct IAPProduct;
class IAPProductsStorage;

// Where the payment system sends its purchases to be validated (the game server).
class IPurchaseValidator {
public:
    virtual ~IPurchaseValidator() = default;
    virtual void ValidatePurchase(const DepositDTO& deposit,
                                  std::function<void(ValidationResult)> callback) = 0;
};

// The store's payment system: the purchases wait in a queue and are validated one at a time, the head first.
class MobileStorePaymentSystem {
public:
    // Google Play's method id.
    static constexpr int kPaymentMethodId = 9;

    explicit MobileStorePaymentSystem(const IAPProductsStorage* catalogue = nullptr)
        : catalogue_(catalogue) {}

    void SetValidator(IPurchaseValidator* validator) { validator_ = validator; }
    // Told of every validation's outcome, with the purchase it was for.
    std::function<void(const DepositDTO&, ValidationResult)> OnValidated;

    // "android".
    std::string PlatformName() const { return "android"; }
    int GetPaymentMethodId() const { return kPaymentMethodId; }
    // The record of a purchase of the product with its receipt; "gold" is 0 when the catalogue does not know
    // the product.
    DepositDTO CreateDepositDTO(const IAPProduct& product, const std::string& receipt, int level) const;

    // Puts a purchase at the end of the queue.
    void AddPurchase(DepositDTO deposit) { queue_.push_back(std::move(deposit)); }
    std::size_t PendingCount() const { return queue_.size(); }
    bool IsValidating() const { return validating_; }

    // When no validation runs and purchases wait, validates the head of the queue. A validated, test or
    // failed purchase leaves the queue and the next one follows; one that met an error stays at the head
    // for the next call (the next state poll).
    void ValidateNext();

private:
    void OnValidation(ValidationResult result);

    const IAPProductsStorage* catalogue_;
    IPurchaseValidator* validator_ = nullptr;
    std::deque<DepositDTO> queue_;
    bool validating_ = false;
};
