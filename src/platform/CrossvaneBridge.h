#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/BackOfficeBridge.h"
#include "platform/SdkCallLog.h"

namespace Platform {

// The Crossvane cross-promotion and video SDK's bridge class: static calls by method name. The SDK answers
// later with messages of one text argument to the scene object "Crossvane".
class ICrossvaneBridge {
public:
    virtual ~ICrossvaneBridge() = default;
    virtual void Call(BridgeHandle handle, const std::string& method,
                      const std::vector<SdkArgument>& arguments) = 0;
    virtual bool CallBool(BridgeHandle handle, const std::string& method,
                          const std::vector<SdkArgument>& arguments) = 0;
};

// Desktop stand-in: records every call in the SDK call log (sink "Crossvane"; the purchase report's receipt
// and signature masked). A placement asked for with "cacheVideo" is ready 0.5 s later ("videoDidCacheEvent");
// "showVideo" of a ready placement displays at once, plays 2 s, grants its reward unless scripted otherwise
// and closes, which uses the cache up; of a placement not ready it answers a load failure with ErrorNoAds.
// "requestMotivatedRewards" answers the scripted rewards on the next frame.
class DesktopCrossvaneBridge : public ICrossvaneBridge {
public:
    static constexpr const char* kSink = "Crossvane";
    static constexpr const char* kObject = "Crossvane";
    static constexpr double kCacheSeconds = 0.5;
    static constexpr double kPlaySeconds = 2;

    // No placement is ready, and each "cacheVideo" answers a load failure with ErrorNoAds.
    bool noVideo = false;
    // Placements whose caching fails, with the error code it answers.
    std::map<std::string, int> loadFailures;
    // A shown video closes without its reward while this is false.
    bool rewarded = true;
    // The motivated rewards the SDK holds, as (reward id, app name, amount); "removeMotivatedRewards" forgets
    // the ids it names.
    struct MotivatedReward {
        std::string rewardId, appName;
        int amount = 0;
    };
    std::vector<MotivatedReward> motivatedRewards;

    // The placements shown, in order.
    std::vector<std::string> shown;

    void Call(BridgeHandle handle, const std::string& method,
              const std::vector<SdkArgument>& arguments) override;
    bool CallBool(BridgeHandle handle, const std::string& method,
                  const std::vector<SdkArgument>& arguments) override;

    bool IsCached(const std::string& placement) const { return cached_.contains(placement); }
    // A placement ready at once, as if cached before.
    void MakeReady(const std::string& placement) { cached_.insert(placement); }
    // Sends the messages that are due (at real time).
    void OnFrame();

private:
    struct Message {
        long long frame;
        double at;
        std::string method, text;
    };
    void Record(BridgeHandle handle, const std::string& method, std::vector<SdkArgument> arguments);
    void Send(double delay, std::string method, std::string text);
    void Show(const std::string& placement);

    std::set<std::string> cached_;
    std::vector<Message> messages_;
};

}  // namespace Platform
