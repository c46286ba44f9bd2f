#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

// The platform's advertising id, answered asynchronously.
class IAdvertisingId {
public:
    // Receives the id, whether tracking is enabled, and an error text (empty on success).
    using Callback =
        std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
    virtual ~IAdvertisingId() = default;
    virtual void RequestAdvertisingId(Callback callback) = 0;
};

// Desktop stand-in: keeps each request and answers it with the scripted values on the next frame, or when a
// test calls Answer while autoAnswer is off.
class DesktopAdvertisingId : public IAdvertisingId {
public:
    std::string id;
    bool trackingEnabled = false;
    std::string error = "no advertising id on this platform";
    bool autoAnswer = true;
    int requests = 0;

    void RequestAdvertisingId(Callback callback) override;
    // Answers every pending request.
    void Answer();
    void OnFrame();
    bool HasPending() const { return !pending_.empty(); }

private:
    std::vector<Callback> pending_;
};

}  // namespace Platform
