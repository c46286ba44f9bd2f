/*
 * Reads the product file into products and keeps them in a catalogue that is searched by key.
 * ReadProductFile passes each entry to a maker, FromStoreData by default, and files the result
 * through AddBankProduct. The public add methods all go through Add, which alone takes ownership
 * and refuses a key already in use. The key map and the bank lists hold plain pointers into the
 * owning list, so a product must stay there as long as they are used.
 */
#include "store/IAPProduct.h"

#include <charconv>
#include <utility>

#include "core/settings/BuiltInSettings.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace {

constexpr const char* kTag = "[x] IAPProductsStorage >> ";

// The match is exact and case-sensitive; any other text, an empty one included, reads as
// consumable.
Platform::ProductType ReadProductType(const std::string& text) {
    if (text == "nonconsumable") return Platform::ProductType::NonConsumable;
    if (text == "subscription") return Platform::ProductType::Subscription;
    return Platform::ProductType::Consumable;
}

// A whole number of 0 or more, as a number or as its digits.
std::optional<int> ReadAmount(const Engine::JsonNode& amount) {
    // Other JSON kinds, such as booleans and null, are refused before the conversion. Of the
    // converted values 0 passes and -5 does not.
    if (!amount.IsNumber() && !amount.IsString()) return std::nullopt;
    const std::optional<int> value = amount.ToInt();
    if (!value || *value < 0) return std::nullopt;
    return value;
}

// Empty parts are kept: "a;" gives "a" and "", and an empty text gives one empty part, so the
// result has at least one element.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

int IAPProduct::GetTotalCoinsValue() const {
    for (const ProductReward& reward : RewardsList)
        if (reward.type == RewardType::Coins) return reward.amount;
    return 0;
}

// For "1,Top; 2,Mid;1,Low;x,End" the result is 1 → Top and 2 → Mid: the second entry for page 1 is
// ignored and "x" is no number. The old contents are cleared first, so a repeated call does not
// mix two readings.
void IAPProduct::PageContainerInit() {
    PageContainers.clear();
    for (const std::string_view pair : Split(sub_location, ';')) {
        const std::vector<std::string_view> parts = Split(pair, ',');
        if (parts.size() < 2) continue;
        const std::string page = Engine::Text::Trim(parts[0]);
        int number = 0;
        const auto [end, error] = std::from_chars(page.data(), page.data() + page.size(), number);
        // The whole text must be the number: "12a" stops the parse before its end and is skipped,
        // as is a value too large for int.
        if (page.empty() || error != std::errc() || end != page.data() + page.size()) continue;
        PageContainers.try_emplace(number, Engine::Text::Trim(parts[1]));
    }
}

// Price and currency switch on the same store data, so the two belong together before and after
// binding.
float IAPMobileProduct::GetPrice() const {
    return MobileProductData ? static_cast<float>(MobileProductData->localizedPrice) : PriceUSD;
}

std::string IAPMobileProduct::GetCurrency() const {
    return MobileProductData ? MobileProductData->isoCurrencyCode : "USD";
}

