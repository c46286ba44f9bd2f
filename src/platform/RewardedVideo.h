#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// The rewarded-video SDK: whether a placement has a video cached, and showing one, which answers once when
// the video ends: rewarded or not.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual bool IsReady(const std::string& placement) = 0;
    virtual void Show(const std::string& placement, std::function<void(bool rewarded)> onEnd) = 0;
};

// Desktop stand-in: a video is ready in every placement while `ready`; a shown one ends on the next frame,
// rewarded while `rewarded`. The placements shown are recorded.
class DesktopRewardedVideo : public IRewardedVideo {
public:
    bool ready = true;
    bool rewarded = true;
    std::vector<std::string> shown;

    bool IsReady(const std::string&) override { return ready; }
    void Show(const std::string& placement, std::function<void(bool rewarded)> onEnd) override {
        shown.push_back(placement);
        pending_.push_back(std::move(onEnd));
    }
    // Ends the videos shown before this frame.
    void OnFrame() {
        auto ending = std::exchange(pending_, {});
        for (auto& onEnd : ending)
            if (onEnd) onEnd(rewarded);
    }

private:
    std::vector<std::function<void(bool)>> pending_;
};

}  // namespace Platform
