/*
 * Runs a scripted dependency fix through one stored callback and hands received links to the
 * subscriber or to the dropped list.
 */
#include "platform/DynamicLinks.h"

#include <thread>

namespace Platform {

void DesktopDynamicLinks::FixDependencies(std::function<void()> finished) {
    ++fixes;
    pendingFix_ = std::move(finished);
    if (!fixLater) FinishFix();
}

void DesktopDynamicLinks::FinishFix() {
    if (!pendingFix_) return;
    std::function<void()> finished = std::move(pendingFix_);
    pendingFix_ = nullptr;
    // Set before the thread starts, so a CheckDependencies call inside the callback already sees
    // the new status.
    status = statusAfterFix;
    std::thread worker(std::move(finished));
    worker.join();
}

void DesktopDynamicLinks::Receive(const std::optional<std::string>& url) {
    if (IsListening())
        handler_(url);
    else
        dropped.push_back(url.value_or(""));
}

}  // namespace Platform
