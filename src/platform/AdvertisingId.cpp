/*
 * Queues id requests and answers them together from the scripted fields.
 */
#include "platform/AdvertisingId.h"

namespace Platform {

void DesktopAdvertisingId::RequestAdvertisingId(Callback callback) {
    ++requests;
    pending_.push_back(std::move(callback));
}

void DesktopAdvertisingId::Answer() {
    std::vector<Callback> answering;
    // Emptied before the callbacks run, so a request made inside one waits for the next `Answer`.
    answering.swap(pending_);
    for (auto& callback : answering)
        if (callback) callback(id, trackingEnabled, error);
}

void DesktopAdvertisingId::OnFrame() {
    if (autoAnswer) Answer();
}

}  // namespace Platform