std::unique_ptr<IAPMobileProduct> IAPMobileProduct::FromStoreData(const Engine::Json& json) {
    const Engine::JsonNode entry(json);
    const std::string key = entry["productKey"].AsString();
    if (key.empty()) {
        Engine::Debug::LogError(std::string(kTag) + "a product without a \"productKey\" is left out");
        return nullptr;
    }
    auto product = std::make_unique<IAPMobileProduct>();
    product->Key = key;
    product->HistoryKey = key;
    for (const Engine::JsonNode& reward : entry["rewards"].Elements()) {
        const std::optional<RewardType> type = ParseRewardType(reward["id"].AsString());
        const std::optional<int> amount = ReadAmount(reward["amount"]);
        // Only the faulty reward is dropped; the product is still made, if need be with no rewards
        // at all.
        if (!type || !amount) {
            Engine::Debug::LogError(std::string(kTag) + key + ": the reward \"" + reward["id"].AsString() +
                                    "\" needs a known kind and a whole amount; left out");
            continue;
        }
        product->RewardsList.push_back({*type, *amount});
    }
    product->PriceUSD = entry["price"].AsFloat();
    product->sub_location = entry["PageContainer"].AsString();
    // Reads sub_location, so it has to follow the line that sets it.
    product->PageContainerInit();
    product->GPKey = entry["gpProductId"].AsString();
    product->IOSKey = entry["iosProductId"].AsString();
    product->ProductType = ReadProductType(entry["productType"].AsString());
    if (BuiltInSettings::GetGeneralSettings().DebugMode())
        Engine::Debug::Log(Engine::Text::Format("key: '{0}' gpId: '{1}'", product->Key, product->GPKey));
    return product;
}

// Null for a missing product or a taken key; the refused product is destroyed with the parameter.
// The map keeps its own copy of the key, so Key must not change after this. The pointers stay
// valid when the list grows, because only the owning pointers move.
IAPProduct* IAPProductsStorage::Add(std::unique_ptr<IAPProduct> product) {
    if (!product || _dict.contains(product->Key)) return nullptr;
    IAPProduct* added = products_.emplace_back(std::move(product)).get();
    _dict.emplace(added->Key, added);
    return added;
}

bool IAPProductsStorage::AddBankProduct(std::unique_ptr<IAPProduct> product) {
    IAPProduct* added = Add(std::move(product));
    if (added) _bankProducts.push_back(added);
    return added;
}

bool IAPProductsStorage::AddNewBankProduct(std::unique_ptr<IAPProduct> product) {
    IAPProduct* added = Add(std::move(product));
    if (added) _newBankProducts.push_back(added);
    return added;
}

// The version is copied before Add takes the product. With version 3 kept and version 4 read, the
// kept product goes to 4 and the result is still false. A product under that key that is no offer
// stays as it is.
bool IAPProductsStorage::AddSpecialOfferProduct(std::unique_ptr<IAPProduct> product) {
    // An offer read again keeps its product (and its store binding) at the offer's current version.
    if (IAPProduct* kept = product ? GetItemByProductKey(product->Key) : nullptr;
        kept && kept->IsOfferProduct)
        kept->OfferVersion = product->OfferVersion;
    return Add(std::move(product)) != nullptr;
}

IAPProduct* IAPProductsStorage::GetItemByProductKey(const std::string& key) const {
    const auto found = _dict.find(key);
    return found == _dict.end() ? nullptr : found->second;
}

FBProduct* IAPProductsStorage::GetFbProductByFBKey(const std::string& fbKey) const {
    for (const auto& product : products_)
        if (auto* sold = dynamic_cast<FBProduct*>(product.get()); sold && sold->FBKey == fbKey) return sold;
    return nullptr;
}

void IAPProductsStorage::ReadProductFile(std::string_view text, const ProductMaker& make) {
    std::string error;
    const auto json = Engine::ParseJson(text, &error);
    // The tests run left to right, so the member is looked up only in an object that has it.
    if (!json || !json->is_object() || !json->contains("ProductsData") ||
        !(*json)["ProductsData"].is_array()) {
        Engine::Debug::LogError(std::string(kTag) + "the product file holds no \"ProductsData\" array " +
                                error + "; the bank is empty");
        return;
    }
    for (const Engine::Json& entry : (*json)["ProductsData"]) {
        std::unique_ptr<IAPProduct> product = make ? make(entry) : IAPMobileProduct::FromStoreData(entry);
        if (!product) continue;
        // Copied before the move, because a refused product is already gone when the message is
        // built.
        const std::string key = product->Key;
        if (!AddBankProduct(std::move(product)))
            Engine::Debug::LogError(std::string(kTag) + key + " is listed twice; the first one stays");
    }
}
