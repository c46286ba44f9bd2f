#pragma once

#include <cstdint>
#include <string>

namespace Norvanes::ADS {

// The button that asked for a rewarded video; also kept in the save.
enum class ClickSender : std::int32_t {
    NONE = 0,
    CrowTower = 1,
    JournalTasksAds = 2,
    MoreLives = 3,
    LoseLevel = 4
};

// The sender's member name, as logs and analytics show it; the number for a value out of the list.
std::string ToString(ClickSender sender);

// Where rewarded videos come from.
class IAdsSource {
public:
    virtual ~IAdsSource() = default;
    virtual bool IsReadyVideo(const std::string& placementId) = 0;
    virtual void ShowVideo(ClickSender clickSender, const std::string& placementId) = 0;
};

}  // namespace Norvanes::ADS
