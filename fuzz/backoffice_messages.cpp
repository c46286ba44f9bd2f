// The back-office library's two messages: any text is read without failing; "receiveInitialize" raises its
// event once with the text's truth, and a validation answer reaches at most the one callback of its order,
// once, with a known status.

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "analytics/sdk/BackOffice.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"

using BackOfficeSDK::BackOffice;
using BackOfficeSDK::ValidatePurchaseStatus;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    Engine::Application::Reset();
    Engine::SceneManager::Register("Plain", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Plain");
    FuzzedDataProvider in(data, size);
    const std::string orderId = in.ConsumeRandomLengthString(24);
    const std::string initialize = in.ConsumeRandomLengthString(64);
    const std::string answer = in.ConsumeRemainingBytesAsString();

    BackOffice::AppOpen("OrbisleQA");
    int raised = 0;
    BackOffice::Initialize().Subscribe([&](bool) { ++raised; });
    Engine::GameObject* object = Engine::GameObject::Find(BackOffice::kObjectName);
    FUZZ_CHECK(object);
    object->SendMessage("receiveInitialize", Engine::MessageArg(initialize));
    FUZZ_CHECK(raised == 1);

    // The receipt is JSON text, which carries bytes that are no UTF-8 as replacement characters: the
    // callback names the receipt's order id.
    const std::string receipt = Engine::DumpJson({{"orderId", orderId}});
    const std::string receiptId = Engine::ParseJson(receipt)->at("orderId").get<std::string>();
    int heard = 0;
    BackOffice::ValidatePurchaseAndroid(
        receipt, "signature", [&](const std::optional<std::string>& id, ValidatePurchaseStatus status) {
            ++heard;
            FUZZ_CHECK(id == receiptId || orderId.empty());
            FUZZ_CHECK(status == ValidatePurchaseStatus::NotValid ||
                       status == ValidatePurchaseStatus::Valid ||
                       status == ValidatePurchaseStatus::ValidAlreadySent);
        });
    const int before = heard;
    object->SendMessage("receivePurchaseValidationStatus", Engine::MessageArg(answer));
    object->SendMessage("receivePurchaseValidationStatus", Engine::MessageArg(answer));
    FUZZ_CHECK(heard - before <= 1);
    FUZZ_CHECK(heard <= 1);
    return 0;
}
