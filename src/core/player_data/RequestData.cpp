/*
 * Passes request records between the save block and the inbox's store, held in one static pointer;
 * with no store set, neither direction changes anything.
 */
#include "core/player_data/RequestData.h"

#include "engine/Application.h"

namespace {

RequestData::Store*& CurrentStore() {
    static RequestData::Store* store = nullptr;
    Engine::Application::AddResetHandler("request_data_store", [] { store = nullptr; });
    return store;
}

}  // namespace

void RequestData::SetStore(Store* store) {
    CurrentStore() = store;
}

void RequestData::Update() {
    Store* store = CurrentStore();
    if (!store) return;
    requests = store->requestsToSave;
    acceptedSenders = store->acceptedSenders.empty() ? std::nullopt : std::optional(store->acceptedSenders);
}

void RequestData::Apply() {
    Store* store = CurrentStore();
    if (!store) return;
    store->requestsToSave = requests;
    store->acceptedSenders = acceptedSenders.value_or(std::vector<std::string>());
    // Filling comes after both lists are copied, so FillRequests sees the loaded records; once
    // isFilled is set, Apply only replaces the lists.
    if (!store->isFilled) store->FillRequests();
}
