#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// The dynamic-links service: its platform dependencies, its start and the links that opened the game.
class IDynamicLinks {
public:
    // A received link: none when the event carries no link.
    using LinkHandler = std::function<void(const std::optional<std::string>& url)>;

    virtual ~IDynamicLinks() = default;
    // "Available" when the service can run, else the name of what is missing.
    virtual std::string CheckDependencies() = 0;
    // Tries to fix the dependencies; `finished` may be called on another thread.
    virtual void FixDependencies(std::function<void()> finished) = 0;
    virtual void Start() = 0;
    virtual void SetLinkReceived(LinkHandler handler) = 0;
};

// Desktop stand-in: dependencies are `status` until a fix sets them to `statusAfterFix` and calls back on a
// thread of its own (joined before FixDependencies returns) or, with `fixLater`, only when a test calls
// FinishFix. A link received before the service started and subscribed is dropped.
class DesktopDynamicLinks : public IDynamicLinks {
public:
    std::string CheckDependencies() override { return status; }
    void FixDependencies(std::function<void()> finished) override;
    void Start() override { started = true; }
    void SetLinkReceived(LinkHandler handler) override { handler_ = std::move(handler); }

    // Runs a fix asked for with `fixLater` on another thread.
    void FinishFix();
    // The game was opened by a link: delivered when the service is started and subscribed.
    void Receive(const std::optional<std::string>& url);
    bool IsListening() const { return started && handler_ != nullptr; }

    std::string status = "Available";
    std::string statusAfterFix = "Available";
    bool fixLater = false;
    bool started = false;
    int fixes = 0;
    std::vector<std::string> dropped;

private:
    std::function<void()> pendingFix_;
    LinkHandler handler_;
};

}  // namespace Platform
