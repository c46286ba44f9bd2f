#pragma once

#include <vector>

namespace Platform {

// The ad-mediation SDK; the game only tells it of application pause and resume.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;
    virtual void OnPause(bool paused) = 0;
};

// Desktop stand-in: records the pause states it was told.
class DesktopAdMediation : public IAdMediation {
public:
    std::vector<bool> pauseStates;

    void OnPause(bool paused) override { pauseStates.push_back(paused); }
};

}  // namespace Platform
