#include "store/FBPaymentSystem.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "core/Core.h"
#include "core/player_data/IAPData.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/ConstantsNetwork.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "platform/Platform.h"
#include "platform/SocialAppEvents.h"
#include "platform/SocialNetwork.h"
#include "store/IapController.h"

namespace {

constexpr const char* kTag = "[x] FBPaymentSystem >> ";
constexpr const char* kAction = "purchaseitem";

void RemoveAll(std::string& text, const std::string& part) {
    if (part.empty()) return;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

bool Granted(StorageController& storage, const std::string& paymentId) {
    const std::vector<std::string>& granted = storage.LocalSaves()->Block<IAPData>().grantedPurchases;
    return std::find(granted.begin(), granted.end(), paymentId) != granted.end();
}

// A social-network product with the catalogue fields of `read`.
std::unique_ptr<IAPProduct> Sold(const IAPProduct& read, std::string fbKey) {
    auto product = std::make_unique<FBProduct>();
    static_cast<IAPProduct&>(*product) = read;
    product->FBKey = std::move(fbKey);
    return product;
}

}  // namespace

FBPaymentSystem::~FBPaymentSystem() {
    if (_server && _reports) _server->PaymentsReported().Unsubscribe(_reports);
}

void FBPaymentSystem::InitializePaymentSystem(IapController& iapController,
                                              StorageController* storageController) {
    InitializePaymentSystem(iapController, iapController.GameServer(),
                            Core::Instance()->Service<IPaymentsReport>(), storageController);
}

void FBPaymentSystem::InitializePaymentSystem(IapController& iapController, IPurchaseValidator* gameServer,
                                              IPaymentsReport* server, StorageController* storageController) {
    if (IsInitialized()) return;
    _iapController = &iapController;
    _iapController->OnPaymentSystemInitialized();
    _gameServer = gameServer;
    _server = server;
    _storageController = storageController;
    if (!_server) {
        Engine::Debug::LogError("[ERROR] FBPaymentSystem >> no state check: no payment is granted");
        return;
    }
    _reports = _server->PaymentsReported().Subscribe(
        [this](const Engine::Json& payments) { CheckPaymentsOnServer(payments); });
    _server->CheckServer();
}

void FBPaymentSystem::BuyProduct(const IAPProduct& product) {
    const auto* sold = dynamic_cast<const FBProduct*>(&product);
    if (!sold || !_iapController) return;
    const std::string page = ConstantsNetwork::GetBaseURL() + "fb/" + sold->FBKey + ".html";
    Engine::Debug::Log(kTag + std::string("buying ") + page);
    Platform::SocialNetwork().CanvasPay(
        page, kAction, 1, [this, alive = std::weak_ptr<bool>(alive_)](const Platform::SocialResult& result) {
            if (alive.expired()) return;
            if (_server) _server->DelayedCheckServer(kCheckDelay);
            if (!result.cancelled && result.error.empty()) _iapController->ShowThankForPurchaseWindow();
        });
}

std::unique_ptr<IAPProduct> FBPaymentSystem::CreateProductByStoreData(const Engine::Json& entry) const {
    const std::unique_ptr<IAPMobileProduct> read = IAPMobileProduct::FromStoreData(entry);
    return read ? Sold(*read, read->Key) : nullptr;
}

std::unique_ptr<IAPProduct> FBPaymentSystem::CreateProductBySpecialOffer(
    std::unique_ptr<IAPMobileProduct> offer) const {
    return offer ? Sold(*offer, offer->GPKey) : nullptr;
}

std::vector<FBPaymentSystem::CompletedPayment> FBPaymentSystem::ReadPayments(const Engine::Json& payments) {
    std::vector<CompletedPayment> completed;
    const Engine::JsonNode list(payments);
    if (!list.IsArray()) return completed;
    for (const Engine::JsonNode& payment : list.Elements()) {
        if (payment["status"].AsString() != "completed") continue;
        CompletedPayment& read = completed.emplace_back();
        read.id = payment["id"].AsString();
        read.testing = payment["test"].AsInt() == 1;
        for (const Engine::JsonNode& item : payment["items"].Elements())
            read.items.emplace_back(GetProductIdFromUrl(item["product"].AsString()),
                                    item["quantity"].AsInt());
    }
    return completed;
}

void FBPaymentSystem::CheckPaymentsOnServer(const Engine::Json& payments) {
    const Engine::JsonNode list(payments);
    if (!list.IsArray() || list.Count() == 0 || !_iapController || !_storageController) return;
    PaymentIds.clear();
    Engine::Debug::Log(kTag + std::to_string(list.Count()) + " payments");
    StorageController::DeferredSave save(*_storageController);
    for (CompletedPayment& payment : ReadPayments(payments)) {
        if (!payment.id.empty()) {
            PaymentIds.push_back(payment.id);
            if (Granted(*_storageController, payment.id)) {
                Engine::Debug::Log(kTag + std::string("payment ") + payment.id +
                                   " is granted already; skipped");
                continue;
            }
        }
        for (const auto& [key, count] : payment.items) {
            FBProduct* product = _iapController->ProductsStorage->GetFbProductByFBKey(key);
            Engine::Debug::Log("count: " + std::to_string(count) + " product: " + key);
            if (!product) continue;
            if (count > kMaxQuantity) {
                Engine::Debug::LogError("[ERROR] FBPaymentSystem >> payment " + payment.id + " lists " +
                                        std::to_string(count) + " of " + key + "; not granted");
                continue;
            }
            for (int i = 0; i < count; ++i) {
                // The payment's id goes with its first grant, into the same save.
                OnProductPurchased(*product, payment.id, payment.testing);
                payment.id.clear();
            }
        }
    }
    _storageController->SaveAll();
}

std::string FBPaymentSystem::GetProductIdFromUrl(const std::string& url) {
    std::string key = url;
    RemoveAll(key, ".html");
    RemoveAll(key, "fb/");
    RemoveAll(key, ConstantsNetwork::GetBaseURL());
    return key;
}

void FBPaymentSystem::OnProductPurchased(IAPProduct& product, const std::string& paymentId, bool testing) {
    Engine::Debug::Log("OnProduct)Pruchase");
    MetaData metaData;
    metaData.localizedPrice = Engine::Text::Format("{0}", product.PriceUSD);
    metaData.currencyCode = "USD";
    _iapController->OnProductPurchased(&product, metaData, paymentId);
    if (testing) return;
    const ProgressData* progress = _storageController->Progress();
    const Platform::SdkParameters parameters{
        {"fb_level", std::int64_t{progress ? progress->BubblesLevel : 0}}, {"itemId", product.Key}};
    Platform::ISocialAppEvents& events = Platform::SocialAppEvents();
    events.LogPurchase(product.PriceUSD, "USD", parameters);
    try {
        events.LogAppEvent(
            "purchased_coint_pack_" +
                (product.Key.empty() ? std::string() : product.Key.substr(product.Key.size() - 1)),
            std::nullopt, parameters);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[ERROR] FBPaymentSystem >> ") + e.what());
    }
}

std::string ProductItem::GetPrice() const {
    return _mobileProductData ? Engine::Text::Format("{0}", _mobileProductData->localizedPrice)
                              : std::string();
}

std::string ProductItem::GetCurrency() const {
    return _mobileProductData ? _mobileProductData->isoCurrencyCode : std::string();
}

void FbPayments::BuyProduct(const ProductItem& item) {
    const std::string page =
        ConstantsNetwork::GetBaseURL() + "opengraph/" + item._localProductData.ProductKey + ".html";
    Engine::Debug::Log("[x] FbPayments >> buying " + page);
    Platform::SocialNetwork().CanvasPay(page, kAction, 1, [](const Platform::SocialResult& result) {
        if (result.cancelled || !result.error.empty()) return;
        std::string error;
        const auto reply = Engine::ParseJson(result.text, &error);
        if (!reply || Engine::JsonNode(*reply)["response"]["status"].AsString() != "completed") return;
        // The grant comes with the server's report of the payment, not on the dialog's word.
        if (IPaymentsReport* server =
                Core::HasInstance() ? Core::Instance()->Service<IPaymentsReport>() : nullptr)
            server->CheckServer();
    });
}
