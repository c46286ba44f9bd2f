/*
 * Takes a purchase from the store's callback to its grant and its confirmation. ProcessPurchase
 * reads the receipt, drops repeats and hands the rest to ValidatePendingItem, which sends one
 * purchase at a time to the game server and queues the others. The server's answer comes back
 * through OnValidated; a success leads to ConfirmPurchase, which grants, confirms to the store
 * and, for a real purchase in production, sends the analytics. InitializePaymentSystem has to run
 * first, because the later steps reach the catalogue, the game server and the save through the
 * pointers it stores. The two receipt types differ only in how the payload and the purchase's id
 * are found.
 */
#include "store/MobileStorePaymentSystem.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsConverter.h"
#include "analytics/AnalyticsMilestones.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/FacebookAnalyticsWrapper.h"
#include "analytics/LevelAnalytics.h"
#include "analytics/LevelDataHelper.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/SceneNames.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/player_data/IAPData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "platform/Platform.h"
#include "store/CrossvaneWrapper.h"
#include "store/IAPProduct.h"
#include "store/IapController.h"
#include "ui/kvrGL.h"

namespace {

constexpr const char* kProcessPurchase =
    "       ----------       [MobileStorePaymentSystem.ProcessPurchase]:::: ";
// Used both as the key under which a product's Google Play id is registered and as the key that
// looks it up again for the log lines, so the two uses have to match.
constexpr const char* kGooglePlay = "GooglePlay";

const char* ResultName(ValidationResult result) {
    switch (result) {
        case ValidationResult::Success:
            return "Success";
        case ValidationResult::Failed:
            return "Failed";
        case ValidationResult::Error:
            return "Error";
        case ValidationResult::SuccessTest:
            return "SuccessTest";
    }
    // Reached only by a value outside the four enumerators.
    return "Unknown";
}

// Tells whether the save already lists this purchase. Without a storage or an id the answer is
// false, so such a purchase goes on to validation rather than being confirmed without a grant.
bool Granted(StorageController* storage, const std::string& purchaseId) {
    if (!storage || purchaseId.empty()) return false;
    const std::vector<std::string>& granted = storage->LocalSaves()->Block<IAPData>().grantedPurchases;
    return std::find(granted.begin(), granted.end(), purchaseId) != granted.end();
}

// Reads a string member without throwing: an absent member and one of another type both give none.
// For {"TransactionID": 5} the result is none, not "5".
std::optional<std::string> Member(const Engine::Json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// The parser's message quotes the text, so it is dropped.
Engine::Json Object(std::string_view text, const char* what) {
    std::string error;
    auto json = Engine::ParseJson(text, &error);
    // Valid JSON is not enough, since the callers look members up by key: "{}" passes, while "[]"
    // and broken text both throw. ReadReceipt turns the exception into an empty result.
    if (!json || !json->is_object()) throw std::invalid_argument(std::string(what) + " is no JSON object");
    return std::move(*json);
}

// The payload of a receipt read as a Receipt, with the member that names the purchase as its order id; none
// when the receipt does not read (logged without its text).
template <class Receipt>
std::optional<MobileStorePaymentSystem::ReceiptPayload> ReadReceipt(
    const std::string& receipt, std::optional<std::string> Receipt::*order) {
    try {
        const Receipt read(receipt);
        // A missing payload makes the whole receipt unusable, because there is nothing to send to
        // the server. A missing order id only becomes "", and ProcessPurchase then falls back to
        // the transaction id.
        if (!read.Payload) return std::nullopt;
        return MobileStorePaymentSystem::ReceiptPayload{*read.Payload, (read.*order).value_or("")};
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("TrackIOSPurchase parse receipt error: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace

std::string DepositDTO::ToString() const {
    return Engine::ToJsonText(*this);
}

// Unwraps up to three layers of JSON: the receipt, the text in its "Payload" member, and the text
// in that payload's "json" member, which holds "orderId". The inner layers are strings that
// contain JSON, so each is parsed on its own. Members are filled from the outside in, and an early
// return leaves the deeper ones as none.
GoogleReceipt::GoogleReceipt(std::string_view receipt) {
    const Engine::Json outer = Object(receipt, "the receipt");
    Engine::Debug::Log("Store: " + Member(outer, "Store").value_or("null"));
    TransactionId = Member(outer, "TransactionID");
    Payload = Member(outer, "Payload");
    if (!Payload) return;
    const Engine::Json payload = Object(*Payload, "the receipt's payload");
    JSON = Member(payload, "json");
    Signature = Member(payload, "signature");
    // Without the inner JSON there is no order id to find; the payload read so far is still
    // usable, and ReadReceipt returns it with an empty id.
    if (!JSON) return;
    OrderId = Member(Object(*JSON, "the purchase's JSON"), "orderId");
    Engine::Debug::Log("OrderId: " + OrderId.value_or("null"));
}

std::optional<MobileStorePaymentSystem::ReceiptPayload> GoogleSStorePaymentSystem::GetPayload(
    const std::string& receipt) const {
    return ReadReceipt<GoogleReceipt>(receipt, &GoogleReceipt::OrderId);
}

// The payload is kept as plain text and not parsed, so here only the outer receipt can make the
// constructor throw.
AppStoreReceipt::AppStoreReceipt(std::string_view receipt) {
    const Engine::Json outer = Object(receipt, "the receipt");
    Engine::Debug::Log("Store: " + Member(outer, "Store").value_or("null"));
    TransactionId = Member(outer, "TransactionID");
    Payload = Member(outer, "Payload");
}

std::optional<MobileStorePaymentSystem::ReceiptPayload> AppStorePaymentSystem::GetPayload(
    const std::string& receipt) const {
    return ReadReceipt<AppStoreReceipt>(receipt, &AppStoreReceipt::TransactionId);
}

std::unique_ptr<IAPProduct> IPaymentSystem::CreateProductByStoreData(const Engine::Json& entry) const {
    return IAPMobileProduct::FromStoreData(entry);
}

MobileStorePaymentSystem::MobileStorePaymentSystem() = default;

MobileStorePaymentSystem::~MobileStorePaymentSystem() {
    // InitializePaymentSystem handed this object to the store as a raw pointer; the store must let
    // go of it before the object is gone.
    Platform::StorePurchasing().RemoveListener(this);
}

// Can be called again after the store is up. The first start registers every mobile product of the
// catalogue; a later call passes on only those the store does not know yet. With products A and B
// known and C added since, only C is fetched.
void MobileStorePaymentSystem::InitializePaymentSystem(IapController& iapController,
                                                       StorageController* storageController) {
    _iapController = &iapController;
    _storageController = storageController;
    Platform::IStorePurchasing& store = Platform::StorePurchasing();
    std::vector<Platform::ProductDefinition> products;
    for (const auto& product : iapController.ProductsStorage->GetProducts()) {
        const auto* mobile = dynamic_cast<const IAPMobileProduct*>(product.get());
        // The order of the tests matters: the store is asked for a product only once it is
        // initialized, so during the first start nothing is filtered out as known.
        if (!mobile || (IsInitialized() && store.WithID(mobile->Key))) continue;
        kvrGL::DBGaddString("MSPS.IPS" + mobile->Key + ":" +
                            std::to_string(static_cast<int>(mobile->ProductType)));
        products.push_back({mobile->Key,
                            mobile->ProductType,
                            {{"AppleAppStore", mobile->IOSKey}, {kGooglePlay, mobile->GPKey}}});
    }
    if (!IsInitialized()) {
        store.Initialize(std::move(products), this);
        return;
    }
    Engine::Debug::LogError("=== we are done here");
    // Products added since the start (special offers read later) are made known to the store; the offers
    // hear of the store again either way.
    if (products.empty()) {
        iapController.OnPaymentSystemInitialized();
        return;
    }
    // The fetch ends in OnInitialized, the same as a first start, so the new products get their
    // store data and the controller is told again.
    store.FetchAdditionalProducts(std::move(products), [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) OnInitialized();
    });
}

void MobileStorePaymentSystem::OnInitialized() {
    if (BuiltInSettings::GetGeneralSettings().DebugMode()) Engine::Debug::Log("OnInitialized: PASS");
    // Set before the controller is told, so that anything it triggers already finds the payment
    // system initialized and can buy.
    _initialized = true;
    for (const Platform::StoreProduct& store : Platform::StorePurchasing().Products()) {
        // A product that is not for sale keeps whatever store data it had. Since this loop also
        // runs after a later fetch, products already filled in are simply overwritten with the
        // store's current data.
        if (!store.availableToPurchase) continue;
        if (auto* mobile = dynamic_cast<IAPMobileProduct*>(
                _iapController->ProductsStorage->GetItemByProductKey(store.definition.id)))
            mobile->MobileProductData = store;
    }
    _iapController->OnPaymentSystemInitialized();
}

void MobileStorePaymentSystem::OnInitializeFailed(Platform::InitializationFailureReason reason) {
    Engine::Debug::Log("OnInitializeFailed InitializationFailureReason:" + Platform::ToString(reason));
    kvrGL::DBGaddString("MSPS.OnInitializeFailed: " + Platform::ToString(reason));
}

// Only starts the purchase. The outcome arrives later through the listener, in ProcessPurchase or
// OnPurchaseFailed, so a return from here says nothing about success. Exceptions from the store
// are logged and go no further.
void MobileStorePaymentSystem::BuyProduct(const IAPProduct& product) {
    kvrGL::DBGaddString("MSPS.BuyProduct:" + product.Key);
    if (!IsInitialized()) {
        Engine::Debug::LogError("BuyProductID FAIL. Not initialized.");
        return;
    }
    try {
        const Platform::StoreProduct* store = Platform::StorePurchasing().WithID(product.Key);
        if (!store || !store->availableToPurchase) {
            Engine::Debug::LogError(
                "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                "purchase");
            return;
        }
        Engine::Debug::Log(
            Engine::Text::Format("Purchasing product asychronously: '{0}'", store->definition.id));
        Platform::StorePurchasing().InitiatePurchase(store->definition.id);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("BuyProductID: FAIL. Exception during purchase. ") + e.what());
    }
}

void MobileStorePaymentSystem::RestorePurchases() {
    kvrGL::DBGaddString("MSPS.RestorePurchases");
    if (!IsInitialized()) {
        Engine::Debug::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    _isPurchasesRestored = true;
    Engine::Debug::Log("RestorePurchases FAIL. Not supported on this platform. Current = " +
                       GetPlatformName());
}

// Returns Pending on every path, which keeps the purchase open at the store until
// ConfirmPendingPurchase is called for it. Answering Complete would close it before the server has
// validated it and the rewards are saved.
Platform::PurchaseProcessingResult MobileStorePaymentSystem::ProcessPurchase(
    const Platform::StoreProduct& purchase) {
    constexpr auto kPending = Platform::PurchaseProcessingResult::Pending;
    const std::string& id = purchase.definition.id;
    Engine::Debug::Log(Engine::Text::Format(std::string(kProcessPurchase) + "{0} {1} {2}", id,
                                            static_cast<int>(purchase.definition.type),
                                            purchase.availableToPurchase ? "True" : "False"));
    // A purchase whose product is not in the catalogue has no rewards to grant. It stays open and
    // its payload is not recorded, so it can be handled if the store reports it again once the
    // product is known.
    if (!_iapController || !_iapController->ProductsStorage->GetItemByProductKey(id)) {
        Engine::Debug::Log(Engine::Text::Format(
            std::string(kProcessPurchase) +
                "iapProduct {0} is null. User have purchase item in pending state, but reward is absent.",
            id));
        return kPending;
    }
    const std::optional<ReceiptPayload> payload = GetPayload(purchase.receipt);
    if (!payload) {
        Engine::Debug::LogError("Purchase invalid. The client tries to deceive or something does wrong");
        kvrGL::DBGaddString(
            "MSPS.ProcessPurchase Purchase invalid. The client tries to deceive or something does wrong");
        return kPending;
    }
    // This id is what the save keeps to recognise the purchase later. With order id "" and
    // transaction id "T1" it is "T1"; with order id "O1" it is "O1". The same choice has to be
    // made on each run, or a granted purchase would not be found in the save.
    const std::string purchaseId = payload->orderId.empty() ? purchase.transactionID : payload->orderId;
    // Covers a run that ended between the grant and the confirmation: the rewards are already in
    // the save, so only the confirmation is made up for.
    if (Granted(_storageController, purchaseId)) {
        Engine::Debug::Log("[x] MobileStorePaymentSystem >> " + purchaseId +
                           " was granted before; confirming it");
        Platform::StorePurchasing().ConfirmPendingPurchase(purchase);
        return kPending;
    }
    // The store may report the same open purchase more than once in a run. A payload already taken
    // is being validated, waits in the queue or was answered, so taking it again could grant the
    // purchase twice.
    if (std::find(_receivedPayloads.begin(), _receivedPayloads.end(), payload->payload) !=
        _receivedPayloads.end()) {
        Engine::Debug::Log(Engine::Text::Format(
            std::string(kProcessPurchase) + "Validate pending item {0} soon.", purchaseId));
        return kPending;
    }
    // Recorded before validation starts, because the validator may answer at once. Entries are not
    // removed and live in memory only, so the list starts empty in the next run.
    _receivedPayloads.push_back(payload->payload);
    ValidatePendingItem(
        {purchase, payload->payload, CreateDepositDTO(purchase, payload->payload), purchaseId});
    return kPending;
}

void MobileStorePaymentSystem::OnPurchaseFailed(const Platform::StoreProduct& product,
                                                Platform::PurchaseFailureReason reason) {
    Engine::Debug::Log(
        Engine::Text::Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                             product.definition.StoreSpecificId(kGooglePlay), Platform::ToString(reason)));
}

// Describes the purchase for the game server. The receipt field holds the extracted payload, not
// the store's whole receipt. The level is 0 without a storage and the gold is 0 for a product
// outside the catalogue. ProcessPurchase has checked the controller pointer before calling this.
DepositDTO MobileStorePaymentSystem::CreateDepositDTO(const Platform::StoreProduct& product,
                                                      const std::string& payload) const {
    DepositDTO deposit;
    deposit.level = _storageController ? _storageController->Progress()->BubblesLevel : 0;
    deposit.platform = GetPlatformName();
    deposit.receipt = payload;
    const IAPProduct* known = _iapController->ProductsStorage->GetItemByProductKey(product.definition.id);
    deposit.gold = known ? known->GetTotalCoinsValue() : 0;
    deposit.iso = product.isoCurrencyCode;
    deposit.amount = static_cast<float>(product.localizedPrice);
    return deposit;
}

// Sends the item to the server, or puts it at the end of the queue when its product is unknown,
// another validation runs or no server is set. Queued items move on only through ValidateNext.
void MobileStorePaymentSystem::ValidatePendingItem(IAPPendingItem item) {
    kvrGL::DBGaddString("MSPS.ValidatePendingItem");
    IPurchaseValidator* gameServer = _iapController->GameServer();
    if (!_iapController->ProductsStorage->GetItemByProductKey(item.Product.definition.id) ||
        _isValidatingNow || !gameServer) {
        _pendingItems.push_back(std::move(item));
        return;
    }
    // Set before the request goes out: a validator that answers within the call clears it in
    // OnValidated, and setting it afterwards would leave it true and block every later item.
    _isValidatingNow = true;
    // Copied because the item is moved into the callback below, while the request still needs its
    // deposit.
    const DepositDTO deposit = item.DepositData;
    auto answer = [this, alive = std::weak_ptr<bool>(alive_),
                   item = std::move(item)](ValidationResult result) {
        if (!alive.expired()) OnValidated(item, result);
    };
    gameServer->ValidatePurchase(deposit, std::move(answer));
}

void MobileStorePaymentSystem::OnValidated(IAPPendingItem item, ValidationResult result) {
    kvrGL::DBGaddString(std::string("MSPS.ValidatePendingItem.ValidatePurchase.res:") + ResultName(result));
    // Cleared first, whatever the result; otherwise the ValidateNext call below would return at
    // once and the queue would stand still.
    _isValidatingNow = false;
    switch (result) {
        case ValidationResult::Success:
        case ValidationResult::SuccessTest:
            ConfirmPurchase(item, result == ValidationResult::SuccessTest);
            ValidateNext();
            return;
        case ValidationResult::Failed:
            // Left open at the store; its payload stays taken, so it waits for the next run.
            kvrGL::DBGaddString("MSPS.RefusePurchase");
            return;
        // The item goes to the back of the queue with its payload still taken, so a repeated
        // report from the store does not queue it twice. ValidateNext is not called here, as with
        // a single item it would resend the same request immediately after the error.
        case ValidationResult::Error:
            _pendingItems.push_back(std::move(item));
            return;
    }
}

void MobileStorePaymentSystem::ValidateNext() {
    kvrGL::DBGaddString(std::string("MSPS.ValidateNext _isValidatingNow: ") +
                        (_isValidatingNow ? "True" : "False") +
                        " _pendingItems.Count: " + std::to_string(_pendingItems.size()));
    // The server is checked before an item is taken out; without one, ValidatePendingItem would
    // only put the head back at the end and change the order.
    if (_isValidatingNow || _pendingItems.empty() || !_iapController->GameServer()) return;
    IAPPendingItem head = std::move(_pendingItems.front());
    // Removed before the call, since ValidatePendingItem may append to the same queue or, with an
    // immediate answer, come back into ValidateNext.
    _pendingItems.pop_front();
    ValidatePendingItem(std::move(head));
}

// Grants first and confirms second. In the reverse order, a process that ended in between would
// have closed the purchase at the store with no rewards saved, and the store would have no open
// purchase left to report.
void MobileStorePaymentSystem::ConfirmPurchase(const IAPPendingItem& item, bool test) {
    kvrGL::DBGaddString("MSPS.ConfirmPurchase");
    IAPProduct* product = _iapController->ProductsStorage->GetItemByProductKey(item.Product.definition.id);
    if (!product) {
        Engine::Debug::Log("There is no product in productStorage: " +
                           item.Product.definition.StoreSpecificId(kGooglePlay));
        return;
    }
    MetaData metaData;
    metaData.localizedPrice = Engine::Text::Format("{0}", item.Product.localizedPrice);
    metaData.currencyCode = item.Product.isoCurrencyCode;
    metaData.trasactionID = item.Product.transactionID;
    // Granted and saved with its id first: a process ended before the confirmation leaves the purchase open
    // at the store, and the next run only confirms it.
    _iapController->OnProductPurchased(product, metaData, item.PurchaseId);
    Platform::StorePurchasing().ConfirmPendingPurchase(item.Product);
    _iapController->OnPurchaseConfirmed.Raise(product->Key);
    // Test purchases and builds outside production still get their rewards and confirmation; only
    // the analytics and the actions after them are left out.
    if (!test &&
        BuiltInSettings::GetGeneralSettings().environment == GeneralSettings::Environment::Production)
        ConfirmPurchaseSuccessActions(*product, metaData, item.Product.receipt);
}

// Reports a completed purchase to the analytics services, then runs the offers' hook and saves.
// Two price forms are used: the buy reports and the in-game total take PriceUSD, while the
// payment, milestone and Facebook reports take the product's price together with its currency.
// Mixing them would pair an amount with the wrong currency.
void MobileStorePaymentSystem::ConfirmPurchaseSuccessActions(const IAPProduct& product,
                                                             const MetaData& metaData,
                                                             const std::string& receipt) {
    namespace Analytics = Norvanes::Analytics;
    Core* core = Core::HasInstance() ? Core::Instance() : nullptr;
    const float price = product.GetPrice();
    const std::string currency = product.GetCurrency();
    const std::string& key = product.Key;
    if (Norvanes::ADS::CrossvaneWrapper* crossvane = core ? core->CrossvaneWrapper() : nullptr)
        crossvane->Purchase(key, price, currency, receipt);
    Analytics::AnalyticsController* analytics = core ? core->AnalyticsController() : nullptr;
    // The Crossvane report above needs neither of these; everything from here on does, including
    // the hook and the final save. A non-null analytics pointer also implies a non-null core,
    // which the lines below use unchecked.
    if (!analytics || !_storageController) return;
    const std::string source = _iapController->CurrentSourceTypeID;
    Analytics::NewDepositorHelper::Save_NewDepositorCount();
    Analytics::BackOfficeAnalytics::BuyIapContainer backOffice;
    backOffice.TypeCur = "coins";
    backOffice.PurchaseName = key;
    backOffice.Price = product.PriceUSD;
    backOffice.NewDepositor = Analytics::NewDepositorHelper::Is_NewDepositor() ? 1 : 0;
    backOffice.TypeId = Analytics::LevelDataHelper::Get_TypeIdAnalytics();
    backOffice.LevelId = Analytics::LevelDataHelper::Get_LevelId_ByLevelType();
    backOffice.SourceTypeId = source;
    analytics->BackOffice()->BuyIap()->Send(backOffice);
    Analytics::DevToDevAnalytics::BuyIapContainer devToDev;
    devToDev.TypeCur = "coins";
    devToDev.PurchaseName = key;
    devToDev.Price = product.PriceUSD;
    // Taken from the back office report so that both services see the same type and level for this
    // purchase.
    devToDev.TypeId = backOffice.TypeId;
    devToDev.LevelId = backOffice.LevelId;
    devToDev.SourceTypeId = source;
    analytics->DevToDev()->BuyIap()->Send(devToDev);
    analytics->DevToDev()->RealPaymentNative()->Send({metaData.trasactionID, price, key, currency});
    GameController* game = core->GameController();
    const ISceneLoader* loader = core->Service<ISceneLoader>();
    // The in-game total grows only while the level scene is current; the deposit count further
    // down grows in any scene.
    if (game && loader && loader->CurrentScene() == SceneNames::kLevel)
        game->Analytics_Gross_InGame += product.PriceUSD;
    Analytics::AnalyticsMilestones::Deposit(*analytics, *_storageController);
    Analytics::AnalyticsMilestones::Purchase(*analytics, key, metaData.trasactionID, source, price, currency,
                                             product.GetTotalCoinsValue());
    // One report per reward, so a product with three rewards sends three, each with the same
    // product key and source.
    if (auto* rewards = core->Service<Analytics::LevelAnalytics>(); rewards && game)
        for (const ProductReward& reward : product.RewardsList)
            rewards->PurchaseRewardPaid(*game, reward.type, reward.amount, key, source);
    if (game) ++game->Analytics_DepositsCount_BetweenPlayBubble;
    analytics->FacebookAnalytics()->Purchase(price, currency);
    if (_iapController->hooks.afterSuccessActions) _iapController->hooks.afterSuccessActions();
    // Comes last so that changes made to the save by the reports and the hook above are written
    // too. The grant itself was already saved before the confirmation.
    _storageController->SaveGlobal();
}
