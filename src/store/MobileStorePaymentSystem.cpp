#include "store/MobileStorePaymentSystem.h"

#include <utility>

#include "engine/Json.h"
#include "store/IAPProduct.h"
#include "ui/kvrGL.h"

std::string DepositDTO::ToString() const {
    return Engine::ToJsonText(*this);
}

void IAPProductsStorage::Add(IAPProduct product) {
    const auto [at, added] = byKey_.try_emplace(product.Key, products_.size());
    if (added)
        products_.push_back(std::move(product));
    else
        products_[at->second] = std::move(product);
}

const IAPProduct* IAPProductsStorage::GetItemByProductKey(const std::string& key) const {
    const auto at = byKey_.find(key);
    return at == byKey_.end() ? nullptr : &products_[at->second];
}

IAPProduct* IAPProductsStorage::GetItemByProductKey(const std::string& key) {
    return const_cast<IAPProduct*>(std::as_const(*this).GetItemByProductKey(key));
}

DepositDTO MobileStorePaymentSystem::CreateDepositDTO(const IAPProduct& product, const std::string& receipt,
                                                      int level) const {
    DepositDTO deposit;
    deposit.level = level;
    deposit.platform = PlatformName();
    deposit.receipt = receipt;
    const IAPProduct* known = catalogue_ ? catalogue_->GetItemByProductKey(product.Key) : nullptr;
    deposit.gold = known ? known->GetTotalCoinsValue() : 0;
    deposit.iso = product.GetCurrency();
    deposit.amount = product.GetPrice();
    return deposit;
}

void MobileStorePaymentSystem::ValidateNext() {
    if (validating_ || queue_.empty() || !validator_) {
        kvrGL::DBGaddString("ValidateNext: " +
                            std::string(validating_ ? "a validation runs" : "nothing to do"));
        return;
    }
    validating_ = true;
    kvrGL::DBGaddString("ValidateNext: " + std::to_string(queue_.size()) + " waiting");
    validator_->ValidatePurchase(queue_.front(), [this](ValidationResult result) { OnValidation(result); });
}

void MobileStorePaymentSystem::OnValidation(ValidationResult result) {
    validating_ = false;
    if (queue_.empty()) return;
    const DepositDTO deposit = queue_.front();
    if (result != ValidationResult::Error) queue_.pop_front();
    if (OnValidated) OnValidated(deposit, result);
    if (result != ValidationResult::Error) ValidateNext();
}
